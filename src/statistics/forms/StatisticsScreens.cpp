/*
 * Fills the shell's screen registry with the statistics windows and print commands, tying each
 * entry to a menu item name. Window entries hold a factory that builds the screen for call.owner,
 * and command entries hold a function to run. These lambdas capture the shell and the context by
 * reference, so both must outlive the entries. The local helpers command, templates and chart
 * shorten the repeated forms, and a PlanFulfilmentService owned by the shell is created along the
 * way.
 */
#include "statistics/forms/StatisticsScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "reporting/forms/ReportingServices.h"
#include "statistics/forms/PeriodExportCommands.h"
#include "statistics/planfulfilment/PlanFulfilmentRun.h"
#include "shell/Shell.h"
#include "statistics/forms/PlanPrints.h"
#include "statistics/forms/RepairTypePrints.h"
#include "statistics/forms/TfrmGrafHlas.h"
#include "statistics/forms/TfrmGrafPomerOprav.h"
#include "statistics/forms/TfrmGrafPrac.h"
#include "statistics/forms/TfrmGrafSeriz.h"
#include "statistics/forms/TfrmGrafTavrin.h"
#include "statistics/forms/TfrmGrafyDispDoby.h"
#include "statistics/forms/TfrmGrafyKestra.h"
#include "statistics/forms/TfrmGrafyReDoby.h"
#include "statistics/forms/TfrmGrafyOstel.h"
#include "statistics/forms/TfrmGrafyPlneniPlanu.h"
#include "statistics/forms/TfrmMTBF.h"
#include "statistics/forms/TfrmMTBFnapln.h"
#include "statistics/forms/TfrmSumProstoje.h"
#include "statistics/forms/TfrmManazPrehled.h"
#include "statistics/forms/TfrmTopTen.h"

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

// Lends the plan-fulfilment run to the areas below for as long as the shell
// lives.
class PlanFulfilmentService : public QObject
{
public:
    PlanFulfilmentService(core::AppContext &context, QObject *parent)
        : QObject(parent)
        , m_context(context)
        , m_run(context.connection, context.clock)
    {
        // The services get the address of a member, registered under the PlanFulfilment type, so
        // the pointer is good only while this object lives. The destructor withdraws it for that
        // reason.
        m_context.services.set<machines::mtbf::PlanFulfilment>(&m_run);
    }
    ~PlanFulfilmentService() override
    {
        // Withdraws its own run alone: if another one has been registered for the type since, that
        // one stays in place.
        if (m_context.services.get<machines::mtbf::PlanFulfilment>() == &m_run)
            m_context.services.set<machines::mtbf::PlanFulfilment>(nullptr);
    }

private:
    core::AppContext &m_context;
    planfulfilment::PlanFulfilmentRun m_run;
};

} // namespace

// Meant to run once per shell. Each call creates another PlanFulfilmentService under the shell,
// and the later one takes over the registered pointer.
void registerStatisticsScreens(shell::Shell &shell, core::AppContext &context)
{
    registerPeriodExportCommands(shell, context);
    // Entries are filled by position: name, kind, menu item, window factory, command function and,
    // where given, a test whether the screen may open. The window entries leave the command empty,
    // and the command entries below leave the factory empty.
    shell.screens.add({u"TfrmMTBF"_s,
                       core::ScreenKind::Dialog,
                       u"MTBF1"_s,
                       [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmMTBF(context, shell, call.owner);
                       },
                       {}});
    shell.screens.add({u"TfrmGrafyOstel"_s,
                       core::ScreenKind::Dialog,
                       u"GrafyOstel1"_s,
                       [&context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmGrafyOstel(context, call.owner);
                       },
                       {}});
    shell.screens.add({u"TfrmSumProstoje"_s,
                       core::ScreenKind::Dialog,
                       u"Srovnvacprostoje1"_s,
                       [&context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmSumProstoje(context, call.owner);
                       },
                       {}});
    shell.screens.add({u"TfrmGrafyPlneniPlanu"_s,
                       core::ScreenKind::Dialog,
                       u"Grafyplnnplnu1"_s,
                       [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmGrafyPlneniPlanu(context, shell, call.owner);
                       },
                       {}});
    // TfrmGrafHlas switches off deletion on close in its opened(), so this window is hidden when
    // closed and keeps its state for the next showing.
    shell.screens.add({u"TfrmGrafHlas"_s,
                       core::ScreenKind::EntityRegister,
                       u"TdennmsnpehledHlen1"_s,
                       [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmGrafHlas(context, shell, call.owner);
                       },
                       {}});
    // "Tisky/grafy" > "Plán": the plan fulfilment and critical parts prints
    // with their layouts.
    const auto command = [&shell](const QString &name, const QString &item,
                                  std::function<void()> run) {
        // run is copied into the entry because the parameter ends with this call. The entry
        // answers true whatever run did, so giving up a print is reported in the same way as
        // finishing it.
        shell.screens.add({name, core::ScreenKind::Command, item, {}, [run](const QString &) {
                               run();
                               return true;
                           }});
    };
    // Returns the action instead of performing it, so nothing is edited or reset during
    // registration. key and edit are copied, as the action outlives this call.
    const auto templates = [&context](const QString &key, bool edit) {
        return [&context, key, edit] {
            if (reporting::ReportingServices *prints = reporting::printsOf(context)) {
                // planReport and partsReport are called for their effect, and the reference they
                // return is not used: the built-in layout has to be registered under the key
                // before editTemplate or resetTemplate is given that key. Any key other than
                // planKey takes the parts branch, so a further layout would need a branch of its
                // own.
                if (key == PlanPrints::planKey)
                    PlanPrints::planReport(*prints);
                else
                    PlanPrints::partsReport(*prints);
                if (edit)
                    prints->frmTisky().editTemplate(key);
                else
                    prints->frmTisky().resetTemplate(key);
            }
        };
    };
    // PlanPrints holds nothing but the two references, so a temporary made anew for each print
    // carries no state from one run to the next.
    command(u"PrintPlanPlneni"_s, u"Procentoplnnplnu2"_s,
            [&context, &shell] { PlanPrints(context, shell).printPlanFulfilment(); });
    command(u"EditPlanPlneni"_s, u"ablona1"_s, templates(PlanPrints::planKey, true));
    command(u"ResetPlanPlneni"_s, u"Nastavitzptpvodnablonu7"_s,
            templates(PlanPrints::planKey, false));
    command(u"PrintKritDily"_s, u"Plndrbakritickchnhradnchdl2"_s,
            [&context, &shell] { PlanPrints(context, shell).printCriticalParts(); });
    command(u"EditKritDily"_s, u"Editacevlastnablony7"_s, templates(PlanPrints::partsKey, true));
    command(u"ResetKritDily"_s, u"Nastavitzptpvodnablonu8"_s,
            templates(PlanPrints::partsKey, false));
    // "Tisky/grafy" > "Údržby" > "Statistika údržeb dle Typu opravy".
    struct RepairTypeItem
    {
        const char *report;
        const char *print;
        const char *edit;
        const char *reset;
    };
    // The columns after the report are the menu items for printing, editing and resetting, and a
    // null leaves that command out. The first row yields PrintrTypOpr1 on yp11, EditrTypOpr1 on
    // Editacevlastnablony16 and ResetrTypOpr1 on Nastavitzptpvodnablonu17, whereas rTypOpr3 yields
    // PrintrTypOpr3 alone.
    static const RepairTypeItem repairTypeItems[] = {
        {"rTypOpr1", "yp11", "Editacevlastnablony16", "Nastavitzptpvodnablonu17"},
        {"rTypOpr1Stroj", "StrojTyp12", "Editacevlastnablony17", "Nastavitzptpvodnablonu18"},
        {"rTypOpr2", "yp21", "EditaceTypOpr2", "ResetTypOpr2"},
        {"rTypOpr2Stroj", "StrojTyp22", "EditaceStrojTyp2", "ResetStrojTyp2"},
        {"rTypOpr3Stroj", "StrojTyp31", nullptr, nullptr},
        {"rTypOpr3", "yp31", nullptr, nullptr},
        {"rTypOpr4", "yp41", nullptr, nullptr},
        {"rTypOpr5", "yp51", nullptr, nullptr},
        {"rTypOpr6", "yp61", nullptr, nullptr},
    };
    for (const RepairTypeItem &item : repairTypeItems) {
        // One QString serves both as the suffix of the command names and as the argument of the
        // actions. Each lambda takes its own copy, since this local ends with the loop pass.
        const QString report = QString::fromLatin1(item.report);
        command(u"Print"_s + report, QString::fromLatin1(item.print),
                [&context, report] { RepairTypePrints(context).print(report); });
        if (item.edit)
            command(u"Edit"_s + report, QString::fromLatin1(item.edit),
                    [&context, report] { RepairTypePrints(context).editTemplate(report); });
        if (item.reset)
            command(u"Reset"_s + report, QString::fromLatin1(item.reset),
                    [&context, report] { RepairTypePrints(context).resetTemplate(report); });
    }
    // The machine register's weekly overview counts each machine's plan
    // fulfilment through the same run, one machine at a time.
    new PlanFulfilmentService(context, &shell);
    shell.screens.add({u"TfrmMTBFnapln"_s,
                       core::ScreenKind::Dialog,
                       u"NaplnnidispasuMTBF1"_s,
                       [&context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmMTBFnapln(context, call.owner);
                       },
                       {}});
    shell.screens.add({u"TfrmGrafPomerOprav"_s,
                       core::ScreenKind::Dialog,
                       u"Pomroprav1"_s,
                       [&context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmGrafPomerOprav(context, call.owner);
                       },
                       {}});
    // Both worker items open the same screen.
    for (const QString &item : {u"Statistikypracovnkadrby1"_s, u"Statistikypracovnkadrby2"_s})
        shell.screens.add(
            {item == u"Statistikypracovnkadrby1" ? u"TfrmGrafPrac"_s : u"TfrmGrafPracGraf"_s,
             core::ScreenKind::Dialog,
             item,
             [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                 // The two entries differ in name and menu item alone; the constructor is not told
                 // which of them was used.
                 return new TfrmGrafPrac(context, shell, call.owner);
             },
             {}});
    // This entry also fills the last position, the opening test. mayOpen is called without an
    // object, so the answer can be had from the context before a window exists.
    shell.screens.add(
        {u"TfrmGrafSeriz"_s,
         core::ScreenKind::Dialog,
         u"Statistikaprceseizova1"_s,
         [&context](const core::ScreenCall &call) -> QWidget * {
             return new TfrmGrafSeriz(context, call.owner);
         },
         {},
         [&context](const core::ScreenCall &) { return TfrmGrafSeriz::mayOpen(context); }});
    // The comparison, available-time, reaction-time and PM/CM/CI charts.
    const auto chart = [&shell, &context](const QString &name, const QString &item,
                                          std::function<QWidget *(QWidget *)> make) {
        // make receives just the owner out of the ScreenCall, which is enough for these charts. It
        // is copied into the entry because the parameter does not outlive the call to chart.
        shell.screens.add({name,
                           core::ScreenKind::Dialog,
                           item,
                           [make](const core::ScreenCall &call) { return make(call.owner); },
                           {}});
    };
    chart(u"TfrmGrafyKestra"_s, u"GrafyKestra1"_s,
          [&context](QWidget *owner) { return new TfrmGrafyKestra(context, owner); });
    chart(u"TfrmGrafyDispDoby"_s, u"Grafyvyuitdisponibilndoby1"_s,
          [&context](QWidget *owner) { return new TfrmGrafyDispDoby(context, owner); });
    chart(u"TfrmGrafyReDoby"_s, u"GrafyreakndobyOstel1"_s,
          [&context](QWidget *owner) { return new TfrmGrafyReDoby(context, owner); });
    chart(u"TfrmGrafTavrin"_s, u"GrafTAVRIN1"_s,
          [&context](QWidget *owner) { return new TfrmGrafTavrin(context, owner); });
    // Added directly and not through chart, because chart fixes the kind to Dialog and this screen
    // is an EntityRegister.
    shell.screens.add({u"TfrmManazPrehled"_s,
                       core::ScreenKind::EntityRegister,
                       u"ManazerskyPrehled"_s,
                       [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmManazPrehled(context, shell, call.owner);
                       },
                       {}});
    shell.screens.add({u"TfrmTopTen"_s,
                       core::ScreenKind::EntityRegister,
                       u"TopTen1"_s,
                       [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmTopTen(context, shell, call.owner);
                       },
                       {}});
}

} // namespace statistics
