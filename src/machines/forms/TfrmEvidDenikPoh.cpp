/*
 * Registers the read-only register of tool movements under its form name and menu item. Each
 * opening runs the factory, which builds the rows and their declaration through MovementRegister
 * and hands both to a shared window builder; only sizes and grid behaviour are set here.
 */
#include "machines/forms/TfrmEvidDenikPoh.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/TableDataset.h"
#include "machines/tools/MovementRegister.h"
#include "reporting/forms/RegisterFramePrints.h"
#include "ui/forms/DatasetGrid.h"

#include <QCoreApplication>

namespace machines {

void registerMovementRegister(core::ScreenRegistry &screens, core::AppContext &context)
{
    using tools::MovementRegister;
    // The factory runs at each opening, long after this function has returned, and holds the
    // context by reference, so the context must outlive the registry entry.
    screens.add({MovementRegister::formName,
                 core::ScreenKind::EntityRegister,
                 MovementRegister::menuItem,
                 [&context](const core::ScreenCall &call) -> QWidget * {
                     std::unique_ptr<core::data::TableDataset> rows =
                         MovementRegister::rows(context);
                     // Made from the rows before they are moved into the window; the move passes
                     // ownership only, so the dataset itself stays at its address.
                     ui::kit::RegisterDeclaration declaration =
                         MovementRegister::declaration(*rows);
                     ui::forms::RegisterWindow *window =
                         reporting::RegisterFramePrints::window<TfrmEvidDenikPoh>(
                             std::move(declaration), std::move(rows),
                             QCoreApplication::translate("machines::TfrmEvidDenikPoh",
                                                         "Evidence Deníku pohybů"),
                             context, call.owner);
                     window->masterGrid()->setSelectionBehavior(QAbstractItemView::SelectRows);
                     window->masterGrid()->setReadOnly(true);
                     window->setMinimumSize(702, 486);
                     window->resize(1000, 600);
                     return window;
                 },
                 {}});
}

} // namespace machines
