/*
 * Connects the menu's item names with the report prints. Registration stores a handler for each
 * item; when it runs, it looks up the program's printing, wraps it with the data modules into a
 * command context and hands that to the print class, with errors shown to the user. Some handlers
 * first prepare the shared filters or the print dialog. Rules run when a submenu opens decide
 * about two items' visibility, and three functions offer single prints to callers directly.
 */
#include "reporting/forms/ReportMenuCommands.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/CodeListPrints.h"
#include "reporting/reports/MachinePrints.h"
#include "reporting/reports/MaintenanceListPrints.h"
#include "reporting/reports/OrderSumPrint.h"
#include "reporting/reports/ReportCommandContext.h"
#include "reporting/reports/WorkStatisticsPrints.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

// Runs a command with the program's printing; nothing while the data modules
// are rebuilt.
void withPrints(core::AppContext &context, const std::function<void(ReportCommandContext &)> &run)
{
    ReportingServices *prints = printsOf(context);
    if (!prints)
        return;
    // The context is a local that lives until run returns, so a print may use it freely but must
    // not keep a reference to it.
    ReportCommandContext commands{ui::forms::dataModules(context),
                                  prints->frmTisky(),
                                  prints->frmParamTisk(),
                                  prints->templates(),
                                  prints->filterCaptions(),
                                  [prints](const PrintJob &job) { return prints->print(job); }};
    core::data::runShowingErrors(&context.prompt, [&] { run(commands); });
}

// The print dialog's maintenance route over the register's records under the
// user's record filter, as the open register offers it too.
void offerMaintenanceRoute(shell::Shell &shell, ReportCommandContext &prints)
{
    core::data::TableDataset &records = prints.modules.get<core::modules::TDM>().fftUdrzbyAll;
    // A list or handler already set, as by an open register, is kept; only the gaps are filled.
    // The handler holds the shell by reference, so the shell has to outlive the print dialog.
    if (!shell.filters.lists.udrzby)
        shell.filters.lists.udrzby = &records;
    if (!prints.frmParamTisk.OnFilterRecUdrzby)
        prints.frmParamTisk.OnFilterRecUdrzby = [&shell](const QString &text) {
            shell.filters.OnFilterRecUdrzby(text);
        };
    prints.frmParamTisk.registerDataset(u"DM.fftUdrzbyAll"_s, &records);
}

// A print before its register was ever opened: a restricted user's rights go
// onto the register's dataset as the register itself would put them. An open
// register's own filter holds them already.
enum class Register { Machines, Workers };

void rightsBeforeTheRegister(shell::Shell &shell, ReportCommandContext &prints, Register which)
{
    shell::RecordFilters &filters = shell.filters;
    const shell::UserFilterRights &user = filters.user();
    auto &dm = prints.modules.get<core::modules::TDM>();
    const bool machines = which == Register::Machines;
    // A reference to the pointer itself: assigning to it below changes the shell's list entry, not
    // a local copy.
    core::data::Dataset *&list = machines ? filters.lists.stroje : filters.lists.prac;
    core::data::TableDataset &rows = machines ? dm.fftStroje : dm.fftPracovnici;
    // Both the user's switch and a text are needed; a text of blanks alone does not restrict.
    const bool restricted = machines ? user.strojeRights && !user.Filtr.trimmed().isEmpty()
                                     : user.jeFiltrPrac && !user.FiltrPrac.trimmed().isEmpty();
    // An entry already set means that a register holds the rights itself, and an administrator has
    // no restriction.
    if (list || user.administrator || !restricted)
        return;
    if (!rows.isActive())
        rows.open();
    list = &rows;
    // The entry is set just for the filter call that follows. If it stayed, the check above would
    // take the register for open at the next print and skip the rights.
    const auto gone = qScopeGuard([&list] { list = nullptr; });
    if (machines)
        filters.OnFilterRecStroje({});
    else
        filters.OnFilterRecPrac({});
    // Switched on only if the handler has not done so, which spares setting a filter that is
    // already in force. The filter stays on the dataset after the print.
    if (!rows.isFiltered())
        rows.setFiltered(true);
}

} // namespace

void printWorkReport(core::AppContext &context, quint32 worker,
                     const std::optional<std::pair<QDate, QDate>> &days)
{
    // Worker and days go in by value; without days the optional is passed on empty and the print
    // decides about the period.
    withPrints(context, [worker, days](ReportCommandContext &prints) {
        WorkStatisticsPrints(prints).printWorkReport(worker, days);
    });
}

void printMaterialCatalogue(core::AppContext &context, core::data::Dataset &rows,
                            const QString &filter)
{
    // Capturing by reference is enough because withPrints runs the function before it returns.
    withPrints(context, [&rows, &filter](ReportCommandContext &prints) {
        QString &line = prints.captions.AktFiltrMatCis;
        // The caption is shared with other prints, so the guard copies the old text before the
        // next line overwrites it and puts it back even when the print throws.
        const auto lineBack = qScopeGuard([&line, held = line] { line = held; });
        line = filter;
        CodeListPrints(prints).printMaterialCatalogue(rows);
    });
}

void printWorkerCard(core::AppContext &context, quint32 worker)
{
    withPrints(context, [worker](ReportCommandContext &prints) {
        CodeListPrints(prints).printWorkerCard(worker);
    });
}

void registerReportCommands(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    // Registers a pair of items, one editing and one resetting a report's template. The report's
    // name is copied into both handlers, since they run long after registration.
    const auto templates = [&screens, &context](const QString &edit, const QString &reset,
                                                const QString &report) {
        screens.addCommand(edit, [&context, report] {
            withPrints(context, [&](ReportCommandContext &prints) {
                // The template belongs to the report's key, which is asked from the report at the
                // time of the click and not assumed to equal its name.
                prints.frmTisky.editTemplate(prints.frmTisky.report(report).key());
            });
        });
        screens.addCommand(reset, [&context, report] {
            withPrints(context, [&](ReportCommandContext &prints) {
                prints.frmTisky.resetTemplate(prints.frmTisky.report(report).key());
            });
        });
    };

    // "Údržby": the lists of performed maintenance.
    using List = MaintenanceListPrints::List;
    const std::pair<const char16_t *, List> maintenanceLists[] = {
        {u"Soupisprovedenchdrebjednodkov1", List::OneLine},
        {u"JenOpravy1", List::RepairsOnly},
        {u"standard1", List::DetailedStandard},
        {u"Soupisprovedenchdrebpodrobn3", List::Detailed},
        {u"Soupisprovedenchdrebpodrobn2", List::WithWorkers},
        {u"Sumdrebdlestroj2", List::PerMachine},
        {u"Sumdrebdlestrojakddreb2", List::PerMachineAndKind},
    };
    // The list is captured by value: the table is a local of this function and is gone when the
    // item is clicked.
    for (const auto &[item, list] : maintenanceLists)
        screens.addCommand(QString::fromUtf16(item), [&shell, &context, list] {
            withPrints(context, [&shell, list](ReportCommandContext &prints) {
                // Comes before the print so that the dialog already has the records and their
                // filter handler when the print needs them.
                offerMaintenanceRoute(shell, prints);
                MaintenanceListPrints(prints).print(list);
            });
        });
    // Template items exist for four of the seven lists. Each pair takes its report from reportOf,
    // so the items follow the print if its report changes.
    templates(u"Editacevlastnablony11"_s, u"Nastavitzptpvodnablonu12"_s,
              MaintenanceListPrints::reportOf(List::OneLine));
    templates(u"Editacevlastnablony2"_s, u"Nastavitzptpvodnablonu2"_s,
              MaintenanceListPrints::reportOf(List::Detailed));
    templates(u"Editacevlastnablony13"_s, u"Nastavitzptpvodnablonu14"_s,
              MaintenanceListPrints::reportOf(List::PerMachine));
    templates(u"Editacevlastnablony14"_s, u"Nastavitzptpvodnablonu15"_s,
              MaintenanceListPrints::reportOf(List::PerMachineAndKind));

    // "Statistika": work done in a period.
    using Statistic = WorkStatisticsPrints::Statistic;
    const std::pair<const char16_t *, Statistic> statistics[] = {
        {u"Statistikavyuitmaterilu1", Statistic::Material},
        {u"Vkonypracovnk3", Statistic::WorkerHours},
        {u"Vkonypracovnk1", Statistic::WorkerHoursSummary},
        {u"VykonyProfesiSumar", Statistic::ProfessionHours},
    };
    // These handlers go straight to the print: unlike the machine and worker lists, they put no
    // rights onto a register first.
    for (const auto &[item, statistic] : statistics)
        screens.addCommand(QString::fromUtf16(item), [&context, statistic] {
            withPrints(context, [statistic](ReportCommandContext &prints) {
                WorkStatisticsPrints(prints).print(statistic);
            });
        });
    templates(u"Editacevlastnablony22"_s, u"Nastavitzptpvodnablonu23"_s,
              WorkStatisticsPrints::reportOf(Statistic::WorkerHours));
    // "Stroje": the machine register's machines as filtered.
    using Machines = MachinePrints::Print;
    const std::pair<const char16_t *, Machines> machinePrints[] = {
        {u"Seznamstroj1", Machines::List},
        {u"KartaStroje2", Machines::Cards},
        {u"Seznamnstroj2", Machines::Tools},
        {u"Strojedlerizikapiporue1", Machines::ByRisk},
        {u"Poetdlustroje2", Machines::Parts},
        {u"Pouzestrojebezdlu1", Machines::PartsMissing},
        {u"Etikety2", Machines::Labels},
        {u"Protokolorevizielektrickchzazen2", Machines::Revision},
        {u"Seznamstrojfoto1", Machines::Photos},
        {u"Strojestupovitdrby1", Machines::SteppedLevels},
    };
    for (const auto &[item, print] : machinePrints)
        screens.addCommand(QString::fromUtf16(item), [&shell, &context, print] {
            withPrints(context, [&shell, print](ReportCommandContext &prints) {
                // Has to precede the print: without it a restricted user who never opened the
                // machine register would get every machine.
                rightsBeforeTheRegister(shell, prints, Register::Machines);
                MachinePrints(prints).print(print);
            });
        });
    templates(u"Editacevlastnablony18"_s, u"Nastavitzptpvodnablonu19"_s,
              MachinePrints::reportOf(Machines::List));
    templates(u"Editacevlastnablony6"_s, u"Nastavitzptpvodnablonu6"_s,
              MachinePrints::reportOf(Machines::Cards));
    templates(u"Editacevlastnablonypracovnhopkazu2"_s, u"Nastavitzptpvodnablonupracovnhopkazu2"_s,
              MachinePrints::reportOf(Machines::Tools));
    templates(u"Editacevlastnablony15"_s, u"Nastavitzptpvodnablonu16"_s,
              MachinePrints::reportOf(Machines::Labels));
    templates(u"EditaceRevizeElek"_s, u"ResetRevizeElek"_s,
              MachinePrints::reportOf(Machines::Revision));

    // Code lists: the maintenance kinds in brief, workers, professions, partners.
    using Codes = CodeListPrints::List;
    // One table for all code lists. The type narrows the maintenance kinds and is empty for the
    // others: "Stupovit1" and "Stupovit2" both pass "Stupnovita", the first to the brief list, the
    // second to the detailed one.
    const struct
    {
        const char16_t *item;
        Codes list;
        const char16_t *type;
    } codeLists[] = {
        {u"Vechny1", Codes::KindsBrief, u""},
        {u"Stupovit1", Codes::KindsBrief, u"Stupnovita"},
        {u"Nestupovit1", Codes::KindsBrief, u"Nestupnovita"},
        {u"Opravy1", Codes::KindsBrief, u"Oprava"},
        {u"Vechny2", Codes::KindsDetailed, u""},
        {u"Stupovit2", Codes::KindsDetailed, u"Stupnovita"},
        {u"Nestupovit2", Codes::KindsDetailed, u"Nestupnovita"},
        {u"Opravy2", Codes::KindsDetailed, u"Oprava"},
        {u"seznampraconvk1", Codes::Workers, u""},
        {u"Profese2", Codes::Professions, u""},
        {u"Seznampartner1", Codes::Partners, u""},
        {u"selnkmaterilu2", Codes::MaterialCatalogue, u""},
        {u"Vpispodlimitnchpoloekskladu1", Codes::BelowMinimum, u""},
        {u"Nkladovstediska1", Codes::CostCentres, u""},
        {u"Bodyodstvky1", Codes::ShutdownPoints, u""},
    };
    // List and type are copied into the handler, the type as a QString of its own, so nothing
    // points back into the local table.
    for (const auto &code : codeLists)
        screens.addCommand(
            QString::fromUtf16(code.item),
            [&shell, &context, list = code.list, type = QString::fromUtf16(code.type)] {
                // Capturing everything by reference holds here, as the inner function finishes
                // before the handler that owns list and type returns.
                withPrints(context, [&](ReportCommandContext &prints) {
                    // Of these lists the workers alone have a rights filter to put on before the
                    // print.
                    if (list == Codes::Workers)
                        rightsBeforeTheRegister(shell, prints, Register::Workers);
                    CodeListPrints(prints).print(list, type);
                });
            });
    templates(u"Editacevlastnablony8"_s, u"Nastavitzptpvodnablonu9"_s,
              CodeListPrints::reportOf(Codes::KindsBrief));
    templates(u"Editacevlastnablony9"_s, u"Nastavitzptpvodnablonu10"_s,
              CodeListPrints::reportOf(Codes::KindsDetailed));

    // "Objednávky": the approved prices per supplier in a period; the role's
    // orders right enables it (the main menu's role rights).
    screens.addCommand(u"SumObj"_s, [&context] {
        withPrints(context, [](ReportCommandContext &prints) { OrderSumPrint(prints).print(); });
    });

    // The professions' summary is offered in Czech only.
    shell.openingRules.push_back([&shell](shell::MainMenu &menu, const QString &submenu) {
        // Set both ways at each opening of the submenu, so the item follows a change of language
        // without a restart.
        if (submenu.compare(u"Statistika1"_s, Qt::CaseInsensitive) == 0)
            menu.setVisible(u"VykonyProfesiSumar"_s, shell.language.current() == czechLanguage);
    });
    // The installations this setting names hide "Údržby" from a role that
    // edits EWO analyses; once hidden it stays so for the run.
    shell.openingRules.push_back(
        [&context, hidden = false](shell::MainMenu &menu, const QString &submenu) mutable {
            if (submenu.compare(u"mniTisky"_s, Qt::CaseInsensitive) != 0)
                return;
            // A negative answer is not remembered: the rule is asked again at each opening until
            // it once holds. The role's rights are loaded only where the installation rule
            // applies, as && stops before them otherwise.
            if (!hidden) {
                auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
                hidden = core::modules::tdm2::installationRule(
                             dm, u"Prints/MaintenanceSubmenuHiddenInstallations"_s)
                    && core::login::RoleRights::load(context.connection, dm.loggedUserRole())
                           .right(u"EditEWO"_s);
            }
            // Only ever hides. The item is not made visible here, so another rule's decision to
            // hide it stands.
            if (hidden)
                menu.setVisible(u"drba2"_s, false);
        });
}

} // namespace reporting
