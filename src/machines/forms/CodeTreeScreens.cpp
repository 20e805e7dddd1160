/*
 * Fills the shell's screen registry with one entry per tree, list or picker, each with a factory
 * that runs when the screen is opened. The factories fetch their datasets from the data modules at
 * that moment, and the register trees get their root before the form is built. Pickers hand their
 * choice back through answerOnOk, which is given a function that gathers the answer. Shell and
 * context are captured by reference, so both must outlive the registered entries.
 */
#include "machines/forms/CodeTreeScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/requests/PartPickerRequest.h"
#include "core/requests/ToolPickerRequest.h"
#include "machines/forms/CodeTreePanel.h"
#include "machines/forms/MachineListPrint.h"
#include "machines/forms/ModuleCodeLists.h"
#include "machines/forms/TfrmBO.h"
#include "machines/forms/TfrmModuly.h"
#include "machines/forms/TfrmNS.h"
#include "machines/forms/TfrmSkMod.h"
#include "machines/forms/TfrmUmisteni.h"
#include "machines/forms/TfrmPripojNastroje.h"
#include "machines/forms/TfrmVyberDily.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/CodeListScreen.h"
#include "ui/forms/PickerAnswer.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Looks the module up on each call; keep no reference across a rebuilding of the data modules.
core::modules::TDM &dm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The machine card of a listed machine, for a user with the machine
// register's right; a machine outside the register's filter is not found.
TfrmCodeTree::Services treeServices(shell::Shell &shell, core::AppContext &context)
{
    // The services are filled in steps, and what the user has no right to stays unset. The log and
    // the print function are there for everyone.
    TfrmCodeTree::Services services;
    services.log = dm(context).context().listing;
    // Captures the context, not the print services, and looks them up when the user prints.
    // Without print services the call does nothing.
    services.print = [&context](const QString &caption, const QList<QStringList> &rows) {
        // The print services are made again with the data modules.
        if (reporting::ReportingServices *printing = reporting::printsOf(context))
            MachineListPrint(*printing).print(caption, rows);
    };
    // Returns with openMachine empty, so a form has to test it before calling.
    if (!shell.itemEnabled(u"mniStroje"_s))
        return services;
    services.openMachine = [&shell, &context](const QString &number) {
        // The number is not passed to the card: the shared machine dataset is moved to the record
        // first, and the screen is then opened by name alone. Opening before locating would leave
        // the card on whatever machine was current.
        core::data::TableDataset &machines = dm(context).fftStroje;
        if (!machines.isActive())
            machines.open();
        if (!machines.locate(u"EvidCislo"_s, {number})) {
            context.prompt.warning(QCoreApplication::translate(
                "machines::TfrmCodeTree",
                "Na strojích je aplikován filtr. Tento stroj je mimo filtr."));
            return;
        }
        // Reached only when locate found the machine, so the card is not opened on a wrong record.
        shell.screens.open(u"TfrmStroje"_s);
    };
    return services;
}

// The flat cost-centre picker: codes by level, as the accounting lists them.
const ui::forms::CodeListDialog::Definition TfrmVyberNS{
    "TfrmVyberNS",
    QT_TRANSLATE_NOOP("TfrmVyberNS", "Výběr Nákladového střediska"),
    u"Kod"_s,
    {{u"Kod"_s, QT_TRANSLATE_NOOP("TfrmVyberNS", "Kód"), 10},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmVyberNS", "Název"), 40}},
};

// Translated on the first call and not at program start, when no translator could be installed
// yet. The text then stays the same for the life of the program, even if the language changes.
const QString &rootName()
{
    static const QString name = QCoreApplication::translate("TfrmMain", "Podnik");
    return name;
}

} // namespace

void registerCodeTreeScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    using core::data::DataModules;
    screens.add({u"TfrmSkMod"_s,
                 core::ScreenKind::CodeList,
                 u"Skupinymodul1"_s,
                 [&context](const core::ScreenCall &call) {
                     // The same form serves the menu and other callers; setOpenedFromMenu tells it
                     // which of the two opened it.
                     auto *groups = new TfrmSkMod(dm(context).nxSkMod, context.prompt, call.owner);
                     groups->setOpenedFromMenu(call.fromMenu);
                     return groups;
                 },
                 {}});
    // The selector returns "auto &" on purpose: plain auto would try to return the dataset by
    // value, while the list has to work on the module's own one.
    screens.add(ui::forms::codeListScreen(
        TfrmRizikaUkony, {}, context,
        [](DataModules & m) -> auto & { return m.get<core::modules::TDM2>().nxRizikaUkony; }));
    screens.add(ui::forms::codeListScreen(
        TfrmCisTypMod1, {}, context,
        [](DataModules & m) -> auto & { return m.get<core::modules::TDM2>().nxCisTypMod1; }));
    screens.add({u"TfrmModuly"_s,
                 core::ScreenKind::CodeList,
                 u"Moduly2"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     // This tree draws on three data modules: TDM and TDM2 go in whole, from
                     // TDMLookUp only the one lookup dataset.
                     core::data::DataModules &modules = ui::forms::dataModules(context);
                     auto *tree =
                         new TfrmModuly(dm(context), modules.get<core::modules::TDM2>(),
                                        {shell.screens, context.shellValues,
                                         modules.get<core::modules::TDMLookUp>().nxCisSklUmistLU},
                                        context.prompt, call.fromMenu, call.owner);
                     // A caller's argument names the group to narrow the tree to. From the menu
                     // there is no such group, and the tree stays unrestricted.
                     if (!call.fromMenu)
                         tree->restrictToGroup(call.argument);
                     return tree;
                 },
                 {}});
    // The purchasing screens open it for one machine (the argument) or all;
    // a caller giving ticked gets the selected parts on OK.
    screens.add({u"TfrmVyberDily"_s,
                 core::ScreenKind::Picker,
                 {},
                 [&context](const core::ScreenCall &call) {
                     using core::requests::PartPickerRequest;
                     // The argument is decoded by the request type that callers share, so its text
                     // format is known in one place only.
                     auto *picker =
                         new TfrmVyberDily(context.connection, context.prompt,
                                           PartPickerRequest::fromArgument(call.argument).machine,
                                           call.fromMenu, call.owner);
                     // The function holds a plain pointer to the picker, so it may run only while
                     // the picker exists. The parts are gathered when it is called, not when the
                     // screen opens.
                     ui::forms::answerOnOk(*picker, call.ticked, [picker] {
                         std::vector<PartPickerRequest::Part> parts;
                         // The number is turned into text, but the name is passed on as the
                         // variant it was, and toList decides how it is written.
                         for (const QVariantMap &part : picker->chosenParts())
                             parts.push_back(
                                 {part.value(u"EvidCislo"_s).toString(), part.value(u"Nazev"_s)});
                         return PartPickerRequest::toList(parts);
                     });
                     return picker;
                 },
                 {}});
    // The tools attached to one machine (the argument), read only; a caller
    // giving ticked gets the current tool's number and name on OK.
    screens.add({u"TfrmPripojNastroje"_s,
                 core::ScreenKind::Picker,
                 {},
                 [&context](const core::ScreenCall &call) {
                     using core::requests::ToolPickerRequest;
                     auto *picker = new TfrmPripojNastroje(
                         context.connection, ToolPickerRequest::fromArgument(call.argument).machine,
                         context.prompt, {}, call.owner);
                     ui::forms::answerOnOk(*picker, call.ticked, [picker] {
                         const core::data::TableDataset &tools = picker->tools();
                         // With no tools there is no current record to read from, so the answer is
                         // an empty list and not a pair of blank texts.
                         if (tools.isEmpty())
                             return QStringList();
                         return ToolPickerRequest::Answer{tools[u"EvidCislo"_s].asString(),
                                                          tools[u"Nazev"_s].asString()}
                             .toList();
                     });
                     return picker;
                 },
                 {}});
    screens.add({u"TfrmBO"_s,
                 core::ScreenKind::EntityRegister,
                 u"mniBodyOdst"_s,
                 [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                     // The root is ensured before the form reads the points. CodeTreePanel adds
                     // nodes only beside or below a current one, so a tree needs its root to grow
                     // from. The CodeTree here is a temporary that works on the shared dataset.
                     core::data::TableDataset &points = dm(context).fftBodyOdstavky;
                     codetrees::CodeTree(points, codetrees::TreeTable::shutdownPoints())
                         .ensureRoot(rootName());
                     return new TfrmBO(points, context.prompt, treeServices(shell, context),
                                       call.owner);
                 },
                 {}});
    screens.add({u"TfrmNS"_s,
                 core::ScreenKind::EntityRegister,
                 u"mniNaklStred"_s,
                 [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                     // As with the shutdown points, the root comes first. This form is given the
                     // whole context in place of the prompt alone.
                     core::data::TableDataset &centres = dm(context).fftNaklStrediska;
                     codetrees::CodeTree(centres, codetrees::TreeTable::costCentres())
                         .ensureRoot(rootName());
                     return new TfrmNS(context, centres, treeServices(shell, context), call.owner);
                 },
                 {}});
    // Reads fftNaklStrediskaAll, not the fftNaklStrediska that the tree screen works on; the two
    // must not be swapped.
    screens.add(ui::forms::codeListScreen(
        TfrmVyberNS, {}, context,
        [](DataModules & m) -> auto & { return m.get<core::modules::TDM>().fftNaklStrediskaAll; }));
    screens.add(
        {u"TfrmUmisteni"_s,
         core::ScreenKind::EntityRegister,
         u"mniUmisteni"_s,
         [&shell, &context](const core::ScreenCall &call) -> QWidget * {
             core::data::TableDataset &locations = dm(context).fftUmisteni;
             codetrees::CodeTree(locations, codetrees::TreeTable::locations())
                 .ensureRoot(rootName());
             // The form gets a function instead of the shell: it gives a name, and the gate is
             // asked afresh at each call.
             return new TfrmUmisteni(
                 locations, context.prompt, treeServices(shell, context),
                 [&shell](const QString &name) { return shell.gates.ServisniProcedura(name); },
                 call.owner);
         },
         {}});
}

} // namespace machines
