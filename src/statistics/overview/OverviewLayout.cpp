/*
 * Reads stored codes into a placing of the charts on the grid, writes them back, and walks the
 * shown charts one at a time. A layout holds two arrays indexed by chart, so the cell of a chart
 * is a direct read while the chart of a cell has to be searched for. Presentation::start copies
 * the layout, numbers the shown charts and sets the position; next works on these, so start has to
 * come first. A change to the caller's layout during a walk has no effect until start is called
 * again.
 */
#include "statistics/overview/OverviewLayout.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace statistics::overview {

OverviewLayout OverviewLayout::defaults()
{
    OverviewLayout layout;
    for (int chart = 0; chart < charts; ++chart) {
        layout.m_cells[std::size_t(chart)] = GridCell::ofNumber(chart + 1);
        layout.m_shown[std::size_t(chart)] = true;
    }
    return layout;
}

std::optional<OverviewLayout> OverviewLayout::fromCodes(const QStringList &codes)
{
    if (codes.isEmpty() || codes.first().isEmpty())
        return std::nullopt;
    OverviewLayout layout = defaults();
    std::set<int> taken;
    bool readable = codes.size() >= charts;
    for (int chart = 0; chart < charts; ++chart) {
        // A list that is too short is read on with empty codes: their charts become hidden and, as
        // they name no cell, the default cells are used.
        const QString code = chart < codes.size() ? codes[chart] : QString();
        layout.m_shown[std::size_t(chart)] = code.startsWith(u'A');
        const int column = code.size() == 3 && code[1].isDigit() ? code[1].digitValue() : -1;
        const int row = code.size() == 3 && code[2].isDigit() ? code[2].digitValue() : -1;
        if (column < 0 || column > 2 || row < 0 || row > 1) {
            readable = false;
            continue;
        }
        const GridCell cell{column, row};
        // A cell named twice makes the whole set unreadable: after "A00", a code "N00" fails to
        // insert number 1 again.
        readable = readable && taken.insert(cell.number()).second;
        layout.m_cells[std::size_t(chart)] = cell;
    }
    // The cells are reset together, because keeping the good ones beside defaults could put two
    // charts into one cell. The shown flags read above stay.
    if (!readable)
        for (int chart = 0; chart < charts; ++chart)
            layout.m_cells[std::size_t(chart)] = GridCell::ofNumber(chart + 1);
    return layout;
}

QStringList OverviewLayout::codes() const
{
    QStringList codes;
    for (int chart = 0; chart < charts; ++chart) {
        const GridCell cell = m_cells[std::size_t(chart)];
        codes << (isShown(chart) ? u"A"_s : u"N"_s) + QString::number(cell.column)
                + QString::number(cell.row);
    }
    return codes;
}

int OverviewLayout::chartAt(GridCell cell) const
{
    for (int chart = 0; chart < charts; ++chart)
        if (m_cells[std::size_t(chart)] == cell)
            return chart;
    return -1;
}

void OverviewLayout::exchange(int chart, int other)
{
    // chartAt gives -1 for a cell without a chart; such a result passed on to here changes
    // nothing.
    if (chart == other || chart < 0 || other < 0)
        return;
    std::swap(m_cells[std::size_t(chart)], m_cells[std::size_t(other)]);
}

std::vector<int> OverviewLayout::hiddenCharts() const
{
    std::vector<int> hidden;
    for (int chart = 0; chart < charts; ++chart)
        if (!isShown(chart))
            hidden.push_back(chart);
    return hidden;
}

Presentation::Step Presentation::start(const OverviewLayout &layout)
{
    m_layout = layout;
    // Hidden charts keep the number 0 and leave no gap: with the charts in cells 1, 3 and 5 shown,
    // these get 1, 2 and 3.
    m_numbers.fill(0);
    m_count = 0;
    int first = -1;
    for (int number = 1; number <= OverviewLayout::charts; ++number) {
        const int chart = layout.chartAt(GridCell::ofNumber(number));
        if (chart >= 0 && layout.isShown(chart)) {
            m_numbers[std::size_t(chart)] = ++m_count;
            if (first < 0)
                first = chart;
        }
    }
    m_position = visibleFrom(2).value_or(1);
    Step step = stepAt(first);
    step.caption = u"1/"_s + QString::number(m_count);
    return step;
}

std::optional<int> Presentation::visibleFrom(int position) const
{
    for (int number = position; number <= OverviewLayout::charts; ++number) {
        const int chart = m_layout.chartAt(GridCell::ofNumber(number));
        if (chart >= 0 && m_layout.isShown(chart))
            return number;
    }
    return std::nullopt;
}

Presentation::Step Presentation::stepAt(int chart) const
{
    if (chart < 0)
        return {};
    return {chart, QString::number(numberOf(chart)) + u'/' + QString::number(m_count)};
}

Presentation::Step Presentation::next()
{
    // The position is 1 or a shown cell, so nothing is found here only when the layout hides every
    // chart.
    const std::optional<int> cell = visibleFrom(m_position);
    if (!cell) {
        m_position = 1;
        return {};
    }
    const int chart = m_layout.chartAt(GridCell::ofNumber(*cell));
    // Behind the last shown cell the walk returns to 1: if that cell is 5, visibleFrom(6) finds
    // nothing. After cell 6 the search would begin at 7, and its loop does not run.
    m_position = visibleFrom(*cell + 1).value_or(1);
    return stepAt(chart);
}

} // namespace statistics::overview
