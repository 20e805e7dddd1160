#pragma once

#include "ui/kit/ListColumn.h"

#include <QString>

#include <vector>

class QBoxLayout;
class QLabel;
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

namespace machines {

// The pieces the plan row's resource tabs share: the header naming the plan
// row's kind, and a list under its heading with its grid and navigator.
QLabel *addPlanKindHeader(QWidget *tab, QBoxLayout *layout, const QString &name,
                          core::data::Dataset &plan);
ui::forms::DatasetGrid *addResourceList(QBoxLayout *layout, QWidget *parent, const QString &heading,
                                        core::data::Dataset &rows, const QString &gridName,
                                        const QString &navigatorName,
                                        const std::vector<ui::kit::ListColumn> &columns,
                                        const char *context, core::Prompt &prompt);

} // namespace machines
