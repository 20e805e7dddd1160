#pragma once

#include <QDate>
#include <QHash>

#include <array>
#include <optional>
#include <vector>

namespace core::data {
class TableDataset;
}

namespace maintenance::planview::calendar {

// The views of the plan calendar.
enum class CalendarViewKind { Day, Week, WorkWeek, Month, Year };

// The days an item covers, its first and last (the same for a one-day item).
struct DaySpan
{
    QDate first;
    QDate last;
};

// The frame of a day cell: the highest of five ascending item counts a day
// reaches chooses its colour (Param.PocUdrKal1..5 with ColUdrKal1..5); a day
// below the first count has no frame.
class CalendarDayFrames
{
public:
    struct Step
    {
        int count = 0;
        qint32 colour = 0; // as stored in the tables
    };

    CalendarDayFrames() = default;
    explicit CalendarDayFrames(const std::array<Step, 5> &steps);
    static CalendarDayFrames read(const core::data::TableDataset &param);

    std::optional<qint32> colour(int items) const;
    // 5 pixels in the week and month views, 3 in the year view; the day view
    // draws no frames.
    static int width(CalendarViewKind view);

    // The items of each day from first to last: an item counts on every day
    // it covers. Days without items are left out.
    static QHash<QDate, int> perDay(const std::vector<DaySpan> &items, QDate first, QDate last);

private:
    std::array<Step, 5> m_steps{};
    bool m_set = false;
};

} // namespace maintenance::planview::calendar
