#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QStringList>

namespace ui::forms {

class DatasetGrid;

// Editors laid over a grid's cells of some fields (a day, a time): while the
// cursor stands in such a column the field's editor lies over the focused
// cell, a key typed in the cell (other than Tab) goes to that editor, and
// leaving the column takes the editor away. As the grid's own editing, the
// editor writes the field only when its value was changed.
class CellOverlayEditors : public QObject
{
    Q_OBJECT

public:
    CellOverlayEditors(DatasetGrid &grid, QStringList fields);

    // The editor over the focused cell; null when none lies there.
    QWidget *editor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(const QModelIndex &current);
    bool overlaid(const QModelIndex &cell) const;

    DatasetGrid &m_grid;
    QStringList m_fields;
    QPersistentModelIndex m_open;
};

} // namespace ui::forms
