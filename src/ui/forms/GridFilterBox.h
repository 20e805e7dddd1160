#pragma once

#include <QObject>

namespace ui::forms {

class TFilterComboBox;
class TSMDBGrid;

// The grid's filter box: opens over a column's filter bar with the column's
// value list, applies a changed value on a pick, Enter or leaving it, and a
// double click brings back the form's own filter.
class GridFilterBox : public QObject
{
    Q_OBJECT

public:
    explicit GridFilterBox(TSMDBGrid &grid);

    // Made on first use: most grids never open their filter box, and the
    // editable combo box is a good part of a grid's making.
    TFilterComboBox *box();
    bool isActive() const;
    void open(int logicalIndex);
    // Hidden and emptied.
    void close();

private:
    void picked();
    void entered();
    void left();
    void reset();

    TSMDBGrid &m_grid;
    TFilterComboBox *m_box = nullptr;
};

} // namespace ui::forms
