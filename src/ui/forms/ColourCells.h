#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace ui::forms {

class DatasetGrid;
class StoredColourCombo;

// The colour columns of a list's grid: each cell painted in its stored colour
// (background and text alike, so the number is not read), an empty one in
// the given colour; while a colour cell is current and the dataset may be
// written, a colour box lies over it (the cell plus two pixels). Choosing a
// colour, or Delete in the box (a null colour), goes to `write`.
class ColourCells : public QObject
{
    Q_OBJECT

public:
    using Write = std::function<void(const QString &field, const QVariant &colour)>;

    // Installs cellStyle() as the grid's cell style.
    ColourCells(DatasetGrid &grid, QStringList fields, qint32 emptyColour, Write write);

    StoredColourCombo *box(const QString &field) const;
    // The colour of a colour cell for the background and foreground roles;
    // null for any other cell or role (a screen that styles more cells asks
    // this first).
    QVariant cellStyle(int row, int column, int role) const;
    void hideBoxes();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    DatasetGrid &m_grid;
    QStringList m_fields;
    std::vector<int> m_columns;
    qint32 m_empty;
    Write m_write;
    std::vector<StoredColourCombo *> m_boxes;
};

} // namespace ui::forms
