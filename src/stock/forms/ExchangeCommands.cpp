#include "stock/forms/ExchangeCommands.h"

#include "core/services/forms/WaitCursor.h"
#include "stock/exchange/MobileTerminalExport.h"
#include "stock/exchange/RequisitionBatchImport.h"
#include "stock/forms/RequisitionPrint.h"
#include "stock/forms/TfrmAxapta.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "ui/forms/ScreenServices.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// "Import skladových žádanek Feltrona", from its menu item and the personal
// start menu's key.
void importRequisitions(core::AppContext &context)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    exchange::RequisitionBatchImport import(modules);
    const QString folder = import.folder();
    if (folder.isEmpty()) {
        context.prompt.warning(
            QCoreApplication::translate("TfrmMain", "Nemáte vyplněnu cestu k souboru csv!"));
        return;
    }
    if (core::db::SaveScope::refusesRunning(context.connection, context.prompt))
        return;
    const QString file = QFileDialog::getOpenFileName(
        QApplication::activeWindow(),
        QCoreApplication::translate("TfrmMain", "Otevřít soubor čtečky *.csv"), folder,
        u"csv (*.csv)"_s);
    if (file.isEmpty())
        return;
    exchange::RequisitionBatchImport::Outcome outcome;
    if (!core::data::runShowingErrors(&context.prompt, [&] { outcome = import.run(file); }))
        return;
    if (!outcome.requisitions.isEmpty())
        RequisitionPrint(context).print(outcome.requisitions);
    if (outcome.folderMissing)
        context.prompt.warning(
            QCoreApplication::translate("TfrmMain", "Nelze vytvořit adresář ") + u'"'
            + QDir::toNativeSeparators(QFileInfo(outcome.backup).absolutePath()) + u'"');
    else if (!outcome.moved)
        context.prompt.warning(
            QCoreApplication::translate("TfrmMain", "Soubor %1 nelze přesunout do %2!")
                .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(outcome.backup)));
    core::log::VypisLog *listing = modules.context().listing;
    if (listing && (!outcome.rejected.isEmpty() || !outcome.readProblem.isEmpty())) {
        if (!outcome.readProblem.isEmpty())
            listing->append(outcome.readProblem);
        for (const QString &line : outcome.rejected)
            listing->append(line);
        listing->showModal();
    }
}

} // namespace

void registerExchangeCommands(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.addCommand(u"ExportAxapta1"_s, [&context] {
        TfrmAxapta dialog(context, QApplication::activeWindow());
        dialog.exec();
    });
    shell.screens.addCommand(u"ExportMobilniSkladnik1"_s, [&context] {
        core::data::runShowingErrors(&context.prompt, [&] {
            const core::services::WaitCursor wait;
            exchange::MobileTerminalExport(context.connection, context.prompt).run();
        });
    });
    shell.screens.addCommand(u"ImportskladovchdanekFeltrona1"_s,
                             [&context] { importRequisitions(context); });
}

} // namespace stock
