#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace ui::forms {
class DatasetGrid;
}

namespace stock {

// The "..." buttons of a grid's columns, each opening its picker.
struct ColumnPicker
{
    QString field;
    std::function<void()> pick;
};

void addColumnPickers(ui::forms::DatasetGrid &grid, std::vector<ColumnPicker> pickers);

} // namespace stock
