#include "jobs/forms/JobScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/app/Prompt.h"
#include "jobs/JobFromOrderStart.h"
#include "jobs/JobFromReportStart.h"
#include "jobs/SeriesChoice.h"
#include "jobs/WritableJobs.h"
#include "jobs/forms/JobCodeLists.h"
#include "jobs/forms/TfrmEvidZakMat.h"
#include "jobs/forms/TfrmEvidZakOp.h"
#include "jobs/forms/TfrmEvidZakR.h"
#include "jobs/forms/TfrmEvidZakVykr.h"
#include "jobs/forms/TfrmEvidZakVyk.h"
#include "jobs/forms/TfrmRadyZak.h"
#include "jobs/forms/TfrmTypyZak.h"
#include "jobs/forms/TfrmVyberRadyZak.h"
#include "jobs/forms/TfrmVzorecCisZak.h"
#include "jobs/forms/TfrmZakVyberMat.h"
#include "jobs/forms/TfrmZakVyberPP.h"
#include "jobs/forms/TfrmZakazky.h"
#include "jobs/registers/RefreshedPlans.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// The menu's way into the jobs: the headers read again, then a series taken
// (at once when the user has exactly one), else nothing opens.
bool chooseSeries(core::AppContext &context, const core::ScreenRegistry &screens)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto &dm = modules.get<core::modules::TDMzak>();
    auto &main = modules.get<core::modules::TDM>();
    bool single = false;
    bool taken = false;
    if (!core::data::runShowingErrors(&context.prompt, [&] {
            dm.fftZakH.isActive() ? dm.fftZakH.refresh() : dm.fftZakH.open();
            SeriesChoice choice(dm, context.shellValues, context.prompt, main.loggedUserCode(),
                                main.loggedUserReadOnly());
            choice.open();
            single = choice.series().recordCount() == 1;
            if (single)
                taken = choice.take();
        }))
        return false;
    return single ? taken : screens.open(u"TfrmVyberRadyZak"_s);
}

} // namespace

void registerJobScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    shell::ProgressPanel &progress = shell.progress;
    // The norms screen's copy mode, asked for by the job register.
    auto normCopy = std::make_shared<forms::NormCopy>();
    // A job for a failure report waiting for the register the command opens.
    auto pending = std::make_shared<std::unique_ptr<JobFromReportStart>>();
    // The quick entry window a command puts beside the register it opens.
    auto besides = std::make_shared<std::function<QWidget *(forms::TfrmZakazky &)>>();
    // Modal and made for each opening; from the menu the series is chosen first.
    screens.add(
        {u"TfrmZakazky"_s,
         core::ScreenKind::Picker,
         u"Zakzky2"_s,
         [&context, &screens, &progress, normCopy, pending, besides](const core::ScreenCall &call) {
             static core::services::DesktopServicesOpener opener;
             auto *window = new forms::TfrmZakazky(context, screens, *normCopy, opener, &progress,
                                                   call.fromMenu, call.owner);
             if (*besides && !call.fromMenu)
                 window->showBeside((*besides)(*window));
             if (*pending && !call.fromMenu)
                 window->startFromFailureReport(std::move(*pending));
             else if (!call.fromMenu)
                 window->standOnJob(call.argument);
             return window;
         },
         {},
         [&context, &screens](const core::ScreenCall &call) {
             return !call.fromMenu || chooseSeries(context, screens);
         }});
    // A job for a failure report (its PorHlas as the argument) in the user's
    // series for jobs from reports; the report's command has checked the
    // right, the series right and that no job is linked yet. The register
    // opens on the new job.
    screens.add({u"TfrmZakazkyZHlaseni"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&context, &screens, pending](const QString &argument) {
                     bool number = false;
                     const qint64 report = argument.toLongLong(&number);
                     if (!number || report <= 0)
                         return false;
                     auto start = std::make_unique<JobFromReportStart>(
                         ui::forms::dataModules(context).get<core::modules::TDMzak>(), report);
                     bool taken = false;
                     core::data::runShowingErrors(&context.prompt,
                                                  [&] { taken = start->takeSeries(); });
                     if (!taken)
                         return false;
                     *pending = std::move(start);
                     const bool shown = screens.open(u"TfrmZakazky"_s);
                     pending->reset();
                     return shown;
                 }});
    // The job of a finally approved order (its PCisObj as the argument),
    // where the installation links orders to jobs: stored at once, then the
    // register shown on it. Nothing without a job series of the user's; a
    // job numbered as the order already is named instead. A failure to store
    // reaches the caller.
    screens.add({u"TfrmZakazkyZObjednavky"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&context, &screens](const QString &argument) {
                     if (argument.trimmed().isEmpty())
                         return false;
                     JobFromOrderStart start(
                         ui::forms::dataModules(context).get<core::modules::TDMzak>(), argument);
                     if (!start.takeSeries())
                         return false;
                     if (const QString linked = start.linkedJob(); !linked.isEmpty()) {
                         context.prompt.warning(JobFromOrderStart::linkedText(linked));
                         return false;
                     }
                     start.create();
                     return screens.open(u"TfrmZakazky"_s);
                 }});
    // "Opis pracovních výkazů" and "Opis materiálu podsestavy": every job the
    // user may see, the register on the last one with the quick entry beside.
    const auto transcribe = [&context, &screens, besides](auto make) {
        core::modules::TDMzak &dm = ui::forms::dataModules(context).get<core::modules::TDMzak>();
        context.shellValues.FiltrZakH.clear();
        if (!core::data::runShowingErrors(&context.prompt, [&dm] {
                makeJobsWritable(dm);
                dm.fftZakH.setFiltered(false);
                dm.fftZakH.setFilterText({});
            }))
            return;
        *besides = make;
        screens.open(u"TfrmZakazky"_s);
        *besides = {};
    };
    screens.addCommand(u"Opispracovnchvkaz1"_s, [&context, &screens, transcribe] {
        transcribe([&context, &screens](forms::TfrmZakazky &jobs) -> QWidget * {
            return new forms::TfrmZakVyberPP(context, screens, &jobs);
        });
    });
    screens.addCommand(u"Opismaterilupodsestavy1"_s, [&context, &screens, transcribe] {
        transcribe([&context, &screens](forms::TfrmZakazky &jobs) -> QWidget * {
            return new forms::TfrmZakVyberMat(context, screens, &jobs);
        });
    });
    screens.add({u"TfrmRadyZak"_s,
                 core::ScreenKind::CodeList,
                 u"adyzakzek1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new forms::TfrmRadyZak(context, screens, call.owner);
                 },
                 {}});
    // From the menu the norms are edited; a screen opening them chooses one,
    // the list standing on the norm it hands over.
    screens.add({u"TfrmTypyZak"_s,
                 core::ScreenKind::CodeList,
                 u"selnktypyzakzek1"_s,
                 [&context, &screens, normCopy](const core::ScreenCall &call) {
                     auto *norms = new forms::TfrmTypyZak(context, screens, call.owner);
                     norms->setOpenedFromMenu(call.fromMenu);
                     if (std::exchange(normCopy->requested, false))
                         norms->setCopyMode(*normCopy);
                     if (!call.fromMenu)
                         norms->positionOn(call.argument.isEmpty() ? QVariant()
                                                                   : QVariant(call.argument));
                     return norms;
                 },
                 {}});
    forms::registerJobCodeLists(screens, context);
    // An opener hands over the filter the list opens with (its lamp lit); the
    // openings share what their refreshes brought up to date.
    auto refreshed = std::make_shared<RefreshedPlans>();
    screens.add({u"TfrmEvidZakOp"_s,
                 core::ScreenKind::Picker,
                 u"Evidenceoperac1"_s,
                 [&context, &screens, &progress, refreshed](const core::ScreenCall &call) {
                     return new forms::TfrmEvidZakOp(context, screens, &progress, *refreshed,
                                                     call.argument, call.owner);
                 },
                 {}});
    screens.add({u"TfrmEvidZakVyk"_s,
                 core::ScreenKind::Picker,
                 u"Evidencevkaz1"_s,
                 [&context, &screens, &progress](const core::ScreenCall &call) {
                     return new forms::TfrmEvidZakVyk(context, screens, &progress, call.owner);
                 },
                 {}});
    screens.add({u"TfrmEvidZakR"_s,
                 core::ScreenKind::Picker,
                 u"Evidencepodsestavdkzakzek1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new forms::TfrmEvidZakR(context, screens, call.owner);
                 },
                 {}});
    screens.add({u"TfrmEvidZakMat"_s,
                 core::ScreenKind::Picker,
                 u"Evidencematerilupodsestav1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new forms::TfrmEvidZakMat(context, screens, call.owner);
                 },
                 {}});
    screens.add({u"TfrmEvidZakVykr"_s,
                 core::ScreenKind::Dialog,
                 u"Evidencevkres1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new forms::TfrmEvidZakVykr(context, screens, call.owner);
                 },
                 {}});
    screens.add({u"TfrmVyberRadyZak"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new forms::TfrmVyberRadyZak(context, call.owner);
                 },
                 {}});
    screens.add({u"TfrmVzorecCisZak"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new forms::TfrmVzorecCisZak(context, call.owner);
                 },
                 {}});
}

} // namespace jobs
