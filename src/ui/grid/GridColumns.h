#pragma once

#include "ui/grid/GridColumn.h"

#include <vector>

namespace core::data {
class Dataset;
}

namespace ui::grid {

// The columns of one grid in display order.
class GridColumns
{
public:
    GridColumns() = default;

    // One column per field of the dataset, titled with its display label;
    // calculated and read-only fields make read-only columns.
    static GridColumns forDataset(const core::data::Dataset &dataset);

    int count() const { return int(m_columns.size()); }
    bool isEmpty() const { return m_columns.empty(); }
    GridColumn &operator[](int position) { return m_columns.at(size_t(position)); }
    const GridColumn &operator[](int position) const { return m_columns.at(size_t(position)); }
    auto begin() { return m_columns.begin(); }
    auto end() { return m_columns.end(); }
    auto begin() const { return m_columns.begin(); }
    auto end() const { return m_columns.end(); }

    // Appends a column for the field with a new id; returns it.
    GridColumn &append(const QString &fieldName);
    // Appends a column as it is, id included (ids stay unique for append).
    void add(GridColumn column);
    void removeAt(int position);
    void clear() { m_columns.clear(); }
    void move(int from, int to);
    // Positions from `first` on; field names compare without regard to case.
    int indexOfField(const QString &fieldName, int first = 0) const;
    int indexOfId(int id) const;

    void clearSort();
    // The one column on the field gets the marker, every other none.
    void setSortField(const QString &fieldName, SortType type);
    void clearFilterValues();

private:
    std::vector<GridColumn> m_columns;
    int m_nextId = 0;
};

} // namespace ui::grid
