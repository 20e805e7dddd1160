#include "machines/forms/DiagnosticsPageParts.h"

#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QPushButton>

namespace machines {

QPushButton *DiagnosticsPageParts::button(const QString &name, const QString &caption,
                                          QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

ui::forms::DatasetGrid *
DiagnosticsPageParts::readOnlyList(core::data::Dataset &rows, const QString &name,
                                   const std::vector<ui::kit::ListColumn> &columns,
                                   core::Prompt &prompt, QWidget *parent)
{
    auto *grid = new ui::forms::DatasetGrid(rows, prompt, parent);
    grid->setObjectName(name);
    grid->setColumns(columns, context);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

ui::forms::DatasetNavigator *DiagnosticsPageParts::browsingNavigator(core::data::Dataset &rows,
                                                                     core::Prompt &prompt,
                                                                     QWidget *parent)
{
    auto *navigator = new ui::forms::DatasetNavigator(rows, prompt, parent);
    using Button = ui::kit::NavigatorActions::Button;
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    return navigator;
}

} // namespace machines
