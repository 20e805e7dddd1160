/*
 * Maps a clicked column to the index that sorts it and decides the direction. It keeps no record
 * of the current sort: the caller passes in what the header showed before the click.
 */
#include "ui/kit/ListSort.h"

namespace ui::kit {

ListSort::ListSort(std::vector<SortColumn> columns)
    : m_columns(std::move(columns))
{
}

ListSort ListSort::byFields(const QStringList &fields)
{
    std::vector<SortColumn> columns;
    for (const QString &field : fields)
        columns.push_back({field, field});
    return ListSort(std::move(columns));
}

const SortColumn *ListSort::find(const QString &field) const
{
    for (const SortColumn &column : m_columns)
        if (column.field.compare(field, Qt::CaseInsensitive) == 0)
            return &column;
    return nullptr;
}

std::optional<SortChoice> ListSort::afterClick(const QString &field, bool wasMarked,
                                               bool wasDescending) const
{
    const SortColumn *column = find(field);
    if (!column)
        return std::nullopt;
    // The first click sorts ascending, each further one turns the order.
    const bool descending = !column->descending.isEmpty() && wasMarked && !wasDescending;
    return SortChoice{descending ? column->descending : column->ascending, descending};
}

QString ListSort::indexOf(const QString &field) const
{
    const SortColumn *column = find(field);
    // An unknown field gives an empty name.
    return column ? column->ascending : QString();
}

} // namespace ui::kit
