#include "machines/registers/forms/MachineWorkRegisters.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/registers/ExtraDataHandOver.h"
#include "machines/registers/ExtraDataLink.h"
#include "machines/registers/ExtraDataRegister.h"
#include "machines/registers/MachineCardJump.h"
#include "machines/registers/RepairStatesRegister.h"
#include "machines/registers/forms/TfrmEvidStrExUd.h"
#include "machines/registers/forms/TfrmEvidStrojeProf.h"
#include "reporting/forms/RegisterFramePrints.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/kit/RegisterFilter.h"

#include <QBoxLayout>
#include <QColor>
#include <QCoreApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace machines::registers {

namespace {

QWidget *repairStates(shell::Shell &shell, core::AppContext &context, QWidget *owner)
{
    std::unique_ptr<core::data::TableDataset> rows = RepairStatesRegister::rows(context);
    core::data::TableDataset *shown = rows.get();
    const MachineCardJump jump(context, shell.screens);
    // Declared before the rows move to the window that keeps them.
    ui::kit::RegisterDeclaration declaration =
        RepairStatesRegister::declaration(*rows, [jump, shown] { jump.run(*shown); });
    ui::forms::RegisterWindow *window = reporting::RegisterFramePrints::window<TfrmEvidStrojeProf>(
        std::move(declaration), std::move(rows),
        QCoreApplication::translate("machines::registers::RepairStatesRegister",
                                    "Evidence Oprav a Nestupňovitých údržeb"),
        context, owner);
    window->masterGrid()->setSelectionBehavior(QAbstractItemView::SelectRows);
    window->setMinimumSize(702, 486);
    window->resize(1000, 600);
    return window;
}

// Only the value cell the row's format names is yellow.
void markValueCells(ui::forms::DatasetGrid &grid, const core::data::TableDataset &rows)
{
    const int format = rows.field(u"Format"_s).index();
    grid.setCellStyle([&rows, format](int row, int column, int role) -> QVariant {
        if (role != Qt::BackgroundRole)
            return {};
        const QString field = ExtraDataRegister::valueField(rows.valueAt(row, format).toString());
        if (field.isEmpty() || rows.field(field).index() != column)
            return {};
        return QColor(Qt::yellow);
    });
}

QWidget *extraData(core::AppContext &context, const core::ScreenCall &call)
{
    std::unique_ptr<core::data::TableDataset> rows = ExtraDataRegister::rows(context);
    core::data::TableDataset &shown = *rows;
    ui::kit::RegisterDeclaration declaration = ExtraDataRegister::declaration(*rows);
    ui::forms::RegisterWindow *window = reporting::RegisterFramePrints::window<TfrmEvidStrExUd>(
        std::move(declaration), std::move(rows),
        QCoreApplication::translate("machines::registers::ExtraDataRegister",
                                    "Evidence údajů u jednotlivých strojů"),
        context, call.owner);
    // Shown modally with OK; from the menu a double click chooses nothing.
    window->setPicker(true, call.fromMenu);
    markValueCells(*window->masterGrid(), shown);
    auto *handOver =
        new QPushButton(QCoreApplication::translate("machines::registers::ExtraDataRegister",
                                                    "Přenést filtr do strojů"),
                        window->listBar());
    handOver->setObjectName(u"btnPrenestFiltr"_s);
    QObject::connect(handOver, &QPushButton::clicked, window, [window, &context, &shown] {
        const bool filtered = window->filter() && window->filter()->lit();
        core::data::runShowingErrors(&context.prompt, [&] {
            const core::services::WaitCursor wait;
            ExtraDataHandOver(context.connection, context.prompt).run(shown, filtered);
        });
    });
    window->listBarRow()->addWidget(handOver);
    // A click in the link's cell opens the link.
    ui::forms::DatasetGrid *grid = window->masterGrid();
    QObject::connect(grid, &ui::forms::TSMDBGrid::cellClicked, window,
                     [grid, &context, &shown](int position) {
                         if (position < 0 || position >= grid->columns().count()
                             || grid->columns()[position].fieldName != u"hLink"_s
                             || !shown.isActive() || shown.isEmpty())
                             return;
                         static core::services::DesktopServicesOpener opener;
                         ExtraDataLink(opener, context.prompt).open(shown[u"hLink"_s].asString());
                     });
    window->setMinimumSize(943, 557);
    window->resize(1100, 650);
    return window;
}

} // namespace

void registerMachineWorkRegisters(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    screens.add({RepairStatesRegister::formName,
                 core::ScreenKind::EntityRegister,
                 RepairStatesRegister::menuItem,
                 [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                     return repairStates(shell, context, call.owner);
                 },
                 {}});
    screens.add(
        {ExtraDataRegister::formName,
         core::ScreenKind::Dialog,
         ExtraDataRegister::menuItem,
         [&context](const core::ScreenCall &call) -> QWidget * { return extraData(context, call); },
         {}});
}

} // namespace machines::registers
