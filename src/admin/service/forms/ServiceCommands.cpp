/*
 * Puts five service procedures behind named commands: two consistency repairs, the machine state
 * refresh, the listing or shrinking of oversized photos and the replacement of document paths.
 * registerServiceCommands() binds each to its command name. Work that writes first passes
 * mayRepair() and then runs inside repair(), which gives it a progress strip, Esc and one undoable
 * run. Findings collect in a shared listing, which most of the commands show at the end.
 */
#include "admin/service/forms/ServiceCommands.h"

#include "admin/service/DocumentPathReplace.h"
#include "admin/service/KindConsistency.h"
#include "admin/service/MachineStateRefresh.h"
#include "admin/service/PhotoShrink.h"
#include "admin/service/RecordConsistency.h"
#include "admin/service/ServiceAccess.h"
#include "admin/service/ServiceRun.h"
#include "admin/service/forms/TfrmNahraditCestu.h"
#include "admin/service/forms/TfrmZmenaRozliseni.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/modules/rep/MachineClassificationImport.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/services/BusyScope.h"
#include "core/services/xlsx/XlsxLimits.h"
#include "shell/Shell.h"
#include "ui/forms/EscapeWatch.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QFileInfo>
#include <QLocale>

#include <memory>

using namespace Qt::StringLiterals;

namespace admin::service {

namespace {

// The installations whose machine state refresh keeps Bool01 by the
// responsible persons, and which classify their machines from the workbook.
const QString responsiblePersonsSetting = u"MachineStateRefresh/ResponsiblePersonsInstallation"_s;
const QString classificationSetting = u"MachineStateRefresh/ClassificationInstallation"_s;

// Carries tr() with the translation context TfrmMain, so the free functions here find their texts
// under that name; another name in the macro would lose the translations.
class CommandText
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)
};

core::modules::TDM &mainModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The shared log window; a listing of its own where the program has none.
core::log::VypisLog &listingOf(core::AppContext &context)
{
    // Static, so that a repair and the later showListing() meet in the same listing when the
    // program supplies none.
    static core::log::VypisLog fallback;
    core::log::VypisLog *listing = ui::forms::dataModules(context).context().listing;
    return listing ? *listing : fallback;
}

void showListing(core::AppContext &context)
{
    core::log::VypisLog &listing = listingOf(context);
    if (!listing.isEmpty())
        listing.showModal();
}

void refreshMachines(core::AppContext &context)
{
    // A closed dataset is left closed; an open one is reread so that it shows what a repair wrote
    // to the database.
    core::data::TableDataset &machines = mainModule(context).fftStroje;
    if (machines.isActive())
        machines.refresh();
}

// A repair that writes: an administrator's, after the service warning, and
// never while a transaction runs.
bool mayRepair(shell::Shell &shell, core::AppContext &context, const QString &odkud)
{
    // The role and the running transaction are tested first; the service gate is asked last, once
    // nothing else stands in the way.
    if (!ServiceAccess::mayChangeData(context.connection, mainModule(context).loggedUserRole())) {
        context.prompt.warning(CommandText::tr("Opravné procedury smí spouštět jen správce."));
        return false;
    }
    if (core::db::SaveScope::refusesRunning(context.connection, context.prompt))
        return false;
    return shell.gates.ServisniProcedura(odkud);
}

// The run with the busy cursor and the main window's progress strip; Esc
// stops it. The work is undone whole on any failure, which is told; false
// then.
bool repair(shell::Shell &shell, core::AppContext &context,
            const std::function<void(RunProgress)> &work)
{
    const core::services::BusyScope busy(ui::forms::dataModules(context).context().busy);
    shell.progress.setPosition(0);
    shell.progress.ProgressPanelShow();
    // Runs on each way out, so a failed or stopped run does not leave the progress strip standing.
    const auto hide = qScopeGuard([&shell] { shell.progress.ProgressPanelHide(); });
    ui::forms::EscapeWatch escape;
    // The callbacks refer to shell and to the local escape, so work must not keep a copy of
    // progress past this call.
    RunProgress progress;
    progress.step = [&shell](const QString &label) { shell.progress.setLevel(label); };
    progress.fill = [&shell](int percent) { shell.progress.setPosition(percent); };
    progress.stopRequested = [&escape] { return escape.poll(); };
    try {
        // An exception leaving work is what marks the run as failed, so work has to throw, not
        // just return, when its changes must not stay.
        runUndoable(context.connection, listingOf(context), [&] { work(progress); });
        return true;
    } catch (const RunStopped &) {
        context.prompt.warning(CommandText::tr("Přerušeno, změny byly vráceny zpět."));
    } catch (const std::exception &error) {
        context.prompt.error(QString::fromUtf8(error.what()));
    }
    // Reached only after a failure; after success the caller shows the listing itself, behind its
    // own message.
    showListing(context);
    return false;
}

// The user first passes mayRepair() and then confirms; a no at either point ends the command
// before the repair starts.
void kindConsistency(shell::Shell &shell, core::AppContext &context, const QString &item)
{
    if (!mayRepair(shell, context, item)
        || !context.prompt.confirm(CommandText::tr("Chcete opravdu provést?")))
        return;
    const bool done = repair(shell, context, [&](RunProgress progress) {
        KindConsistency(context.connection, listingOf(context), std::move(progress)).run();
    });
    if (!done)
        return;
    context.prompt.message(CommandText::tr("Hotovo"));
    showListing(context);
    refreshMachines(context);
}

// Takes the same course as kindConsistency(), but does not reread the machines dataset.
void recordConsistency(shell::Shell &shell, core::AppContext &context, const QString &item)
{
    if (!mayRepair(shell, context, item)
        || !context.prompt.confirm(CommandText::tr("Chcete opravdu provést?")))
        return;
    const bool done = repair(shell, context, [&](RunProgress progress) {
        RecordConsistency(context.connection, listingOf(context), std::move(progress)).run();
    });
    if (!done)
        return;
    context.prompt.message(CommandText::tr("Hotovo"));
    showListing(context);
}

// Refreshes the machine state and, in an installation that classifies, imports the classification
// workbook within the same undoable run. The rules are settled beforehand; the counts and the
// import's problem leave the work through locals captured by reference.
void machineStateRefresh(shell::Shell &shell, core::AppContext &context, const QString &item)
{
    if (!mayRepair(shell, context, item))
        return;
    core::modules::TDM &main = mainModule(context);
    auto &diag = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
    MachineStateRefresh::Rules rules;
    rules.machineRight = diag.isInstallation(diag.installations().machineRightWhenFlagsClear);
    rules.responsiblePersons =
        core::modules::tdm2::installationRule(main, responsiblePersonsSetting);
    const bool classifies = core::modules::tdm2::installationRule(main, classificationSetting);
    const QString workbook =
        context.baseFolder + core::modules::rep::MachineClassificationImport::fileName;
    // Only a warning: the state refresh still runs, just without the import, and both counts stay
    // 0.
    if (classifies && !QFileInfo::exists(workbook))
        context.prompt.warning(
            CommandText::tr("Klasifikace strojů nenaimportována, soubor nenalezen!") + u"\r\n"_s
            + workbook);

    // Started after the warning, so the time spent reading it is not counted.
    QElapsedTimer elapsed;
    elapsed.start();
    int classified = 0;
    int unclassified = 0;
    QString importProblem;
    const bool done = repair(shell, context, [&](RunProgress progress) {
        MachineStateRefresh refresh(context.connection, rules, progress);
        refresh.run();
        // Tested again, since the file may have come or gone while the warning was open.
        if (!classifies || !QFileInfo::exists(workbook))
            return;
        auto &rep = ui::forms::dataModules(context).get<core::modules::TDMrep>();
        // Emptied before the import, since each row found in it afterwards counts as classified;
        // rows of an earlier run would spoil the count.
        rep.memStroje.open();
        rep.memStroje.emptyTable();
        try {
            // An ImportError is caught inside the work; let out to repair(), it would undo the
            // state refresh as well. Another exception still does that.
            core::modules::rep::MachineClassificationImport::run(
                rep, workbook, core::services::XlsxLimits::read(context.registry));
        } catch (const core::modules::rep::ImportError &error) {
            // The import stops at its first problem; what it updated stays.
            importProblem = QString::fromUtf8(error.what());
        }
        // The numbers are copied out before memStroje is closed, because markUnclassified() needs
        // them afterwards.
        QStringList listed;
        for (rep.memStroje.first(); !rep.memStroje.eof(); rep.memStroje.next())
            listed.append(rep.memStroje[u"EvidCislo"_s].asString());
        rep.memStroje.close();
        classified = int(listed.size());
        unclassified = refresh.markUnclassified(listed);
    });
    // Comes before the test of done, so the dataset is reread after an undone run too.
    refreshMachines(context);
    if (!done)
        return;
    if (!importProblem.isEmpty())
        context.prompt.warning(importProblem);
    if (classifies) {
        context.prompt.message(
            CommandText::tr("Strojů klasifikováno : ") + QString::number(classified) + u"\r\n"_s
            + CommandText::tr("Strojů Bez klasifikace : ") + QString::number(unclassified));
        return;
    }
    QLocale locale;
    // Up to 15 significant digits without grouping: 1534 ms gives 1.534 and 1234567 ms gives
    // 1234.567, with the locale's own decimal sign.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    context.prompt.message(u"Refresh OK ("_s
                           + locale.toString(double(elapsed.elapsed()) / 1000.0, 'g', 15)
                           + u" s)"_s);
}

// Lists the photos over a limit in kB or, if the user agrees, shrinks them. Only shrinking goes
// through mayRepair() and repair(); the plain listing asks for neither the role nor the service
// gate.
void oversizedPhotos(shell::Shell &shell, core::AppContext &context, QWidget *owner,
                     const QString &item)
{
    const auto limitText =
        context.prompt.input(CommandText::tr("Zadejte"), CommandText::tr("Limit v kB "), u"500"_s);
    if (!limitText)
        return;
    bool whole = false;
    const int limit = limitText->trimmed().toInt(&whole);
    // " 500 " passes after trimming; "500 kB" and "1.5" do not convert and are refused, as is a
    // negative number, while 0 is accepted.
    if (!whole || limit < 0) {
        context.prompt.warning(CommandText::tr("Limit musí být celé číslo kB."));
        return;
    }
    core::log::VypisLog &listing = listingOf(context);
    PhotoShrink photos(context.connection, listing);
    QList<PhotoShrink::Photo> found;
    {
        // The inner block ends the busy state before the question and the dialog open.
        const core::services::BusyScope busy(ui::forms::dataModules(context).context().busy);
        found = photos.oversized(limit);
    }
    double total = 0;
    bool shrunk = false;
    // Shrinking is offered only in Czech; in another language, with nothing found or after a no,
    // the command goes on to the plain list.
    if (!found.isEmpty() && context.texts.language() == core::Texts::Czech
        && context.prompt.confirm(
            CommandText::tr("Nadlimitních foto: %1. Chcete automaticky zmenšit velikost "
                            "nadlimitních foto?")
                .arg(found.size()))) {
        TfrmZmenaRozliseni resolution(owner);
        // Cancelling the dialog or failing mayRepair() ends the command without a list.
        if (resolution.exec() != QDialog::Accepted || !mayRepair(shell, context, item))
            return;
        shrunk = repair(shell, context, [&](RunProgress progress) {
            // A second PhotoShrink, because this one needs the progress callbacks; it shares the
            // listing with photos, which appends the total below.
            total = PhotoShrink(context.connection, listing, std::move(progress))
                        .shrink(found, resolution.box());
        });
        if (!shrunk)
            return;
    }
    // shrunk is false here only if no shrinking was tried, since a failed run has returned above.
    if (!shrunk)
        total = photos.list(found);
    if (listing.isEmpty()) {
        context.prompt.message(CommandText::tr("Vše OK"));
        return;
    }
    // The total goes in after the test for an empty listing, since it would itself fill the
    // listing.
    photos.appendTotal(total);
    listing.showModal();
    if (shrunk)
        refreshMachines(context);
}

void documentPaths(shell::Shell &shell, core::AppContext &context, QWidget *owner,
                   const QString &item)
{
    // The dialog object lives on through the run, as its two texts are read inside the work.
    TfrmNahraditCestu dialog(context.prompt, owner);
    if (dialog.exec() != QDialog::Accepted || !mayRepair(shell, context, item))
        return;
    int changed = 0;
    // This work takes no progress, so the strip stays at 0 and Esc is not polled.
    const bool done = repair(shell, context, [&](RunProgress) {
        changed = DocumentPathReplace(context.connection, listingOf(context))
                      .replace(dialog.findText(), dialog.replaceText());
    });
    if (!done)
        return;
    context.prompt.message(CommandText::tr("Hotovo!") + u"\n\r"_s
                           + CommandText::tr("Celkem nahrazen řetězec cesty k souboru u ")
                           + QString::number(changed) + CommandText::tr(" dokumentů"));
    showListing(context);
}

} // namespace

// The commands keep shell and context by reference, so both must last as long as a command can be
// run.
void registerServiceCommands(shell::Shell &shell, core::AppContext &context)
{
    // item is copied into the stored command, because the reference ends with this call; the same
    // name is then handed to the procedure and on to the service gate.
    const auto add = [&shell](const QString &item, auto run) {
        shell.screens.addCommand(item, [item, run] { run(item); });
    };
    add(u"Kontrolakonzistecedruhdreb1"_s,
        [&shell, &context](const QString &item) { kindConsistency(shell, context, item); });
    add(u"Kontrolakonzistenceprovedenchdreb1"_s,
        [&shell, &context](const QString &item) { recordConsistency(shell, context, item); });
    add(u"Refreshstavustroj1"_s,
        [&shell, &context](const QString &item) { machineStateRefresh(shell, context, item); });
    add(u"Vpisnadmrnchfotoustroj1"_s, [&shell, &context](const QString &item) {
        // Asked when the command runs, not at registration, so the dialogs belong to the window
        // active at that moment.
        oversizedPhotos(shell, context, QApplication::activeWindow(), item);
    });
    add(u"Nahraditcestukdokumentm1"_s, [&shell, &context](const QString &item) {
        documentPaths(shell, context, QApplication::activeWindow(), item);
    });
}

} // namespace admin::service
