/*
 * Builds one grouped query over the maintenance records and turns its groups into labelled, sorted
 * chart bars. read() picks the column and code list from the level, and when drilled it also
 * narrows the records to the codes chosen above. The label it writes is the link back from the
 * chart: codeOfLabel() and legendOfLabel() cut the code out of it again, so the bracket format
 * must stay the same in all three.
 */
#include "statistics/downtime/DowntimeByRepairType.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace statistics::downtime {

namespace {

// Names fixed here, never typed: the level's column of Udrzby and its code
// list with the key field.
QString columnOf(int level)
{
    return u"TypOpr"_s + QString::number(level);
}

QString keyOf(int level)
{
    return u"Typ"_s + QString::number(level);
}

} // namespace

QString DowntimeByRepairType::emptyCode()
{
    return u"Empty"_s;
}

DowntimeByRepairType::DowntimeByRepairType(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::vector<TypeDowntime> DowntimeByRepairType::read(const RepairTypeQuery &query) const
{
    std::vector<TypeDowntime> bars;
    // The level becomes part of a column and table name, so it is forced into 1 to 6 before any
    // SQL is put together.
    const int level = std::clamp(query.level, 1, levels);
    if (!query.from.isValid() || !query.to.isValid() || query.machine.isEmpty())
        return bars;
    const QString column = u"u."_s + columnOf(level);
    // A record without a code counts as an action only when it stopped the
    // machine; below a chosen code every record is one.
    const QString actions = query.drilled ? u"COUNT(*)"_s
                                          : u"SUM(CASE WHEN "_s + column
            + u" > '' THEN 1 WHEN COALESCE(u.Prostoj, 0) <> 0 "_s
              u"THEN 1 ELSE 0 END)"_s;
    // Colours exist on the code lists of the first three levels only.
    const QString colour = level <= drillLevels ? u"MAX(t.Color)"_s : u"NULL"_s;
    // The left join keeps records whose code is not in the list; they get an empty name. MAX() is
    // there because name and colour are not grouped columns.
    QString sql = u"SELECT "_s + column + u", SUM(COALESCE(u.Prostoj, 0)), "_s + actions
        + u", MAX(t.Nazev), "_s + colour + u" FROM Udrzby u LEFT JOIN "_s + columnOf(level)
        + u" t ON t."_s + keyOf(level) + u" = "_s + column
        + u" WHERE u.EvidCisloStroje = ? AND u.Datum >= ? AND u.Datum < ?"_s;
    // The end day counts in full, whatever time a record carries: a period up to 31 March reads
    // everything before 1 April 0:00.
    QVariantList values{query.machine, query.from.startOfDay(), query.to.addDays(1).startOfDay()};
    if (query.drilled) {
        // For level 3 below "A" and "B" this adds TypOpr1 = ? and TypOpr2 = ?, binding "A" then
        // "B". With fewer codes than levels above, the remaining levels stay unrestricted.
        for (int above = 1; above < level && above <= int(query.parentCodes.size()); ++above) {
            sql += u" AND u."_s + columnOf(above) + u" = ?"_s;
            values << query.parentCodes[above - 1];
        }
        // Leaves out both missing and empty codes, as NULL fails the comparison too, so a drilled
        // chart has no "Empty" bar.
        sql += u" AND "_s + column + u" > ''"_s;
    }
    sql += u" GROUP BY "_s + column;
    auto rows = m_connection.select(sql, values);
    // An index, not a pointer or reference, because later push_back() calls may move the bars in
    // memory.
    std::optional<std::size_t> empty;
    while (rows->next()) {
        const QString code = rows->value(0).toString();
        const double hours = rows->value(1).toDouble();
        const qint64 count = rows->value(2).toLongLong();
        if (code.isEmpty()) {
            // A missing and an empty code are two groups of one bar.
            if (!empty) {
                empty = bars.size();
                bars.push_back({emptyCode(), {}, std::nullopt, 0, 0, {}});
            }
            bars[*empty].hours += hours;
            bars[*empty].actions += count;
            continue;
        }
        TypeDowntime bar{code, rows->value(3).toString(), std::nullopt, hours, count, {}};
        // The detour over 64 bits keeps the bit pattern of values above the signed range:
        // 4294967295 becomes -1.
        if (!rows->value(4).isNull())
            bar.colour = qint32(rows->value(4).toLongLong());
        bars.push_back(std::move(bar));
    }
    // Code "12" named "Pump" gives "[12] Pump" when drilled, otherwise the name starts on a second
    // line.
    for (TypeDowntime &bar : bars)
        bar.label = u'[' + bar.code + u"] "_s + (query.drilled ? QString() : u"\n"_s) + bar.name;
    // Stable, so bars with equal hours keep the order in which they were read.
    std::stable_sort(bars.begin(), bars.end(), [](const TypeDowntime &a, const TypeDowntime &b) {
        return a.hours > b.hours;
    });
    return bars;
}

QString DowntimeByRepairType::titleOf(const RepairTypeQuery &query)
{
    QString title = tr("Prostoje ") + columnOf(query.drilled ? 1 : query.level);
    if (!query.drilled)
        return title;
    // Level 3 below "A" and "B" ends as "TypOpr1 [A] -> TypOpr2 [B] -> TypOpr3" after the opening
    // word.
    for (int above = 1; above < query.level && above <= int(query.parentCodes.size()); ++above)
        title += u" ["_s + query.parentCodes[above - 1] + u"] -> "_s + columnOf(above + 1);
    return title;
}

QString DowntimeByRepairType::codeOfLabel(const QString &label)
{
    const qsizetype open = label.indexOf(u'[');
    const qsizetype close = label.indexOf(u']');
    // Also covers a label without brackets: a missing "]" gives -1, which is never above open.
    if (open < 0 || close <= open)
        return {};
    return label.mid(open + 1, close - open - 1);
}

QString DowntimeByRepairType::legendOfLabel(const QString &label)
{
    const qsizetype close = label.indexOf(u']');
    return close < 0 ? label : label.left(close + 1);
}

} // namespace statistics::downtime
