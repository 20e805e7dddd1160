#pragma once

#include "ui/kit/ListColumn.h"

#include <vector>

class QWidget;

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace jobs::forms {

// A box in parent with an optional caption, a grid over the dataset (named
// name, its columns' titles in the translation context) and its navigator
// ("nav" + name) below; the grid.
ui::forms::DatasetGrid *gridWithNavigator(QWidget *parent, core::data::Dataset &dataset,
                                          core::Prompt &prompt, const QString &name,
                                          const std::vector<ui::kit::ListColumn> &columns,
                                          const char *context, const char *caption = nullptr);

} // namespace jobs::forms
