#include "machines/forms/MachineRegisterScreen.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/forms/MachineCardScreens.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/nonstepped/RepairRows.h"
#include "machines/nonstepped/ReportRepairRow.h"
#include "machines/nonstepped/forms/RepairsTab.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// "pick:<n>" or "personal:<n>": a repair for report n written on the
// register's repair rows; true when its maintenance record was written.
bool writeReportRepair(shell::Shell &shell, core::AppContext &context,
                       const QPointer<TfrmStroje> &instance, const QString &argument)
{
    auto request = nonstepped::ReportRepairRow::Request::fromArgument(argument);
    if (!request)
        return false;
    request->planDay = shell.state.DatumPlanOpravy;
    core::data::DataModules &modules = ui::forms::dataModules(context);
    nonstepped::ReportRepairRow::Hooks hooks;
    hooks.openRegister = [&](bool shown) -> nonstepped::RepairRows * {
        const bool made = shown ? shell.screens.openMenuItem(u"Kartastroje1"_s)
                                : (instance || shell.screens.create(u"TfrmStroje"_s));
        return made && instance && instance->repairsTab() ? &instance->repairsTab()->rows()
                                                          : nullptr;
    };
    hooks.showRepairs = [&] {
        if (instance->tblStrojeHier().isActive())
            instance->LocateHier(
                modules.get<core::modules::TDM>().fftStroje[u"ID"_s].value().toLongLong());
        instance->showTab(MachineTabs::Repairs);
        if (!instance->isVisible())
            instance->repairsTab()->TabSheet22Show();
    };
    hooks.pickKind = [&] { instance->repairsTab()->grdOpravyEditButtonClick(u"IDstupneU"_s); };
    hooks.showPlan = [&] {
        shell.screens.openMenuItem(u"Kartastroje1"_s);
        instance->showTab(MachineTabs::Plan);
    };
    hooks.closeRegister = [&] { instance->close(); };
    bool written = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        written =
            nonstepped::ReportRepairRow(modules, context.prompt, std::move(hooks)).run(*request);
    });
    return written;
}

// "<machine>\t<kind>[\tosobni]": the toolbar's personal repair as a repair
// row of the kind on the machine's repairs tab, the register made without
// showing it, written as the tab's "Zapsat" writes it ("osobni": marked as
// the personal repair for the write-off and the entry); true when the row
// was handed to the write.
bool writePersonalRepair(shell::Shell &shell, core::AppContext &context,
                         const QPointer<TfrmStroje> &instance, const QString &argument)
{
    const QStringList parts = argument.split(u'\t');
    if (parts.size() < 2 || parts.size() > 3 || parts[0].isEmpty() || parts[1].isEmpty())
        return false;
    const bool marked = parts.value(2) == personalRepairMark;
    auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    bool written = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!instance && !shell.screens.create(u"TfrmStroje"_s))
            return;
        if (!instance || !instance->repairsTab())
            return;
        core::data::TableDataset &machines = dm.fftStroje;
        if (!machines.isActive())
            machines.open();
        if (!machines.locate(u"EvidCislo"_s, {parts[0]}, core::data::LocateOptions{true, false})) {
            context.prompt.message(TfrmStroje::tr("Stroj nenalezen!", "IDS_1245"),
                                   core::Prompt::Icon::None);
            return;
        }
        if (instance->tblStrojeHier().isActive())
            instance->LocateHier(machines[u"ID"_s].value().toLongLong());
        instance->showTab(MachineTabs::Repairs);
        nonstepped::RepairsTab &tab = *instance->repairsTab();
        tab.TabSheet22Show();
        core::data::TableDataset &repairs =
            ui::forms::dataModules(context).get<core::modules::TDM2>().fftStrojeProf;
        if (repairs.isEditing())
            repairs.post();
        repairs.append();
        const std::optional<QString> control = tab.rows().fillFromKind(parts[1]);
        if (!control) {
            repairs.cancel();
            return;
        }
        // A calendar kind planned for the plan view's chosen day starts there.
        if (*control == u"KAL"_s && shell.state.DatumPlanOpravy)
            repairs[u"PoslUdrzba"_s] = shell.state.DatumPlanOpravy->startOfDay();
        repairs.post();
        tab.rows().btnOpravaZapisClick(marked);
        written = true;
    });
    return written;
}

// "<report>\t<kind>": the report's planned prevention of that kind written
// off on the plan tab of the report's machine; true when the write-off ran.
bool writeReportPrevention(shell::Shell &shell, core::AppContext &context,
                           const QPointer<TfrmStroje> &instance, const QString &argument)
{
    const QStringList parts = argument.split(u'\t');
    bool number = false;
    const int report = parts.value(0).toInt(&number);
    if (parts.size() != 2 || !number || report <= 0)
        return false;
    auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    bool written = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        const QString machine =
            context.connection
                .scalar(u"SELECT EvidCislo FROM Hlaseni WHERE PorHlas = ?"_s, {report})
                .toString();
        if (!shell.screens.openMenuItem(u"Kartastroje1"_s) || !instance)
            return;
        core::data::TableDataset &machines = dm.fftStroje;
        if (!machines.isActive())
            machines.open();
        if (!machines.locate(u"EvidCislo"_s, {machine}, core::data::LocateOptions{true, false})) {
            context.prompt.message(TfrmStroje::tr("Stroj ") + u'"' + machine + u'"'
                                   + TfrmStroje::tr(" nenalezen!"));
            return;
        }
        if (instance->tblStrojeHier().isActive())
            instance->LocateHier(machines[u"ID"_s].value().toLongLong());
        instance->showTab(MachineTabs::Plan);
        core::data::TableDataset &plan = dm.fftPlanDetail;
        if (!plan.isActive())
            plan.open();
        if (!plan.locate(u"DruhUdrzby;PorHlas"_s, {parts[1], report}))
            return;
        CardPlan *rows = instance->plan();
        if (!rows)
            return;
        rows->writeOffCurrent(false);
        written = true;
    });
    return written;
}

// "<machine>\t<kind>\t<pc>": the plan row a job's work report or operation
// was planned as, written off on the register's plan tab; true when the
// maintenance entry ran.
bool writeJobRow(shell::Shell &shell, const QPointer<TfrmStroje> &instance, const QString &argument)
{
    if (!instance && !shell.screens.create(u"TfrmStroje"_s))
        return false;
    CardPlan *rows = instance ? instance->plan() : nullptr;
    return rows && rows->writeOffJobRow(argument);
}

// A row of the plan view written off through the plan tab's gate, the
// subtree view left first unless it holds the machine; true when the
// maintenance entry ran.
bool writePlanRow(shell::Shell &shell, const QPointer<TfrmStroje> &instance,
                  const QString &argument)
{
    if (!instance && !shell.screens.create(machineRegisterName))
        return false;
    CardPlan *rows = instance ? instance->plan() : nullptr;
    return rows && rows->writeOffPlanRow(argument);
}

} // namespace

void registerMachineRegister(shell::Shell &shell, core::AppContext &context)
{
    auto instance = std::make_shared<QPointer<TfrmStroje>>();
    core::Screen screen{machineRegisterName,
                        core::ScreenKind::EntityRegister,
                        u"Kartastroje1"_s,
                        [&shell, &context, instance](const core::ScreenCall &call) -> QWidget * {
                            auto *window = new TfrmStroje(context, shell, call.owner);
                            *instance = window;
                            return window;
                        },
                        {}};
    screen.mayOpen = [&shell](const core::ScreenCall &) {
        return !shell.planRecalculation.JeSpustenPrepocetPlanu();
    };
    shell.screens.add(std::move(screen));
    // The repair row of a failure report (the report register's and the
    // machine reports tab's "Zápis opravy z hlášení").
    shell.screens.add({u"TfrmStrojeOpravaZHlaseni"_s,
                       core::ScreenKind::Command,
                       {},
                       {},
                       [&shell, &context, instance](const QString &argument) {
                           return writeReportRepair(shell, context, *instance, argument);
                       }});
    // The failure report's planned prevention, written instead of a repair.
    shell.screens.add({u"TfrmStrojePrevenceZHlaseni"_s,
                       core::ScreenKind::Command,
                       {},
                       {},
                       [&shell, &context, instance](const QString &argument) {
                           return writeReportPrevention(shell, context, *instance, argument);
                       }});
    // The toolbar's personal repair on a picked machine.
    shell.screens.add({personalRepairName,
                       core::ScreenKind::Command,
                       {},
                       {},
                       [&shell, &context, instance](const QString &argument) {
                           return writePersonalRepair(shell, context, *instance, argument);
                       }});
    // The job register's "Zapsat údržbu" of a planned work report or operation.
    shell.screens.add({u"TfrmStrojeZapisZeZakazky"_s,
                       core::ScreenKind::Command,
                       {},
                       {},
                       [&shell, &context, instance](const QString &argument) {
                           return writeJobRow(shell, *instance, argument);
                       }});
    // The plan view's write-off of its row.
    shell.screens.add({machinePlanWriteOffName,
                       core::ScreenKind::Command,
                       {},
                       {},
                       [&shell, instance](const QString &argument) {
                           return writePlanRow(shell, *instance, argument);
                       }});
    // The plan view's "…" of a plan field, on the plan tab's row.
    shell.screens.add(
        {machinePlanFieldName, core::ScreenKind::Command, {}, {}, [instance](const QString &field) {
             const QPointer<TfrmStroje> &window = *instance;
             CardPlan *rows = window ? window->plan() : nullptr;
             if (!rows)
                 return false;
             rows->editField(field);
             return true;
         }});
    // The management overview's click on a bar of its machine chart: the
    // register opened without the user's entry filter, with the bar's filter.
    shell.screens.add({u"TfrmStrojeManazPrehled"_s,
                       core::ScreenKind::Command,
                       {},
                       {},
                       [&shell, instance](const QString &argument) {
                           if (!shell.screens.open(machineRegisterName) || !*instance)
                               return false;
                           (*instance)->ManazPrehledFiltr(argument);
                           return true;
                       }});
    registerMachineCardScreens(shell.screens, context);
}

} // namespace machines
