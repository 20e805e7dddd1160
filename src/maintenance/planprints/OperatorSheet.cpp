/*
 * Reads everything the sheet prints when it is constructed and then serves it row by row as report
 * data. addMachine() collects one machine's header and appends a row for each block, each a copy
 * of the header with the block's own fields added. The report then moves m_row over the finished
 * rows, and no query runs while it prints. Stepped blocks of a machine come before its non-stepped
 * ones, so the rows of a section lie together.
 */
#include "maintenance/planprints/OperatorSheet.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/data/DisplayFormat.h"
#include "core/db/ResultRows.h"

#include <QDateTime>
#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

// Descriptions are kept as rich text or plain; the print shows their text.
QString plain(const QVariant &value)
{
    const QString text = value.toString();
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The order is that of the first 13 columns of the SELECT in addMachine(), which are matched by
// position; a field added here needs its column at the same place there, before the slot columns.
const QStringList machineFields{u"EvidCislo"_s,   u"Nazev"_s,   u"VyrCislo"_s,  u"NaklStredisko"_s,
                                u"DatumVyroby"_s, u"Typ1"_s,    u"Typ1Nazev"_s, u"DenNadpis"_s,
                                u"DenPopis"_s,    u"DenFoto"_s, u"TydNadpis"_s, u"TydPopis"_s,
                                u"TydFoto"_s};

} // namespace

OperatorSheet::OperatorSheet(core::db::Connection &connection, const QStringList &machines,
                             bool nonStepped)
{
    for (const QString &machine : machines)
        addMachine(connection, machine, nonStepped);
}

void OperatorSheet::addMachine(core::db::Connection &connection, const QString &machine,
                               bool nonStepped)
{
    QString slots;
    // Five columns per slot, in the order in which block() takes them below: kind, interval,
    // tolerance before, tolerance after, description.
    for (int n = 1; n <= 5; ++n)
        slots += u", S.NazevUdrzba%1, S.Interval%1, S.T%1e, S.T%1o, K%1.Popis"_s.arg(n);
    QString kindJoins;
    for (int n = 1; n <= 5; ++n)
        kindJoins += u" LEFT JOIN StupneUdrzby K%1 ON K%1.Nazev = S.NazevUdrzba%1"_s.arg(n);
    const auto found = connection.select(
        u"SELECT S.EvidCislo, S.Nazev, S.VyrCislo, S.NaklStredisko, S.DatumVyroby, S.Typ1, "
        "T.Nazev, D.Nadpis, D.Popis, D.Foto, W.Nadpis, W.Popis, W.Foto"_s
            + slots
            + u" FROM Stroje S LEFT JOIN Typ1 T ON T.Typ1 = S.Typ1"
              " LEFT JOIN CisTPMobsluha D ON D.IDprof = S.DenPlanOBSL"
              " LEFT JOIN CisTPMobsluha W ON W.IDprof = S.TydPlanOBSL"_s
            + kindJoins + u" WHERE S.EvidCislo = ?"_s,
        {machine});
    // An unknown machine leaves no row at all, unlike a known one without blocks.
    if (!found->next())
        return;
    QVariantHash header;
    for (int i = 0; i < machineFields.size(); ++i)
        header.insert(machineFields[i], found->value(i));
    for (const QString &memo : {u"DenPopis"_s, u"TydPopis"_s})
        header[memo] = plain(header.value(memo));
    // Stored as a plain date so that displayText() recognises it and applies the date format.
    if (const QVariant made = header.value(u"DatumVyroby"_s); !made.isNull())
        header[u"DatumVyroby"_s] = made.toDateTime().date();
    const auto block = [&](const QString &section, const QString &title, const QVariant &kind,
                           const QVariant &interval, const QVariant &before, const QVariant &after,
                           const QVariant &description) {
        // The whole header is copied, so a machine field can be read on whichever row the report
        // stands.
        QVariantHash row = header;
        row.insert(u"Cast"_s, section);
        row.insert(u"Blok"_s, title);
        row.insert(u"Druh"_s, kind);
        row.insert(u"Interval"_s, interval);
        row.insert(u"Te"_s, before);
        row.insert(u"To"_s, after);
        row.insert(u"Popis"_s, plain(description));
        m_rows.push_back(std::move(row));
    };
    const size_t before = m_rows.size();
    const int first = int(machineFields.size());
    for (int n = 1; n <= 5; ++n) {
        // Slot 3 starts at 13 + 2 * 5 = 23 and takes columns 23 to 27.
        const int at = first + (n - 1) * 5;
        // An empty slot is passed over but keeps its number: with slots 1 and 3 filled, the blocks
        // are titled 1 and 3.
        if (found->value(at).toString().isEmpty())
            continue;
        block(tr("Stupňovité údržby :"), tr("Údržba %1").arg(n), found->value(at),
              found->value(at + 1), found->value(at + 2), found->value(at + 3),
              found->value(at + 4));
    }
    if (nonStepped) {
        // TO is a reserved word in SQL, so the column name goes through the dialect's quoting.
        const auto kinds = connection.select(
            u"SELECT P.IDstupneU, P.Interval, P.Te, P."_s + connection.dialect().identifier(u"To"_s)
                + u", K.Popis FROM StrojeProf P"
                  " LEFT JOIN StupneUdrzby K ON K.Nazev = P.IDstupneU"
                  " WHERE P.EvidCislostroje = ? AND P.TypUdr = ? ORDER BY P.IDstupneU"_s,
            {machine, u"Nestupnovita"_s});
        while (kinds->next())
            block(tr("Nestupňovité údržby :"), kinds->value(0).toString(), {}, kinds->value(1),
                  kinds->value(2), kinds->value(3), kinds->value(4));
    }
    // Measured against this machine's own start, as m_rows already holds the machines before it.
    // The bare header has no Cast or Blok, so the layout prints the machine without section or
    // block.
    if (m_rows.size() == before)
        m_rows.push_back(header);
}

QVariant OperatorSheet::value(const QString &field) const
{
    // Past the last row, and for a field the row lacks, the result is an invalid variant, which
    // displayText() turns into an empty text.
    return eof() ? QVariant() : m_rows[size_t(m_row)].value(field);
}

QString OperatorSheet::displayText(const QString &field, const QString &format) const
{
    const QVariant v = value(field);
    if (v.typeId() == QMetaType::QDate)
        return core::data::formatValue(v, core::schema::FieldType::Date, format);
    return v.toString();
}

} // namespace maintenance::planprints
