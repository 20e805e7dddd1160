/*
 * Gathers the documents of machines, maintenance and failure reports into one in-memory table and
 * narrows it to a chosen machine. fill declares the fields on first use, reads the three sources
 * in turn and replaces the table's rows in one step. showMachine then works on the filled table
 * through a filter, without reading the database again.
 */
#include "machines/extras/DocumentsOverview.h"

#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace machines::extras {

namespace {

struct Source
{
    QString sql;
    QString table;
    bool hasTypeAndRevision;
};

} // namespace

DocumentsOverview::DocumentsOverview(core::db::Connection &connection)
    : m_connection(connection)
{
}

void DocumentsOverview::declare(core::data::MemDataset &rows)
{
    // The fields are declared once, so fill can be called repeatedly on the same table.
    if (rows.fieldCount() > 0)
        return;
    using core::schema::FieldType;
    rows.declareField(u"EvidCisloStroje"_s, FieldType::String, 15);
    rows.declareField(u"FileName"_s, FieldType::String, 25);
    rows.declareField(u"FilePopis"_s, FieldType::String, 50);
    rows.declareField(u"FilePath"_s, FieldType::String, 255);
    rows.declareField(u"Typ"_s, FieldType::String, 10);
    rows.declareField(u"DatPoslRevize"_s, FieldType::DateTime);
    rows.declareField(u"Table"_s, FieldType::String, 7);
}

int DocumentsOverview::fill(core::data::MemDataset &rows, const Progress &progress)
{
    declare(rows);
    if (!rows.isActive())
        rows.open();
    // The old rows go before the order is set, so that setting it sorts none.
    rows.emptyTable();
    rows.setIndexFieldNames(u"EvidCisloStroje"_s);
    const Source sources[] = {
        {u"SELECT EvidCisloStroje, FileName, FilePopis, FilePath, Typ, DatPoslRevize FROM Dokumenty"_s,
         u"STROJE"_s, true},
        {u"SELECT IDstroje, FileName, FilePopis, FilePath FROM DokProvUdr"_s, u"UDRZBY"_s, false},
        {u"SELECT H.EvidCislo, D.FileName, D.FilePopis, D.FilePath FROM DokumentyHla D "
         u"JOIN Hlaseni H ON H.PorHlas = D.PorHlas "
         u"WHERE H.EvidCislo IS NOT NULL AND H.EvidCislo <> ''"_s,
         u"HLASENI"_s, false},
    };
    // The total serves the percentage and the reserved space; the rows themselves come from the
    // selects.
    const qint64 total = m_connection.scalar(u"SELECT (SELECT COUNT(*) FROM Dokumenty) + "
                                             u"(SELECT COUNT(*) FROM DokProvUdr) + "
                                             u"(SELECT COUNT(*) FROM DokumentyHla)"_s)
                             .toLongLong();
    if (progress)
        progress(0);
    qint64 read = 0;
    int shownPercent = 0;
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    // Gathered as values and handed to the table in one step: appending row
    // by row would post each, and tell the overview's grid of each.
    std::vector<std::vector<QVariant>> gathered;
    gathered.reserve(size_t(std::max<qint64>(total, 0)));
    for (const Source &source : sources) {
        const QVariant table(source.table);
        auto found = m_connection.select(source.sql);
        while (found->next()) {
            ++read;
            const int percent = total > 0 ? int(std::lround(100.0 * double(read) / double(total))) : 100;
            // Progress is told only when the whole percent changes. Of 1000 rows, the first four
            // round to 0 and stay silent, and the fifth gives 0.5, rounded to 1.
            if (progress && percent != shownPercent)
                progress(shownPercent = percent);
            // In the order declare() gives the fields.
            std::vector<QVariant> &values = gathered.emplace_back(7);
            for (int column = 0; column < 4; ++column)
                values[size_t(column)] = found->value(column);
            // Sources without these two columns leave both values empty; their selects have only
            // four columns to read.
            if (source.hasTypeAndRevision) {
                values[4] = found->value(4);
                const QDateTime revised = found->value(5).toDateTime();
                // A date that is invalid, or not after 30 December 1899, leaves the revision
                // empty.
                if (revised.isValid() && revised > zero)
                    values[5] = revised;
            }
            values[6] = table;
        }
    }
    rows.replaceRows(std::move(gathered));
    rows.first();
    return rows.recordCount();
}

void DocumentsOverview::showMachine(core::data::MemDataset &rows, const QString &machine)
{
    // The handler is attached once, to the table given first, so later calls should pass the same
    // one. It reads m_machine at each check, so a new machine needs no new handler, and it holds
    // this object's address.
    if (!m_listening) {
        m_listening = true;
        m_filter = rows.events.onFilterRecord.attach([this](const core::data::Dataset &row) {
            return m_machine.isEmpty()
                || row[u"EvidCisloStroje"_s].asString().compare(m_machine, Qt::CaseInsensitive) == 0;
        });
    }
    m_machine = machine;
    // The filter is switched off and on again so that the rows are judged anew for the new
    // machine, which must be set by then. An empty machine leaves it off and shows all rows.
    rows.setFiltered(false);
    rows.setFiltered(!machine.isEmpty());
    rows.first();
}

} // namespace machines::extras
