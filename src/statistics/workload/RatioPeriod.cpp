/*
 * Turns a period as entered into date ranges, and those into a SQL condition with bound values.
 * The function of checks the entry and fills the ranges, which condition reads later; an entry
 * that fails gives no period. labelOf and titleOf only build text and check nothing.
 */
#include "statistics/workload/RatioPeriod.h"

#include "core/services/IsoWeek.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace statistics::workload {

namespace {

// Blanks around the number are dropped, and both limits belong to the range. Empty text fails the
// conversion and so counts as wrong.
std::optional<int> numberIn(const QString &text, int lowest, int highest)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

QString dateText(QDate day)
{
    return day.toString(u"dd.MM.yyyy"_s);
}

} // namespace

std::optional<RatioPeriod> RatioPeriod::of(RatioPeriodKind kind, const RatioPeriodEntry &entry)
{
    RatioPeriod period;
    // The end is the midnight after the last day and is itself excluded, so records at any time of
    // the last day count: March 2024 runs from 01.03. 00:00 up to, but not including, 01.04.
    // 00:00.
    const auto dayRange = [&period](QDate first, QDate last) {
        period.m_ranges.push_back({first.startOfDay(), last.addDays(1).startOfDay(), false});
    };
    if (kind == RatioPeriodKind::FromTo) {
        if (!entry.from.isValid() || !entry.to.isValid() || entry.from > entry.to)
            return std::nullopt;
        // The last day counts at its midnight only, as the period always did.
        period.m_ranges.push_back({entry.from.startOfDay(), entry.to.startOfDay(), true});
        return period;
    }
    const std::optional<int> year = numberIn(entry.year, 1900, 3999);
    if (!year)
        return std::nullopt;
    // Indexed by the enum's value, so it must follow the order Year, Quarter, Month, Week; FromTo
    // has returned above.
    const int highest[] = {0, 4, 12, 53};
    std::optional<int> part;
    if (kind != RatioPeriodKind::Year) {
        part = numberIn(entry.part, 1, highest[int(kind)]);
        if (!part)
            return std::nullopt;
    }
    switch (kind) {
    case RatioPeriodKind::Year: dayRange(QDate(*year, 1, 1), QDate(*year, 12, 31)); break;
    case RatioPeriodKind::Quarter: {
        // Quarter 3 starts in month (3 - 1) * 3 + 1 = 7 and ends on 30 September.
        const QDate first(*year, (*part - 1) * 3 + 1, 1);
        dayRange(first, first.addMonths(3).addDays(-1));
        break;
    }
    case RatioPeriodKind::Month: {
        const QDate first(*year, *part, 1);
        dayRange(first, first.addMonths(1).addDays(-1));
        break;
    }
    case RatioPeriodKind::Week: {
        // The calendar year's days in that week: early January, late
        // December, or a whole week between.
        QDate runStart;
        QDate day(*year, 1, 1);
        // Week 1 of 2024 gives two runs, 1 to 7 January and 30 to 31 December. Week 53 of 2023
        // gives none, and condition then matches no record.
        for (; day.year() == *year; day = day.addDays(1)) {
            const bool in = core::services::CisloTydneISO(day) == *part;
            if (in && !runStart.isValid())
                runStart = day;
            if (!in && runStart.isValid()) {
                dayRange(runStart, day.addDays(-1));
                runStart = {};
            }
        }
        // A run still open on 31 December is closed here; day is then 1 January of the next year.
        if (runStart.isValid())
            dayRange(runStart, day.addDays(-1));
        break;
    }
    case RatioPeriodKind::FromTo: break;
    }
    return period;
}

QString RatioPeriod::refusal()
{
    return tr("Chybně zadané období!");
}

QString RatioPeriod::labelOf(RatioPeriodKind kind, const RatioPeriodEntry &entry)
{
    switch (kind) {
    case RatioPeriodKind::Year: return entry.year;
    case RatioPeriodKind::Quarter:
    case RatioPeriodKind::Month:
    case RatioPeriodKind::Week: return entry.part + u'/' + entry.year;
    case RatioPeriodKind::FromTo: return dateText(entry.from) + u'-' + dateText(entry.to);
    }
    return {};
}

// Two ticked months give "měsíc 3/2023 x 3/2024"; with one ticked there is no " x ".
QString RatioPeriod::titleOf(RatioPeriodKind kind, const QString &label1, const QString &label2,
                             bool first, bool second)
{
    QStringList shown;
    if (first)
        shown << label1;
    if (second)
        shown << label2;
    if (shown.isEmpty())
        return {};
    QString prefix;
    switch (kind) {
    case RatioPeriodKind::Year: prefix = u"rok "_s; break;
    case RatioPeriodKind::Quarter: prefix = tr("čtvrtletí "); break;
    case RatioPeriodKind::Month: prefix = tr("měsíc "); break;
    case RatioPeriodKind::Week: prefix = tr("týden "); break;
    case RatioPeriodKind::FromTo: break;
    }
    return prefix + shown.join(u" x "_s);
}

// The column goes into the SQL as it stands, while the dates are bound. Their order must follow
// the question marks: from, then to, range by range.
SqlCondition RatioPeriod::condition(const QString &column) const
{
    if (m_ranges.empty())
        return {u"1 = 0"_s, {}};
    QStringList parts;
    QVariantList values;
    for (const Range &range : m_ranges) {
        parts << u'(' + column + u" >= ? AND "_s + column
                + (range.toIncluded ? u" <= ?)"_s : u" < ?)"_s);
        values << range.from << range.to;
    }
    return {parts.join(u" OR "_s), values};
}

} // namespace statistics::workload
