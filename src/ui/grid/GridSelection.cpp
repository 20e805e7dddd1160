/*
 * Keeps the selected rows twice, as bookmarks in order and as text keys for fast lookup; select()
 * and unselect() must change both together.
 */
#include "ui/grid/GridSelection.h"

#include "core/data/Dataset.h"

#include <algorithm>

namespace ui::grid {

QString GridSelection::keyOf(const core::data::Bookmark &row)
{
    QString key;
    // The type id keeps the number 12 apart from the text "12", and the closing separator keeps
    // the values "1", "23" apart from "12", "3".
    for (const QVariant &value : row.identity)
        key += QString::number(value.typeId()) + u':' + value.toString() + u'\x1f';
    return key;
}

bool GridSelection::contains(const core::data::Bookmark &row) const
{
    return !row.isNull() && m_keys.contains(keyOf(row));
}

void GridSelection::select(const core::data::Bookmark &row)
{
    if (row.isNull() || contains(row))
        return;
    m_rows.push_back(row);
    m_keys.insert(keyOf(row));
}

void GridSelection::unselect(const core::data::Bookmark &row)
{
    if (!m_keys.remove(keyOf(row)))
        return;
    m_rows.erase(std::remove(m_rows.begin(), m_rows.end(), row), m_rows.end());
}

void GridSelection::toggle(const core::data::Bookmark &row)
{
    if (contains(row))
        unselect(row);
    else
        select(row);
}

void GridSelection::selectRange(core::data::Dataset &dataset, int from, int to)
{
    const int step = from <= to ? 1 : -1;
    // Both ends are included: 5 to 3 visits 5, 4, 3, and equal ends select one row.
    for (int row = from;; row += step) {
        dataset.moveTo(row);
        select(dataset.bookmark());
        if (row == to)
            break;
    }
}

void GridSelection::selectAll(core::data::Dataset &dataset)
{
    if (!dataset.isActive() || dataset.isEmpty())
        return;
    // The loop ends past the last record, so the position is saved first.
    const core::data::Bookmark mark = dataset.bookmark();
    for (dataset.first(); !dataset.eof(); dataset.next())
        select(dataset.bookmark());
    dataset.gotoBookmark(mark);
}

} // namespace ui::grid
