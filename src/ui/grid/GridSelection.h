#pragma once

#include "core/data/Bookmark.h"

#include <QSet>
#include <QString>

#include <vector>

namespace core::data {
class Dataset;
}

namespace ui::grid {

// The rows a user has selected in a grid, as bookmarks in selection order.
class GridSelection
{
public:
    bool contains(const core::data::Bookmark &row) const;
    void select(const core::data::Bookmark &row);
    void unselect(const core::data::Bookmark &row);
    void toggle(const core::data::Bookmark &row);
    void clear()
    {
        m_rows.clear();
        m_keys.clear();
    }
    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    const std::vector<core::data::Bookmark> &bookmarks() const { return m_rows; }

    // Selects every record between two positions of the records read so far,
    // in either direction; the dataset ends on `to`.
    void selectRange(core::data::Dataset &dataset, int from, int to);
    // Every record of the dataset; the dataset returns to where it stood.
    void selectAll(core::data::Dataset &dataset);

private:
    static QString keyOf(const core::data::Bookmark &row);

    std::vector<core::data::Bookmark> m_rows;
    QSet<QString> m_keys; // contains() runs for every painted cell
};

} // namespace ui::grid
