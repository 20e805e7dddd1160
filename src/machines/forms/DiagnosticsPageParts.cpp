/*
 * Builds the buttons, lists and navigators that the tab's pages are put together from, and wraps
 * the way those pages run operations and report results. The functions keep no state: dataset,
 * prompt and parent come from the caller, and each new widget belongs to the parent it was given.
 */
#include "machines/forms/DiagnosticsPageParts.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/log/VypisLog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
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
    // Moving and rereading are the only actions offered, so the rows cannot be added to, changed
    // or deleted from this navigator.
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    return navigator;
}

// The data layer's wrapper runs innermost and answers false for an error it has shown itself. A
// std::exception it lets through is caught here and also gives false, so the caller has one result
// to check. Exceptions of other types are not caught here.
bool DiagnosticsPageParts::runShowingFailures(core::Prompt &prompt,
                                              const std::function<void()> &operation)
{
    try {
        return core::data::runShowingErrors(&prompt, operation);
    } catch (const std::exception &error) {
        prompt.warning(QString::fromUtf8(error.what()));
        return false;
    }
}

void DiagnosticsPageParts::showLog(core::AppContext &context, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    // The listing may be null; the lines then go out joined into one warning.
    core::log::VypisLog *listing = ui::forms::dataModules(context).context().listing;
    if (!listing) {
        context.prompt.warning(lines.join(u'\n'));
        return;
    }
    // The lines go in before the window is shown, since a modal window holds the code here until
    // it is closed.
    for (const QString &line : lines)
        listing->append(line);
    listing->showModal();
}

} // namespace machines
