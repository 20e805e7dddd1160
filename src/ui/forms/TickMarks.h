#pragma once

#include <QString>

class QHBoxLayout;
class QWidget;

namespace ui::forms {

class DatasetGrid;

// "Označit vše" and "Odznačit vše" beside a grid whose rows are ticked (the
// first with the wait cursor); the buttons are named prefix + "All" and
// prefix + "None".
QHBoxLayout *tickMarks(DatasetGrid *grid, QWidget *parent, const QString &prefix);

} // namespace ui::forms
