#pragma once

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace statistics::overview {

// A cell of the overview's grid of three columns and two rows.
struct GridCell
{
    int column = 0;
    int row = 0;

    // 1 to 6 in reading order: row by row, column 0 to 2.
    int number() const { return row * 3 + column + 1; }
    static GridCell ofNumber(int number) { return {(number - 1) % 3, (number - 1) / 3}; }
    bool operator==(const GridCell &) const = default;
};

// Where each of the six charts stands and whether it is shown; every cell
// belongs to exactly one chart, a hidden chart keeping its own. Kept per user
// as one code a chart: "A" shown or "N" hidden, its column, its row ("A11").
class OverviewLayout
{
public:
    static constexpr int charts = 6;

    static OverviewLayout defaults();
    // The stored codes; none when nothing was stored (the first code is
    // empty). Codes that do not name six different cells give the default
    // cells, keeping what they say of shown and hidden.
    static std::optional<OverviewLayout> fromCodes(const QStringList &codes);
    QStringList codes() const;

    GridCell cellOf(int chart) const { return m_cells[std::size_t(chart)]; }
    bool isShown(int chart) const { return m_shown[std::size_t(chart)]; }
    void setShown(int chart, bool shown) { m_shown[std::size_t(chart)] = shown; }
    int chartAt(GridCell cell) const;
    // The two charts trade cells; one chart onto itself changes nothing.
    void exchange(int chart, int other);
    std::vector<int> hiddenCharts() const;

private:
    std::array<GridCell, charts> m_cells{};
    std::array<bool, charts> m_shown{};
};

// The presentation: the charts shown when it started, numbered 1 to n in
// reading order, one maximised a step, walking the cells.
class Presentation
{
public:
    struct Step
    {
        int chart = -1; // none shown in this step when -1
        QString caption;
    };

    // The first step (the first shown chart) and the position after it.
    Step start(const OverviewLayout &layout);
    // The next step, every 15 s.
    Step next();
    int count() const { return m_count; }
    int numberOf(int chart) const { return m_numbers[std::size_t(chart)]; }

private:
    Step stepAt(int chart) const;
    std::optional<int> visibleFrom(int position) const;

    OverviewLayout m_layout = OverviewLayout::defaults();
    std::array<int, OverviewLayout::charts> m_numbers{};
    int m_count = 0;
    int m_position = 1;
};

} // namespace statistics::overview
