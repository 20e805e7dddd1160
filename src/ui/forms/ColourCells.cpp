/*
 * Paints the colour columns of a grid and lays a colour box over the current cell. The grid asks
 * cellStyle() for each cell's colours, and a change of the current cell runs place(), which shows
 * the matching box and hides the others. A choice in a box and the Delete key both end in m_write;
 * nothing here writes the dataset directly. m_fields, m_columns and m_boxes run in parallel: entry
 * i of each belongs to the same field.
 */
#include "ui/forms/ColourCells.h"

#include "core/data/Dataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/StoredColourCombo.h"
#include "ui/grid/GridColumn.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui::forms {

ColourCells::ColourCells(DatasetGrid &grid, QStringList fields, qint32 emptyColour, Write write)
    : QObject(&grid)
    , m_grid(grid)
    , m_fields(std::move(fields))
    , m_empty(emptyColour)
    , m_write(std::move(write))
{
    // A field's index in the dataset serves as its model column, which is what cellStyle() is
    // given.
    for (const QString &field : m_fields)
        m_columns.push_back(grid.dataset().field(field).index());
    grid.setCellStyle(
        [this](int row, int column, int role) { return cellStyle(row, column, role); });
    for (const QString &field : m_fields) {
        // A child of the viewport, because visualRect() in place() answers in viewport
        // coordinates.
        auto *box = new StoredColourCombo(grid.viewport());
        box->setObjectName(u"cb"_s + field);
        box->hide();
        box->installEventFilter(this);
        connect(box, &StoredColourCombo::colourChosen, this,
                [this, field](qint32 value) { m_write(field, value); });
        m_boxes.push_back(box);
    }
    // With no colour fields there is no box to place or hide, so the connections are not needed.
    if (m_fields.isEmpty())
        return;
    connect(grid.selectionModel(), &QItemSelectionModel::currentChanged, this, &ColourCells::place);
    // Scrolling hides the boxes, and they stay hidden until the current cell changes again.
    for (QScrollBar *bar : {grid.horizontalScrollBar(), grid.verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &ColourCells::hideBoxes);
}

StoredColourCombo *ColourCells::box(const QString &field) const
{
    // The name must match in letter case here, while place() compares without regard to case.
    const qsizetype at = m_fields.indexOf(field);
    return at < 0 ? nullptr : m_boxes[size_t(at)];
}

QVariant ColourCells::cellStyle(int row, int column, int role) const
{
    if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
        return {};
    if (std::find(m_columns.begin(), m_columns.end(), column) == m_columns.end())
        return {};
    // Read by row, so painting does not move the dataset's current record.
    const QVariant stored = m_grid.dataset().valueAt(row, column);
    return gridColour(stored.isNull() ? m_empty : stored.toLongLong(), m_grid.palette());
}

void ColourCells::hideBoxes()
{
    for (auto *box : m_boxes)
        box->hide();
}

void ColourCells::place()
{
    const QModelIndex current = m_grid.currentIndex();
    const grid::GridColumn *column =
        current.isValid() ? m_grid.columnAt(current.column()) : nullptr;
    core::data::Dataset &list = m_grid.dataset();
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        StoredColourCombo *box = m_boxes[size_t(i)];
        // Without a current cell, or on a read-only dataset, this is false for each field and
        // every box is hidden.
        const bool here = column && !list.isReadOnly()
            && column->fieldName.compare(m_fields[i], Qt::CaseInsensitive) == 0;
        if (!here) {
            box->hide();
            continue;
        }
        // Taken from the dataset's current record and not from the row of `current`, so both have
        // to be the same row by now.
        const QVariant stored = list.field(m_fields[i]).value();
        box->setStoredColour(stored.isNull() ? m_empty : stored.toInt());
        // A cell of 80 by 20 pixels gets a box of 82 by 22 with the same top left corner.
        box->setGeometry(m_grid.visualRect(current).adjusted(0, 0, 2, 2));
        box->show();
        box->raise();
    }
}

bool ColourCells::eventFilter(QObject *watched, QEvent *event)
{
    // Delete clears the colour of the box's field.
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        for (qsizetype i = 0; i < m_fields.size(); ++i)
            if (watched == m_boxes[size_t(i)]) {
                m_write(m_fields[i], QVariant());
                // The key stops here, so the box does not handle Delete as well.
                return true;
            }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui::forms
