/*
 * Adds the two work registers to the shell's screen registry, each with a factory that builds its
 * window when the screen is called for. Both factories take the same path: get the rows, derive
 * the declaration from them, then pass both to RegisterFramePrints::window, which makes the form
 * under the caller's owner. The performed tasks also carry an action that jumps from the current
 * row to another screen, so that factory needs the shell as well as the context.
 */
#include "maintenance/registers/forms/WorkRegisterScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/TableDataset.h"
#include "maintenance/registers/MaintenanceRecordJump.h"
#include "maintenance/registers/PerformedTasksRegister.h"
#include "maintenance/registers/PlannedProfessionsRegister.h"
#include "maintenance/registers/forms/TfrmEvidPlanProfs.h"
#include "maintenance/registers/forms/TfrmEvidUdrUkon.h"
#include "reporting/forms/RegisterFramePrints.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

namespace {

QWidget *performedTasks(shell::Shell &shell, core::AppContext &context, QWidget *owner)
{
    std::unique_ptr<core::data::TableDataset> rows = PerformedTasksRegister::rows(context);
    // Moving the unique_ptr into the window changes the owner but not the dataset's address, so
    // the action can go on reading the rows through this plain pointer. It holds only as long as
    // the window keeps them.
    core::data::TableDataset *shown = rows.get();
    // The action captures the jump by value, because this local is gone by the time the action
    // runs.
    const MaintenanceRecordJump jump(context, shell.screens,
                                     {u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s});
    // Declared before the rows move to the window that keeps them.
    ui::kit::RegisterDeclaration declaration =
        PerformedTasksRegister::declaration(*rows, [jump, shown] { jump.run(*shown); });
    ui::forms::RegisterWindow *window = reporting::RegisterFramePrints::window<TfrmEvidUdrUkon>(
        std::move(declaration), std::move(rows),
        QCoreApplication::translate("maintenance::registers::PerformedTasksRegister",
                                    "Evidence provedených údržeb - ÚKONY"),
        context, owner);
    window->setMinimumSize(702, 486);
    window->resize(1000, 600);
    return window;
}

QWidget *plannedProfessions(core::AppContext &context, QWidget *owner)
{
    std::unique_ptr<core::data::TableDataset> rows = PlannedProfessionsRegister::rows(context);
    // The declaration has to be made while rows still owns the dataset; after the move in the next
    // statement the pointer is null.
    ui::kit::RegisterDeclaration declaration = PlannedProfessionsRegister::declaration(*rows);
    ui::forms::RegisterWindow *window = reporting::RegisterFramePrints::window<TfrmEvidPlanProfs>(
        std::move(declaration), std::move(rows),
        QCoreApplication::translate("maintenance::registers::PlannedProfessionsRegister",
                                    "Evidence plánování - PROFESE"),
        context, owner);
    window->masterGrid()->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The minimum is set below the opening size of 1000 by 600, since Qt would enlarge a smaller
    // size to the minimum.
    window->setMinimumSize(720, 486);
    window->resize(1000, 600);
    return window;
}

} // namespace

void registerWorkRegisters(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    // The factory holds references to the shell and the context, so both must live as long as the
    // registry can call it.
    screens.add({PerformedTasksRegister::formName,
                 core::ScreenKind::EntityRegister,
                 PerformedTasksRegister::menuItem,
                 [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                     return performedTasks(shell, context, call.owner);
                 },
                 {}});
    screens.add({PlannedProfessionsRegister::formName,
                 core::ScreenKind::EntityRegister,
                 PlannedProfessionsRegister::menuItem,
                 [&context](const core::ScreenCall &call) -> QWidget * {
                     return plannedProfessions(context, call.owner);
                 },
                 {}});
}

} // namespace maintenance::registers
