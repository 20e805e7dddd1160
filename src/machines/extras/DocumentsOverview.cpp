#include "machines/extras/DocumentsOverview.h"

#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <QDateTime>

#include <cmath>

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
    rows.emptyTable();
    // Ordered by machine only once filled: a sorted table would place every row.
    rows.setIndexFieldNames({});
    const Source sources[] = {
        {u"SELECT EvidCisloStroje, FileName, FilePopis, FilePath, Typ, DatPoslRevize FROM Dokumenty"_s,
         u"STROJE"_s, true},
        {u"SELECT IDstroje, FileName, FilePopis, FilePath FROM DokProvUdr"_s, u"UDRZBY"_s, false},
        {u"SELECT H.EvidCislo, D.FileName, D.FilePopis, D.FilePath FROM DokumentyHla D "
         u"JOIN Hlaseni H ON H.PorHlas = D.PorHlas "
         u"WHERE H.EvidCislo IS NOT NULL AND H.EvidCislo <> ''"_s,
         u"HLASENI"_s, false},
    };
    const qint64 total = m_connection.scalar(u"SELECT (SELECT COUNT(*) FROM Dokumenty) + "
                                             u"(SELECT COUNT(*) FROM DokProvUdr) + "
                                             u"(SELECT COUNT(*) FROM DokumentyHla)"_s)
                             .toLongLong();
    if (progress)
        progress(0);
    qint64 read = 0;
    int shownPercent = 0;
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    for (const Source &source : sources) {
        auto found = m_connection.select(source.sql);
        while (found->next()) {
            ++read;
            const int percent = total > 0 ? int(std::lround(100.0 * double(read) / double(total))) : 100;
            if (progress && percent != shownPercent)
                progress(shownPercent = percent);
            rows.append();
            rows[u"EvidCisloStroje"_s] = found->value(0);
            rows[u"FileName"_s] = found->value(1);
            rows[u"FilePopis"_s] = found->value(2);
            rows[u"FilePath"_s] = found->value(3);
            if (source.hasTypeAndRevision) {
                rows[u"Typ"_s] = found->value(4);
                const QDateTime revision = found->value(5).toDateTime();
                if (revision.isValid() && revision > zero)
                    rows[u"DatPoslRevize"_s] = revision;
            }
            rows[u"Table"_s] = source.table;
            rows.post();
        }
    }
    rows.setIndexFieldNames(u"EvidCisloStroje"_s);
    rows.first();
    return rows.recordCount();
}

void DocumentsOverview::showMachine(core::data::MemDataset &rows, const QString &machine)
{
    if (!m_listening) {
        m_listening = true;
        m_filter = rows.events.onFilterRecord.attach([this](const core::data::Dataset &row) {
            return m_machine.isEmpty()
                || row[u"EvidCisloStroje"_s].asString().compare(m_machine, Qt::CaseInsensitive) == 0;
        });
    }
    m_machine = machine;
    rows.setFiltered(false);
    rows.setFiltered(!machine.isEmpty());
    rows.first();
}

} // namespace machines::extras
