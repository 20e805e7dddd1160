/*
 * Holds a grid's columns in display order and hands out their ids. forDataset builds each column
 * through append, while ready-made ones enter through add; both advance m_nextId, so an appended
 * column does not reuse an id already held. Positions change with move and removeAt, ids do not.
 */
#include "ui/grid/GridColumns.h"

#include "core/data/Dataset.h"
#include "core/schema/CascadePlan.h"
#include "ui/grid/FieldTitles.h"

#include <algorithm>

namespace ui::grid {

GridColumns GridColumns::forDataset(const core::data::Dataset &dataset)
{
    GridColumns columns;
    for (int i = 0; i < dataset.fieldCount(); ++i) {
        const core::data::Field &field = dataset.fieldAt(i);
        // The reference lasts only until the vector grows again, so the column is finished before
        // the next append.
        GridColumn &column = columns.append(field.name());
        // A label equal to the name counts as no label, and the title set by append stays.
        if (field.displayLabel() != field.name())
            column.title = field.displayLabel();
        column.designReadOnly = field.isReadOnly() || field.isCalculated();
        if (core::schema::isIntegerType(field.type())
            || field.type() == core::data::FieldType::Float
            || field.type() == core::data::FieldType::Currency)
            column.alignment = ColumnAlignment::Right;
    }
    return columns;
}

GridColumn &GridColumns::append(const QString &fieldName)
{
    GridColumn column;
    column.id = m_nextId++;
    column.fieldName = fieldName;
    // A field the table gives no label shows its title, not its stored name.
    column.title = FieldTitles::titleOf(fieldName);
    m_columns.push_back(std::move(column));
    return m_columns.back();
}

void GridColumns::add(GridColumn column)
{
    // Adding id 7 while the next id is 3 makes the next one 8; a lower id changes nothing.
    m_nextId = std::max(m_nextId, column.id + 1);
    m_columns.push_back(std::move(column));
}

void GridColumns::removeAt(int position)
{
    m_columns.erase(m_columns.begin() + position);
}

void GridColumns::move(int from, int to)
{
    if (from == to)
        return;
    // The target is the position after removal: moving 0 to 2 in A, B, C gives B, C, A. A bad
    // source position throws here, before anything is changed.
    GridColumn column = std::move(m_columns.at(size_t(from)));
    m_columns.erase(m_columns.begin() + from);
    m_columns.insert(m_columns.begin() + to, std::move(column));
}

int GridColumns::indexOfField(const QString &fieldName, int first) const
{
    for (int i = first; i < count(); ++i) {
        if (m_columns[size_t(i)].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int GridColumns::indexOfId(int id) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_columns[size_t(i)].id == id)
            return i;
    }
    return -1;
}

void GridColumns::clearSort()
{
    for (GridColumn &column : m_columns)
        column.sortType = SortType::None;
}

void GridColumns::setSortField(const QString &fieldName, SortType type)
{
    for (GridColumn &column : m_columns) {
        // Columns without a field keep the marker they have.
        if (column.fieldName.isEmpty())
            continue;
        column.sortType =
            column.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0 ? type : SortType::None;
    }
}

void GridColumns::clearFilterValues()
{
    for (GridColumn &column : m_columns)
        column.filterValue.clear();
}

} // namespace ui::grid
