#include "stock/forms/ExchangeCommands.h"

#include "stock/exchange/MobileTerminalExport.h"
#include "stock/forms/TfrmAxapta.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "shell/Shell.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace stock {

void registerExchangeCommands(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.addCommand(u"ExportAxapta1"_s, [&context] {
        TfrmAxapta dialog(context, QApplication::activeWindow());
        dialog.exec();
    });
    shell.screens.addCommand(u"ExportMobilniSkladnik1"_s, [&context] {
        core::data::runShowingErrors(&context.prompt, [&] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            struct Restore
            {
                ~Restore() { QApplication::restoreOverrideCursor(); }
            } restore;
            exchange::MobileTerminalExport(context.connection, context.prompt).run();
        });
    });
}

} // namespace stock
