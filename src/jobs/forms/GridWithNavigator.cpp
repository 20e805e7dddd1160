/*
 * Stacks an optional label, a grid and a navigator in one margin-free box, with grid and navigator
 * bound to the same dataset so that they act on the same current record.
 */
#include "jobs/forms/GridWithNavigator.h"

#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::forms {

// The box is a child of parent but is put in no layout here. A caller that lays it out reaches it
// through parentWidget() of the returned grid; adding the grid itself would pull it out of the box
// and away from its navigator.
ui::forms::DatasetGrid *gridWithNavigator(QWidget *parent, core::data::Dataset &dataset,
                                          core::Prompt &prompt, const QString &name,
                                          const std::vector<ui::kit::ListColumn> &columns,
                                          const char *context, const char *caption)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    if (caption)
        layout->addWidget(new QLabel(QCoreApplication::translate(context, caption), box));
    auto *grid = new ui::forms::DatasetGrid(dataset, prompt, box);
    grid->setObjectName(name);
    grid->setColumns(columns, context);
    layout->addWidget(grid);
    auto *navigator = new ui::forms::DatasetNavigator(dataset, prompt, box);
    navigator->setObjectName(u"nav"_s + name);
    layout->addWidget(navigator);
    return grid;
}

} // namespace jobs::forms
