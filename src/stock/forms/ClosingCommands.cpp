#include "stock/forms/ClosingCommands.h"

#include "stock/closing/AccountingClosing.h"
#include "stock/closing/CatalogueSums.h"
#include "stock/closing/CatalogueZeroing.h"
#include "stock/closing/ClosingRedo.h"
#include "stock/closing/ClosingUndo.h"
#include "stock/closing/OrderDates.h"
#include "stock/closing/PreliminaryClosing.h"
#include "stock/closing/RunningStockRecalculation.h"
#include "stock/closing/StockPeriod.h"
#include "stock/closing/TurnoverClosing.h"
#include "stock/closing/UnfinishedDocuments.h"
#include "stock/forms/TfrmEvidPohybu.h"
#include "stock/forms/TfrmToleranceFIFO.h"
#include "stock/registers/DocumentRegisterOpening.h"
#include "stock/taking/StockTakingRevaluation.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/TDM.h"
#include "core/services/SystemCritical.h"
#include "core/login/LoginJournal.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/ClientDescription.h"
#include "core/session/MessagingSession.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

const QString priceChangesItem = u"ZmenaCenPrijem"_s;
const QString periodChangesItem = u"N112Zmnyetnchobdobnaskladovchdokladech1"_s;
const QString preliminaryItem = u"PredUz"_s;
const QString turnoverItem = u"ObrUz"_s;
const QString accountingItem = u"UcUz"_s;
const QString recalculationItem = u"PepoetprbnchSkladStavaMatCisnapotekaktulnho1"_s;
const QString undoItem = u"Vracenetnskladovuzvrky1"_s;
const QString redoItem = u"ovceUco1"_s;
const QString toleranceItem = u"olerannmezFIFOkonzistence1"_s;
const QString existenceItem = u"kontrolaexistenceMatCisprovechnypolokySkladStav1"_s;
const QString sumItem = u"SumacestavuzSkladStavdoMAtCis1"_s;
const QString orderDatesItem = u"Naplnitdatumposlobjednvkyapoptvkydosmaterilu1"_s;
const QString cleanupItem = u"Kontrolakonzistenceskladovchdoklad1"_s;
const QString zeroingItem = u"VynulovnmnostvmateriluvMATCIS1"_s;
// Names the installation whose sum of stock rebuilds the store rows from
// their documents first.
const QString storeRowRebuildSetting = u"StockClosing/StoreRowRebuildInstallation"_s;

// The timers are held off for one closing (none before the jobs exist).
std::shared_ptr<void> pausedTimers(shell::Shell &shell)
{
    return shell.pauseTimers ? shell.pauseTimers() : nullptr;
}

// The busy cursor, and the progress strip of the main window with its step
// label and bar.
closing::ClosingProgress shellProgress(shell::Shell &shell, core::AppContext &context)
{
    closing::ClosingProgress progress =
        closing::busyProgress(ui::forms::dataModules(context).context().busy);
    const auto busy = progress.busy;
    progress.busy = [&shell, busy](bool on) {
        if (busy)
            busy(on);
        on ? shell.progress.ProgressPanelShow() : shell.progress.ProgressPanelHide();
    };
    progress.step = [&shell](const QString &label) { shell.progress.setLevel(label); };
    progress.fill = [&shell](int percent) { shell.progress.setPosition(percent); };
    return progress;
}

int loggedUser(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
}

std::function<void(const QString &, const QString &)> loginJournal(core::AppContext &context)
{
    return [&context, kodUis = loggedUser(context)](const QString &text, const QString &period) {
        core::login::LoginJournal(context.connection, context.clock, kodUis).append(text, period);
    };
}

// Whether the user has a desktop copy on this database among the messaging
// server's clients; none without the server's list.
std::optional<bool> desktopCopyConnected(core::AppContext &context, int kodUis)
{
    using core::session::ClientDescription;
    core::session::MessagingSession *session = context.messaging;
    if (!session)
        return std::nullopt;
    const auto clients = session->GetMessagingClients();
    if (!clients)
        return std::nullopt;
    const QString alias = ClientDescription::alias(session->baseDescription());
    for (const auto &client : clients->items()) {
        if (ClientDescription::onAlias(client.description, alias)
            && !ClientDescription::isHandheld(client.description)
            && ClientDescription::userCode(client.description) == kodUis)
            return true;
    }
    return false;
}

closing::ClosingMark::Services markServices(core::AppContext &context, bool heldByCaller = false)
{
    closing::ClosingMark::Services mark;
    mark.ownerConnected = [&context](int kodUis) { return desktopCopyConnected(context, kodUis); };
    mark.journal = loginJournal(context);
    mark.heldByCaller = heldByCaller;
    return mark;
}

closing::PreliminaryClosing::Services closingServices(core::AppContext &context,
                                                      closing::ClosingProgress progress,
                                                      bool markHeldByCaller = false)
{
    closing::PreliminaryClosing::Services services;
    services.listing = ui::forms::dataModules(context).context().listing;
    services.progress = std::move(progress);
    services.mark = markServices(context, markHeldByCaller);
    services.revalueStockTakings = [&context](const QString &period) {
        taking::StockTakingRevaluation revaluation(context.connection);
        revaluation.PrepocetInventury(period);
        return revaluation.notes();
    };
    return services;
}

// PredUzaverka of the menu and the re-run, the timers off meanwhile;
// `inconsistent` is told whether the consistency check failed.
bool preliminaryClosing(shell::Shell &shell, core::AppContext &context, bool vraceno,
                        bool *inconsistent = nullptr)
{
    const auto paused = pausedTimers(shell);
    // The re-run's stages run under its mark.
    closing::PreliminaryClosing closing(
        ui::forms::dataModules(context), context.prompt, context.clock,
        closingServices(context, shellProgress(shell, context), vraceno));
    const bool done = closing.PredUzaverka(vraceno);
    if (inconsistent)
        *inconsistent = closing.ChybaUzaverky();
    return done;
}

closing::ClosingUndo undoOf(shell::Shell &shell, core::AppContext &context,
                            bool markHeldByCaller = false)
{
    closing::ClosingUndo::Services services;
    services.mark = markServices(context, markHeldByCaller);
    services.journal = loginJournal(context);
    if (!context.baseFolder.isEmpty())
        services.recordFile = context.baseFolder + u"Gridy/UcoBack.txt"_s;
    services.kodUis = loggedUser(context);
    services.userName =
        context.connection
            .scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {services.kodUis})
            .toString();
    services.progress = shellProgress(shell, context);
    return closing::ClosingUndo(context.connection, context.prompt, context.clock,
                                std::move(services));
}

// The repairs' texts are the main window's.
class RepairText
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)
};

// The log lines of a repair, shown once its transaction has ended: "V
// pořádku." when there are none, else the log window.
void showLog(core::AppContext &context, const QStringList &lines, bool okWhenEmpty)
{
    core::log::VypisLog *listing = ui::forms::dataModules(context).context().listing;
    if (lines.isEmpty() || !listing) {
        if (okWhenEmpty && lines.isEmpty())
            context.prompt.message(RepairText::tr("V pořádku."));
        return;
    }
    for (const QString &line : lines)
        listing->append(line);
    listing->showModal();
}

// A repair's run in its own transaction: refused while one is open, the
// failure (or Esc) told after its rollback. False when it did not commit.
bool repairRun(core::AppContext &context, const std::function<void()> &run)
{
    if (core::db::SaveScope::refusesRunning(context.connection, context.prompt))
        return false;
    try {
        run();
        return true;
    } catch (const std::exception &error) {
        context.prompt.warning(RepairText::tr("Chyba! Zkuste znovu."));
        context.prompt.error(QString::fromUtf8(error.what()));
        return false;
    }
}

// The shared material list shows what a repair wrote to the catalogue.
void refreshCatalogue(core::AppContext &context)
{
    auto &catalogue = ui::forms::dataModules(context).get<core::modules::TDM2>().fftMatCis;
    if (catalogue.isActive())
        catalogue.refresh();
}

void registerRepairCommands(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.addCommand(existenceItem, [&context] {
        if (!context.prompt.confirm(RepairText::tr("Chcete opravdu spustit?")))
            return;
        closing::ClosingProgress progress =
            closing::busyProgress(ui::forms::dataModules(context).context().busy);
        QStringList lines;
        {
            const auto busy = progress.busy;
            if (busy)
                busy(true);
            lines = closing::CatalogueSums(context.connection, progress).missingMaterials();
            if (busy)
                busy(false);
        }
        showLog(context, lines, true);
    });
    shell.screens.addCommand(sumItem, [&context, &shell] {
        if (!context.prompt.confirm(
                RepairText::tr("Před provedením doporučujeme zazálohovat aktuální data.")
                + u"\n\r"_s + RepairText::tr("Chcete opravdu spustit?")))
            return;
        const closing::ClosingProgress progress = shellProgress(shell, context);
        closing::CatalogueSums sums(context.connection, progress);
        sums.setRebuildStoreRows(core::modules::tdm2::installationRule(
            ui::forms::dataModules(context).get<core::modules::TDM>(), storeRowRebuildSetting));
        QStringList lines;
        if (progress.busy)
            progress.busy(true);
        const bool done = repairRun(context, [&] { lines = sums.run(); });
        if (progress.busy)
            progress.busy(false);
        if (!done)
            return;
        refreshCatalogue(context);
        showLog(context, lines, true);
    });
    shell.screens.addCommand(orderDatesItem, [&context] {
        if (!context.prompt.confirm(RepairText::tr("Chcete opravdu spustit?")))
            return;
        const auto busy = ui::forms::dataModules(context).context().busy;
        const auto progress = closing::busyProgress(busy);
        if (progress.busy)
            progress.busy(true);
        const bool done =
            repairRun(context, [&context] { closing::OrderDates(context.connection).run(); });
        if (progress.busy)
            progress.busy(false);
        if (!done)
            return;
        refreshCatalogue(context);
        context.prompt.message(RepairText::tr("Hotovo"));
    });
    shell.screens.addCommand(cleanupItem, [&context, &shell] {
        if (!shell.gates.PrgServis() || !shell.gates.ServisniProcedura(cleanupItem)
            || !context.prompt.confirm(RepairText::tr("Chcete opravdu provést?")))
            return;
        const closing::ClosingProgress progress = shellProgress(shell, context);
        QStringList lines;
        if (progress.busy)
            progress.busy(true);
        const bool done = repairRun(context, [&] {
            lines = closing::UnfinishedDocuments(context.connection, progress).run();
        });
        if (progress.busy)
            progress.busy(false);
        if (!done)
            return;
        context.prompt.message(RepairText::tr("Hotovo"));
        showLog(context, lines, false);
    });
    shell.screens.addCommand(zeroingItem, [&context, &shell] {
        if (!shell.gates.PrgServis()
            || !context.prompt.confirm(RepairText::tr("Nevratná akce! Chcete opravdu provést?")))
            return;
        if (!repairRun(context, [&context] { closing::zeroCatalogue(context.connection); }))
            return;
        refreshCatalogue(context);
        context.prompt.message(RepairText::tr("Hotovo"));
    });
}

void reviewDocuments(shell::Shell &shell, core::AppContext &context, const QString &period)
{
    const QString turnover =
        context.connection.scalar(u"SELECT AktUcoSklDokl FROM Param"_s).toString();
    auto opening = registers::DocumentRegisterOpening::lastOfPeriod(period);
    // The caption names the turnover period, the rows are the accounting one's.
    opening.caption = registers::DocumentRegisterOpening::lastOfPeriod(turnover).caption;
    TfrmEvidPohybu documents(context, shell, std::move(opening), QApplication::activeWindow());
    documents.exec();
}

} // namespace

bool runPreliminaryClosing(core::AppContext &context, bool forStockTaking)
{
    closing::PreliminaryClosing closing(
        ui::forms::dataModules(context), context.prompt, context.clock,
        closingServices(context,
                        closing::busyProgress(ui::forms::dataModules(context).context().busy)));
    closing.setForStockTaking(forStockTaking);
    const core::services::CriticalScope critical(forStockTaking ? nullptr : context.systemCritical);
    return closing.PredUzaverka(false);
}

bool runRunningStockRecalculation(core::AppContext &context, bool unattended)
{
    closing::RunningStockRecalculation::Hooks hooks;
    hooks.preliminaryClosing = [&context] { return runPreliminaryClosing(context, false); };
    hooks.journal = loginJournal(context);
    closing::RunningStockRecalculation recalculation(context.connection, context.prompt,
                                                     std::move(hooks));
    recalculation.setUnattended(unattended);
    return recalculation.run();
}

void registerClosingCommands(shell::Shell &shell, core::AppContext &context)
{
    // The document register in its price and period modes over the
    // documents of the periods not yet closed.
    for (const auto &[item, opening] :
         {std::pair{priceChangesItem, &registers::DocumentRegisterOpening::priceChanges},
          std::pair{periodChangesItem, &registers::DocumentRegisterOpening::periodChanges}}) {
        shell.screens.addCommand(item, [&context, &shell, opening] {
            const QString period =
                context.connection.scalar(u"SELECT AktUcoSkl FROM Param"_s).toString();
            TfrmEvidPohybu documents(context, shell, opening(period), QApplication::activeWindow());
            documents.exec();
        });
    }
    shell.screens.addCommand(preliminaryItem, [&context, &shell] {
        const core::services::CriticalScope critical(context.systemCritical);
        preliminaryClosing(shell, context, false);
    });
    shell.screens.addCommand(turnoverItem, [&context, &shell] {
        closing::TurnoverClosing(
            context.connection, context.prompt, context.clock, loggedUser(context),
            [&shell, &context](const QString &period) { reviewDocuments(shell, context, period); },
            markServices(context))
            .ObrUzaverka();
    });
    shell.screens.addCommand(accountingItem, [&context, &shell] {
        const core::services::CriticalScope critical(context.systemCritical);
        const auto paused = pausedTimers(shell);
        closing::AccountingClosing(ui::forms::dataModules(context), context.prompt, context.clock,
                                   closingServices(context, shellProgress(shell, context)))
            .UcUzaverka(false);
    });
    shell.screens.addCommand(recalculationItem,
                             [&context] { runRunningStockRecalculation(context, false); });
    shell.screens.addCommand(undoItem, [&context, &shell] {
        if (shell.gates.PrgServis())
            undoOf(shell, context).run();
    });
    shell.screens.addCommand(toleranceItem, [&context, &shell] {
        if (!shell.gates.PrgServis())
            return;
        TfrmToleranceFIFO dialog(context, QApplication::activeWindow());
        dialog.exec();
    });
    shell.screens.addCommand(redoItem, [&context, &shell] {
        if (!shell.gates.PrgServis())
            return;
        closing::ClosingMark mark(context.connection, context.prompt, context.clock,
                                  loggedUser(context), markServices(context));
        closing::ClosingUndo undo = undoOf(shell, context, true);
        closing::AccountingClosing accounting(
            ui::forms::dataModules(context), context.prompt, context.clock,
            closingServices(context, shellProgress(shell, context), true));
        bool inconsistent = false;
        closing::ClosingRedo::Steps steps;
        steps.undo = [&undo] { return undo.VraceniUzaverky(); };
        steps.preliminary = [&] { return preliminaryClosing(shell, context, true, &inconsistent); };
        steps.accounting = [&] {
            const auto paused = pausedTimers(shell);
            const bool done = accounting.UcUzaverka(true);
            inconsistent = accounting.RozdilKonzistenceFIFO();
            return done;
        };
        steps.inconsistent = [&inconsistent] { return inconsistent; };
        steps.month = [&shell](const QString &month, bool visible) {
            shell.progress.setLevel2(month, visible);
        };
        closing::ClosingRedo(context.connection, context.prompt, mark, std::move(steps)).run();
    });
    registerRepairCommands(shell, context);
    // MUZClick: the stages' captions name their periods.
    shell.openingRules.push_back([&context](shell::MainMenu &menu, const QString &submenu) {
        if (submenu.compare(u"MUZ"_s, Qt::CaseInsensitive) != 0)
            return;
        const auto periods =
            context.connection.select(u"SELECT JeUcoSkl, AktUcoSklDokl, AktUcoSkl FROM Param"_s);
        if (!periods->next() || !periods->value(0).toBool())
            return;
        menu.setSuffix(turnoverItem,
                       u' ' + closing::StockPeriod::caption(periods->value(1).toString()));
        menu.setSuffix(accountingItem,
                       u' ' + closing::StockPeriod::caption(periods->value(2).toString()));
    });
    shell.menuRules.push_back([&context](shell::MainMenu &menu, int, int) {
        menu.setEnabled(recalculationItem,
                        menu.isEnabled(recalculationItem)
                            && context.connection.scalar(u"SELECT JeUcoSkl FROM Param"_s).toBool());
    });
}

} // namespace stock
