/*
 * Points a locate edit at the column whose title was clicked. The click reaches locateAt, which
 * turns the position into a field and title, and then locateBy, which does every check before it
 * touches the edit.
 */
#include "ui/forms/ListLocate.h"

#include "core/data/Dataset.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TSMDBGrid.h"

#include <QLabel>

namespace ui::forms {

ListLocate::ListLocate(TDBFinderEdit &edit, QLabel *label, QObject *parent)
    : QObject(parent)
    , m_edit(&edit)
    , m_label(label)
{
}

void ListLocate::follow(TSMDBGrid &grid)
{
    // The connection ends with the grid or with this object, whichever goes first, so the captured
    // grid pointer cannot outlive its grid.
    connect(&grid, &TSMDBGrid::titleClicked, this,
            [this, shown = &grid](int position) { locateAt(*shown, position); });
}

bool ListLocate::locateAt(TSMDBGrid &grid, int position)
{
    const ui::grid::GridColumns &columns = grid.columns();
    return position >= 0 && position < columns.count() && grid.dataset()
        && locateBy(*grid.dataset(), columns[position].fieldName, columns[position].title);
}

bool ListLocate::searchable(const core::data::Dataset &list, const QString &field)
{
    const core::data::Field *stored = list.findField(field);
    return stored && !stored->isCalculated();
}

bool ListLocate::locateBy(core::data::Dataset &list, const QString &field, const QString &title)
{
    if (!m_edit || !searchable(list, field) || m_excluded.contains(field, Qt::CaseInsensitive))
        return false;
    m_edit->setDataSource(&list);
    // Cannot be null here, since searchable() has just found this field.
    m_edit->setDataField(list.findField(field)->name());
    if (m_label)
        m_label->setText(title);
    if (m_takesFocus)
        m_edit->setFocus();
    Q_EMIT located(field);
    return true;
}

} // namespace ui::forms
