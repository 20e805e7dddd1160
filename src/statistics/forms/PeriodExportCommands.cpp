/*
 * Connects menu items to two kinds of sheet export and hides two of those items outside their
 * installations. Registration stores lambdas in the shell; when one runs, it either hands a fixed
 * query and file name to PeriodSheetExport or leads the user through the daily figures: question,
 * query, file choice, write, open. Both ways open the finished sheet through openSheet().
 */
#include "statistics/forms/PeriodExportCommands.h"

#include "statistics/exports/DailyFiguresExport.h"
#include "statistics/exports/PeriodExport.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/services/DesktopOpener.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "reporting/forms/PeriodSheetExport.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "ui/forms/SheetSaveDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using exports::PeriodExport;

// Compares the workstation setting with Param.AdrKod, trimmed and without regard to case, so " abc
// " matches "ABC". An empty setting answers false before the database is asked, and a failed query
// leaves false as well, which keeps the menu item hidden.
bool atInstallation(core::AppContext &context, const QString &setting)
{
    const QString installation = context.registry.value(setting).toString().trimmed();
    if (installation.isEmpty())
        return false;
    bool here = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        here = context.connection.scalar(u"SELECT AdrKod FROM Param"_s)
                   .toString()
                   .trimmed()
                   .compare(installation, Qt::CaseInsensitive)
            == 0;
    });
    return here;
}

// The opener the program filed in its services, else the desktop's.
void openSheet(core::AppContext &context, const QString &path)
{
    if (auto *opener = context.services.get<core::services::DesktopOpener>())
        opener->openFile(path);
    else
        core::services::DesktopServicesOpener().openFile(path);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("statistics", text);
}

// "Export LUNODA" › "Včera" (one day) or "Týden" (an ISO week).
void runDailyFigures(core::AppContext &context, bool week)
{
    using exports::DailyFiguresExport;
    const QDate today = context.clock.now().date();
    const auto answer = context.prompt.input(
        tr("Zadejte"), week ? tr("týden/rok pro export ") : tr("datum pro export "),
        week ? DailyFiguresExport::proposedWeek(today) : DailyFiguresExport::proposedDay(today));
    // Cancelling and confirming a blank box both end the command without a message; only text that
    // cannot be read as a period is reported below.
    if (!answer || answer->trimmed().isEmpty())
        return;
    QString error;
    const auto period =
        week ? DailyFiguresExport::week(*answer, &error) : DailyFiguresExport::day(*answer, &error);
    if (!period) {
        context.prompt.message(error, core::Prompt::Icon::None);
        return;
    }
    DailyFiguresExport::Figures figures;
    // The figures are read before the file is chosen, so a failed query ends the command without
    // asking for a name.
    if (!core::data::runShowingErrors(&context.prompt, [&] {
            figures = DailyFiguresExport(context.connection).figures(*period);
        }))
        return;
    const QString file = ui::forms::SheetSaveDialog::chooseFile(
        context, reporting::PeriodSheetExport::documentsFolder(context),
        DailyFiguresExport::fileName(*period));
    if (file.isEmpty())
        return;
    // The return in the handler matters: a sheet that could not be written must not reach
    // openSheet().
    try {
        DailyFiguresExport::write(file, *period, figures);
    } catch (const std::runtime_error &failure) {
        context.prompt.error(tr("Chyba exportu: ") + QString::fromLocal8Bit(failure.what()));
        return;
    }
    openSheet(context, file);
}

void runExport(core::AppContext &context, const PeriodExport &sheet)
{
    reporting::PeriodSheetExport::Hooks hooks;
    hooks.open = [&context](const QString &path) { openSheet(context, path); };
    reporting::PeriodSheetExport(context, std::move(hooks), {sheet.sql, sheet.fileName})
        .run(QApplication::activeWindow());
}

} // namespace

void registerPeriodExportCommands(shell::Shell &shell, core::AppContext &context)
{
    // Each lambda copies its sheet, because the list lives only as long as the loop. The context
    // is held by reference and must outlive the shell's commands and menu rules.
    for (const auto &[item, sheet] :
         {std::pair{u"Exportspotebymaterilu1"_s, PeriodExport::brixomMaterial()},
          std::pair{u"Exportvkonpracovnk1"_s, PeriodExport::brixomWork()},
          std::pair{u"Sandrow2"_s, PeriodExport::sandrowMtbf()},
          std::pair{u"ExportStenhal"_s, PeriodExport::stenhal()}})
        shell.screens.addCommand(item, [&context, sheet] { runExport(context, sheet); });
    shell.screens.addCommand(u"Vera1"_s, [&context] { runDailyFigures(context, false); });
    shell.screens.addCommand(u"den1"_s, [&context] { runDailyFigures(context, true); });
    // The rule looks up both installations whenever it runs, so a changed setting takes effect the
    // next time the rules are applied.
    shell.menuRules.push_back([&context](shell::MainMenu &menu, int, int) {
        menu.setVisible(u"ExportBrixom1"_s,
                        atInstallation(context, u"Statistics/BrixomInstallation"_s));
        menu.setVisible(u"ExportStenhal"_s,
                        atInstallation(context, u"Statistics/StenhalInstallation"_s));
    });
}

} // namespace statistics
