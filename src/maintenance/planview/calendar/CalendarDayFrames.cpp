/*
 * Counts the plan items on each day and turns such a count into a frame colour by the steps read
 * from the parameters. Without a parameter row the object stays unset and gives no colour.
 */
#include "maintenance/planview/calendar/CalendarDayFrames.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::planview::calendar {

CalendarDayFrames::CalendarDayFrames(const std::array<Step, 5> &steps)
    : m_steps(steps)
    , m_set(true)
{
}

CalendarDayFrames CalendarDayFrames::read(const core::data::TableDataset &param)
{
    if (!param.isActive() || param.isEmpty())
        return {};
    std::array<Step, 5> steps{};
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        steps[i] = {param[u"PocUdrKal"_s + n].asInt(),
                    qint32(param[u"ColUdrKal"_s + n].value().toLongLong())};
    }
    return CalendarDayFrames(steps);
}

// Goes from the highest step down, so the first hit is the highest step reached: with counts 1, 3,
// 5, 8 and 12, six items take the colour of step 5.
std::optional<qint32> CalendarDayFrames::colour(int items) const
{
    if (!m_set)
        return std::nullopt;
    for (int i = 4; i >= 0; --i)
        if (items >= m_steps[i].count)
            return m_steps[i].colour;
    return std::nullopt;
}

int CalendarDayFrames::width(CalendarViewKind view)
{
    switch (view) {
    case CalendarViewKind::Year: return 3;
    case CalendarViewKind::Day: return 0;
    default: return 5;
    }
}

// Items are clipped to the range, so one from 28 February to 3 March adds to 1, 2 and 3 March when
// first is 1 March. A last day missing or before the first makes it a one-day item.
QHash<QDate, int> CalendarDayFrames::perDay(const std::vector<DaySpan> &items, QDate first,
                                            QDate last)
{
    QHash<QDate, int> days;
    for (const DaySpan &item : items) {
        if (!item.first.isValid())
            continue;
        const QDate end = item.last.isValid() ? std::max(item.last, item.first) : item.first;
        for (QDate d = std::max(item.first, first); d <= std::min(end, last); d = d.addDays(1))
            ++days[d];
    }
    return days;
}

} // namespace maintenance::planview::calendar
