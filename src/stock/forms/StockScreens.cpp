/*
 * Registers the stock area's screens and menu commands with the shell, and holds the checks that
 * run before a document entry may open. A registration names a screen and gives a factory for its
 * window and, for some, a check that can refuse the opening. A check and its factory do not call
 * each other: the check leaves its result in the shared store list's current row, in a value both
 * lambdas hold by shared_ptr, or in the context's ShellValues, and the factory reads it from
 * there. So the check has to run first, and nothing may move the shared store list in between. The
 * document checks also lift the user's read-only state, which the matching factory ties to the
 * life of its form.
 */
#include "stock/forms/StockScreens.h"

#include "stock/StockEntry.h"
#include "stock/forms/ExchangeCommands.h"
#include "stock/forms/EntryReadOnly.h"
#include "stock/forms/PersonalOperations.h"
#include "stock/StockMenuState.h"
#include "stock/DocumentStorno.h"
#include "stock/forms/RequisitionWindow.h"
#include "stock/forms/StockTakingScreens.h"
#include "stock/forms/StornoForm.h"
#include "stock/forms/TfrmCisDimenze.h"
#include "stock/forms/TfrmCisMat.h"
#include "stock/forms/TfrmSAPvydejka.h"
#include "stock/forms/TfmImports.h"
#include "stock/forms/TfrmSAP.h"
#include "stock/cardtabs/forms/TfrmEvidVyuzSklad.h"
#include "stock/forms/TfrmCisSklUmist.h"
#include "stock/forms/TfrmCisSklad.h"
#include "stock/forms/TfrmCisSkupMat.h"
#include "stock/forms/TfrmDruhyPoh.h"
#include "stock/forms/TfrmKategorie.h"
#include "stock/forms/TfrmPrevodka.h"
#include "stock/forms/TfrmPrijemka.h"
#include "stock/forms/TfrmEvidPohybu.h"
#include "stock/forms/TfrmEvidPolozek.h"
#include "stock/forms/TfrmSkupUmist.h"
#include "stock/forms/TfrmStavNaSkladech.h"
#include "stock/forms/TfrmVyberArtGrp.h"
#include "stock/forms/TfrmUzaverka.h"
#include "stock/forms/TfrmVydejka.h"
#include "stock/forms/TfrmVyberDrP.h"
#include "stock/forms/TfrmVyberSklad.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/requests/CodePickerRequest.h"
#include "core/requests/StorePickerRequest.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/CodeListScreen.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/PickerAnswer.h"
#include "ui/forms/TickMarks.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QBoxLayout>
#include <QSqlQuery>

#include <optional>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// The area's code lists that need no form class of their own: each is its
// column table here and its registration line below.
const ui::forms::CodeListDialog::Definition TfrmCisMJ{
    "TfrmCisMJ",
    QT_TRANSLATE_NOOP("TfrmCisMJ", "Číselník MJ"),
    u"MJ"_s,
    {{u"MJ"_s, QT_TRANSLATE_NOOP("TfrmCisMJ", "MJ"), 10}},
};

// QT_TRANSLATE_NOOP only marks a text for the translation files and leaves it untranslated here.
// These definitions are built before main() runs, when no translator is installed yet, so a real
// translation at this point would stay in the source language. The last member sets the grid's
// options; the other code lists here leave it out and take the default.
const ui::forms::CodeListDialog::Definition TfrmCisDPH{
    "TfrmCisDPH",
    QT_TRANSLATE_NOOP("TfrmCisDPH", "Číselník sazeb DPH"),
    u"DPH"_s,
    {{u"DPH"_s, QT_TRANSLATE_NOOP("TfrmCisDPH", "DPH"), 8},
     {u"Popis"_s, QT_TRANSLATE_NOOP("TfrmCisDPH", "Popis"), 40}},
    // The grid as the order types have it.
    ui::forms::TSMDBGrid::eoStandardPopup | ui::forms::TSMDBGrid::eoBLOBEditor
        | ui::forms::TSMDBGrid::eoTitleWordWrap,
};

// The first column passes a null caption where the other columns of these lists give a text, so
// whatever reads a column's caption has to accept null.
const ui::forms::CodeListDialog::Definition TfrmCisDruhyMat{
    "TfrmCisDruhyMat",
    QT_TRANSLATE_NOOP("TfrmCisDruhyMat", "Číselník druhů materiálu"),
    u"Druh"_s,
    {{u"Druh"_s, nullptr, 6}, {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisDruhyMat", "Název"), 40}},
};

// The store of a document entry, left as the current row of the store list;
// false when none was chosen.
bool chooseStore(shell::Shell &shell, core::AppContext &context, StockEntry &entry,
                 StockEntry::Stores &stores)
{
    // The store list belongs to the data module and its cursor is shared. That cursor is how the
    // result gets out: mayOpenIssue and mayOpenStorno read "Cislo" from the current row after a
    // true return, so a step that moves the list in between would change the store.
    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    core::data::TableDataset &list = stock.fftCisSklad;
    // The dataset stays open between uses, so it is refreshed when it is already active; otherwise
    // a store added since the last opening would be missing from the codes gathered below.
    if (!list.isActive())
        list.open();
    else
        list.refresh();
    for (list.first(); !list.eof(); list.next())
        stores.codes.append(list[u"Cislo"_s].asString());
    // The user's own-store flag and transfer store go into the entry's Stores. A user without a
    // UisParam row keeps the defaults of the struct. The transfer store is trimmed, so a value of
    // blanks counts as empty.
    QSqlQuery user = context.connection.exec(
        u"SELECT OsSklad, SkladKamPrevod FROM UisParam WHERE KodUIS = ?"_s,
        {ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode()});
    if (user.next()) {
        stores.ownStore = user.value(0).toBool();
        stores.transferStore = user.value(1).toString().trimmed();
    }
    // Here a running plan recalculation is only noted, and StockEntry decides what it means;
    // chooseTransferStores, which does not use Stores, refuses by itself.
    stores.planRecalculationRunning = shell.planRecalculation.JeSpustenPrepocetPlanu();
    QString chosen;
    // Handed to VyberSklad as the way to ask the user. It starts the picker on the first row,
    // because the walk above left the list at its end, and reads the answer from the row the
    // picker leaves current. The test for an empty list covers a picker confirmed with no store in
    // it, where there is no code to read. It captures by reference, so it must not be kept beyond
    // this call.
    const auto pick = [&shell, &list](QString &store) {
        list.first();
        if (!shell.screens.open(u"TfrmVyberSklad"_s) || list.isEmpty())
            return false;
        store = list[u"Cislo"_s].asString();
        return true;
    };
    if (entry.VyberSklad(stores, pick, chosen) != StockEntry::OneStore)
        return false;
    // VyberSklad gives back a code, not a row. Unless pick ran, the list still stands at its end
    // after the walk, so the row has to be located for the callers that read it. A code that is
    // not in the list makes the whole choice fail.
    return list.locate(u"Cislo"_s, {chosen});
}

// "Výdej": no stock-taking or closing running, a store the user may issue
// from; a read-only user may write while the form is open.
bool mayOpenIssue(shell::Shell &shell, core::AppContext &context, const StockServices &services)
{
    // Starts as false and is set only by the last step, so an early return, or an error that
    // runShowingErrors catches and shows, refuses the opening.
    bool allowed = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        StockEntry entry(context.connection, context.prompt);
        StockEntry::Stores stores;
        if (!entry.mayEnterDocuments() || !chooseStore(shell, context, entry, stores))
            return;
        auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
        // The stores argument has to be the one chooseStore has filled, since it carries the
        // user's own-store settings; calling this first would test against the defaults.
        allowed = entry.mayIssueFrom(stock.fftCisSklad[u"Cislo"_s].asString(), stores);
    });
    // Lifted only once the opening is certain. The counterpart is restoreWith(form) in the
    // screen's factory, and after a refusal no form exists to restore the state. Both places build
    // a temporary EntryReadOnly from the same services, so the state to put back cannot live in
    // that object.
    if (allowed)
        EntryReadOnly(services).lift();
    return allowed;
}

// "Příjem": no stock-taking or closing running, a store chosen; a read-only
// user may write while the form is open.
// With UisParam.MonoPrijemka the receipt takes one material group, chosen
// first; it holds while the receipt form exists.
bool chooseReceiptGroup(core::AppContext &context)
{
    // The flag is cleared before anything can return, so the group of an earlier receipt does not
    // carry over. The result says whether the opening may go on, not whether a group was chosen: a
    // user without the setting, or without a UisParam row, gets true with the flag still false,
    // and only a dismissed picker gives false.
    core::ShellValues &values = context.shellValues;
    values.JePrijemkaSkupina = false;
    auto &main = ui::forms::dataModules(context).get<core::modules::TDM>();
    if (!context.connection
             .scalar(u"SELECT MonoPrijemka FROM UisParam WHERE KodUIS = ?"_s,
                     {main.loggedUserCode()})
             .toBool())
        return true;
    // The check is not given the call's owner, so the dialog takes the active window as its parent
    // and is modal over it.
    TfrmVyberArtGrp picker(context, QApplication::activeWindow());
    if (picker.exec() != QDialog::Accepted)
        return false;
    // PrijemkaSkupina counts only while JePrijemkaSkupina is true. The places that end a receipt
    // reset the flag and leave the old group text standing, so a reader has to test the flag
    // first.
    values.PrijemkaSkupina = picker.group();
    values.JePrijemkaSkupina = true;
    return true;
}

// The steps run from left to right and stop at the first refusal: the user is not asked for a
// group when documents may not be entered, nor for a store after dismissing the group picker.
// Unlike an issue, a receipt has no further test of the chosen store.
bool mayOpenReceipt(shell::Shell &shell, core::AppContext &context, const StockServices &services)
{
    bool allowed = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        StockEntry entry(context.connection, context.prompt);
        StockEntry::Stores stores;
        allowed = entry.mayEnterDocuments() && chooseReceiptGroup(context)
            && chooseStore(shell, context, entry, stores);
    });
    // The group is chosen before the store, so a user can pick a group and then dismiss the store
    // picker. No receipt form comes to exist then, and its destroyed handler, which normally
    // clears the flag, never runs, so it is cleared here.
    if (!allowed)
        context.shellValues.JePrijemkaSkupina = false;
    if (allowed)
        EntryReadOnly(services).lift();
    return allowed;
}

// VyberSkladyPrevodu: the target store, then the source (left as the current
// row of the store list); the same store twice is refused.
bool chooseTransferStores(shell::Shell &shell, core::AppContext &context, QString &target)
{
    // Tested before the first picker opens, so that the user does not choose two stores for a
    // transfer that cannot be entered.
    if (shell.planRecalculation.JeSpustenPrepocetPlanu())
        return false;
    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    core::data::TableDataset &list = stock.fftCisSklad;
    list.isActive() ? list.refresh() : list.open();
    list.first();
    // The caption travels as the screen's argument, which the factory of "TfrmVyberSklad" turns
    // into a StorePickerRequest. It is the user's only sign of which of the two stores is being
    // asked for, as the same picker opens twice.
    if (!shell.screens.open(u"TfrmVyberSklad"_s,
                            QCoreApplication::translate("stock::TfrmMain",
                                                        "Výběr skladu KAM se převádí", "IDS_296"))
        || list.isEmpty())
        return false;
    // The code has to be copied out now, because the second picker moves the same cursor. With
    // "02" picked as the target and then "01" as the source, target holds "02" and the list ends
    // on the row of "01". Swapping the two questions would exchange source and target.
    target = list[u"Cislo"_s].asString();
    list.first();
    if (!shell.screens.open(u"TfrmVyberSklad"_s,
                            QCoreApplication::translate("stock::TfrmMain",
                                                        "Výběr skladu ODKUD se převádí", "IDS_297"))
        || list.isEmpty())
        return false;
    // By now target is already written, so on this refusal, as on a dismissed second picker, it
    // holds a store that must not be used. Its content counts only after a true return.
    if (list[u"Cislo"_s].asString() == target) {
        context.prompt.warning(
            QCoreApplication::translate("stock::TfrmMain",
                                        "Sklady ODKUD a KAM se má vydávat jsou shodné!", "IDS_298")
            + u"\n\r"_s
            + QCoreApplication::translate("stock::TfrmMain", "Vyberte jiné sklady pro převod.",
                                          "IDS_299"));
        return false;
    }
    return true;
}

// Gathers no StockEntry::Stores, so the user's own-store and transfer-store settings take no part
// in this check. The two stores leave by different ways: the target through the parameter, the
// source as the current row of the shared store list.
bool mayOpenTransfer(shell::Shell &shell, core::AppContext &context, const StockServices &services,
                     QString &target)
{
    bool allowed = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        allowed = StockEntry(context.connection, context.prompt).mayEnterDocuments()
            && chooseTransferStores(shell, context, target);
    });
    if (allowed)
        EntryReadOnly(services).lift();
    return allowed;
}

// The storno entries: no stock-taking or closing running, a store chosen,
// then VyberDokladStorna, the document of the kind to cancel.
bool mayOpenStorno(shell::Shell &shell, core::AppContext &context, const StockServices &services,
                   const QString &zn, qint64 &chosen)
{
    bool allowed = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        StockEntry entry(context.connection, context.prompt);
        StockEntry::Stores stores;
        if (!entry.mayEnterDocuments() || !chooseStore(shell, context, entry, stores))
            return;
        auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
        const QString store = stock.fftCisSklad[u"Cislo"_s].asString();
        // Asks first whether there is anything to cancel, so that a store without candidates gives
        // a message instead of an empty register. The values are bound by position: the kind of
        // document first, then the store.
        QSqlQuery candidates =
            context.connection.exec(DocumentStorno::candidatesSql(), {zn, store});
        if (!candidates.next()) {
            context.prompt.message(QCoreApplication::translate(
                "stock::TfrmMain", "Na tomto skladu nejsou žádné položky pro stornování!",
                "IDS_305"));
            return;
        }
        // One row was enough to know. Finishing the query tells the driver that no more rows will
        // be fetched and frees its result before the register below runs its own queries while
        // this object is still alive.
        candidates.finish();
        // The register of the store's documents of the kind, OK taking the head.
        TfrmEvidPohybu picker(context, shell,
                              registers::DocumentRegisterOpening::stornoChoice(zn, store),
                              QApplication::activeWindow());
        // The picker reports its choice through the shared head dataset: the row current when it
        // closes is the document to cancel. Accepting an empty register is treated as a refusal,
        // as there is no row to read.
        if (picker.exec() != QDialog::Accepted || stock.fftSklDokH.isEmpty())
            return;
        chosen = stock.fftSklDokH[u"CDokl"_s].value().toLongLong();
        allowed = true;
    });
    if (allowed)
        EntryReadOnly(services).lift();
    return allowed;
}

// A value in a filter text: quoted, its quotes doubled.
QString filterValue(const QString &value)
{
    // The filter text would end at a quote inside the value, so O'B becomes 'O''B'. The value is
    // copied first because replace() changes the string it is called on.
    return u"'"_s + QString(value).replace(u"'"_s, u"''"_s) + u"'"_s;
}

// What the stock menu's "Stavy na místních skladech" shows: one store or
// all, per store or per location.
struct LevelView
{
    // Must be tested before store is used: a dismissed picker leaves store empty as well, and an
    // empty store by itself means all stores.
    bool chosen = false;
    // Decides in levelView which dataset is filtered and which of the two list forms is built over
    // it.
    bool locations = false;
    QString store; // empty: all stores
};

// The store picker as a request asks, standing on the first store.
TfrmVyberSklad *storePicker(core::AppContext &context,
                            const core::requests::StorePickerRequest &request, QWidget *owner)
{
    // Neither opens nor refreshes the store list; levelStorePicker, chooseStore and
    // chooseTransferStores do that before they get here. An empty caption keeps the picker's own
    // title, and the request's locations flag has an effect only together with allChoices.
    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    auto *picker = new TfrmVyberSklad(stock, context.prompt, owner);
    if (!request.caption.isEmpty())
        picker->setWindowTitle(request.caption);
    if (request.allChoices)
        picker->showAllChoices(request.locations);
    picker->positionOn({});
    return picker;
}

// What the store picker's closing chose; one store is the shared list's current.
core::requests::StorePickerRequest::Answer storeAnswer(int result,
                                                       const core::data::Dataset &stores)
{
    using Choice = core::requests::StorePickerRequest::Choice;
    // Turns the current row into an answer, and an empty list into the default answer, which
    // callers take as nothing chosen. The return type is written out because it cannot be deduced
    // from the empty braces.
    const auto one = [&stores](Choice choice) -> core::requests::StorePickerRequest::Answer {
        if (stores.isEmpty())
            return {};
        return {choice, stores[u"Cislo"_s].asString()};
    };
    // The picker closes with result codes of its own besides Accepted, and they tell which button
    // was used. With the list on store "02", Accepted gives OneStore with "02", while AllStores
    // gives an empty code and does not look at the row, so it works on an empty list too. Rejected
    // falls to the default and gives no choice.
    switch (result) {
    case QDialog::Accepted: return one(Choice::OneStore);
    case TfrmVyberSklad::AllStores: return {Choice::AllStores, {}};
    case TfrmVyberSklad::OneStoreLocations: return one(Choice::OneStoreLocations);
    case TfrmVyberSklad::AllStoresLocations: return {Choice::AllStoresLocations, {}};
    default: return {};
    }
}

// VyberSkladAll: the store picker with "všechny" and, when locations are
// tracked, the two location choices; its answer goes into the view.
QWidget *levelStorePicker(core::AppContext &context, std::shared_ptr<LevelView> view,
                          QWidget *owner)
{
    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    core::data::TableDataset &list = stock.fftCisSklad;
    list.isActive() ? list.refresh() : list.open();
    list.first();
    core::requests::StorePickerRequest request;
    request.allChoices = true;
    // Read from the database at each opening, so a change of this setting shows the next time the
    // picker opens.
    request.locations = context.connection.scalar(u"SELECT SledSkladLokace FROM Param"_s).toBool();
    auto *picker = storePicker(context, request, owner);
    // The registry shows this window, so the answer is taken from its finished signal and not from
    // exec(). That signal comes on a dismissal too, which sets chosen to false and empties store.
    // The lambda holds the view by shared_ptr, so the view lives at least as long as the
    // connection, which ends with the picker.
    QObject::connect(picker, &QDialog::finished, picker, [&list, view](int result) {
        using Choice = core::requests::StorePickerRequest::Choice;
        const auto answer = storeAnswer(result, list);
        view->chosen = answer.choice != Choice::None;
        view->locations = answer.choice == Choice::OneStoreLocations
            || answer.choice == Choice::AllStoresLocations;
        view->store = answer.store;
    });
    return picker;
}

// The view of the stock menu over the shared dataset, filtered to the
// active rows of the chosen store or of all stores.
QWidget *levelView(core::AppContext &context, core::ScreenRegistry &screens, const LevelView &view,
                   QWidget *owner)
{
    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    core::data::TableDataset &levels =
        view.locations ? stock.nxSkladStavUmistAll : stock.fftSkladStavAll;
    // The dataset is shared and may still carry the filter of an earlier opening, so filtering
    // goes off while the text is replaced and comes on again with the complete new one.
    levels.setFiltered(false);
    // The spelling of the condition and of the operator goes with the dataset. For store "02" the
    // text is (CisSklad ='02') and (JeNeaktivni=false) per store, and (CisSklad ='02') AND
    // (JeNeaktivni=False) per location. For all stores the condition on activity stands alone.
    const QString active = view.locations ? u"JeNeaktivni=False"_s : u"JeNeaktivni=false"_s;
    levels.setFilterText(view.store.isEmpty() ? active
                                              : u"(CisSklad ="_s + filterValue(view.store)
                                 + (view.locations ? u") AND ("_s : u") and ("_s) + active
                                 + u")"_s);
    levels.setFiltered(true);
    // The cast gives the conditional operator a common type, since pointers to two sibling classes
    // do not convert to each other.
    StockLevelList *list = view.locations
        ? static_cast<StockLevelList *>(new TfrmStavNaSkladechLokace(context, screens, true, owner))
        : new TfrmStavNaSkladech(context, screens, true, owner);
    if (view.store.isEmpty())
        list->setTitle(QCoreApplication::translate("stock::TfrmMain", "Všechny sklady", "IDS_207"));
    return list;
}

// The stock lines as a picker over the rows its opener filtered, captioned
// by the argument when it holds a text; a caller giving ticked ticks rows
// and gets the ticked materials on OK.
QWidget *levelPicker(core::AppContext &context, core::ScreenRegistry &screens,
                     const core::ScreenCall &call)
{
    auto *list = new TfrmStavNaSkladech(context, screens, false, call.owner);
    if (!call.argument.isEmpty())
        list->setTitle(call.argument);
    // A null ticked means that the opener does not want materials back; the list then stays
    // without tick boxes, and the opener has to read its choice some other way.
    if (call.ticked) {
        QWidget *page = list->page(StockLevelList::listTab);
        list->list()->setTickable(true);
        // Index 0 puts the tick bar above what the page already holds. A page whose layout is not
        // a box layout gets no bar, but its rows can still be ticked.
        if (auto *box = qobject_cast<QBoxLayout *>(page->layout()))
            box->insertLayout(0, ui::forms::tickMarks(list->list(), page, u"Label"_s));
        // The lambda reads the ticks when it is called, not now, so it returns what the user has
        // ticked by the time of OK. It holds the bare list pointer, which is the very window whose
        // OK it answers.
        ui::forms::answerOnOk(*list, call.ticked,
                              [list] { return list->list()->tickedValues(u"KodMat"_s); });
    }
    return list;
}

} // namespace

// Runs once to fill the registry; the lambdas run later, at each opening. They hold shell and
// context by reference, so both must outlive the registry, and services by copy, which shares the
// connectors and keeps them alive. A screen registered with an empty third member has no menu item
// and is opened by name from code.
void registerStockScreens(shell::Shell &shell, core::AppContext &context, StockServices services)
{
    using core::data::DataModules;
    core::ScreenRegistry &screens = shell.screens;
    // The defaults have to be filled in before the first registration, because each lambda copies
    // services as it is at that moment. The factories dereference the connectors without a test,
    // so neither may be null from here on.
    if (!services.sap)
        services.sap = std::make_shared<sap::UnavailableSapRfc>(context.prompt);
    if (!services.abra)
        services.abra = std::make_shared<erp::UnavailableAbraClient>();
    if (!services.checkDocuments)
        services.checkDocuments = [&shell] {
            shell.screens.openMenuItem(u"Kontrolakonzistenceskladovchdoklad1"_s);
        };

    // The last argument fetches the dataset from its data module when it is called. The return
    // type has to be a reference, since a lambda's plain deduced type would be a copy of the
    // dataset. The VAT rates below come from a different module than the units.
    screens.add(ui::forms::codeListScreen(
        TfrmCisMJ, u"selnkMJ1"_s, context,
        [](DataModules & m) -> auto & { return m.get<core::modules::TDMsklad>().nxCisMJ; }));
    screens.add(ui::forms::codeListScreen(
        TfrmCisDPH, u"DPH1"_s, context,
        [](DataModules & m) -> auto & { return m.get<core::modules::TDMdiag>().nxCisDPH; }));

    // The closing files; a screen's argument names a document whose split rows it shows.
    screens.add({u"TfrmUzaverka"_s,
                 core::ScreenKind::EntityRegister,
                 u"Evidenceuzvrkovchsoubor1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     auto *files = new TfrmUzaverka(context, shell.screens, call.owner);
                     // An empty or non-numeric argument converts to 0, so an opening without a
                     // document shows the register as it is, while "42" shows the split rows of
                     // document 42.
                     if (const qint64 number = call.argument.toLongLong(); number > 0)
                         files->showDocument(number);
                     return files;
                 },
                 {}});
    // From the menu (and the toolbar's "Sklad") the catalogue; from a screen a
    // picker standing on the material the argument names.
    screens.add({u"TfrmCisMat"_s,
                 core::ScreenKind::Picker,
                 u"CisMat1"_s,
                 [&context, &shell, services](const core::ScreenCall &call) {
                     // The read-only state is asked for at each opening and not at registration,
                     // so a catalogue opened while a document entry has it lifted sees the state
                     // of that moment.
                     auto *card = new TfrmCisMat(context, shell, call.fromMenu,
                                                 EntryReadOnly(services).userReadOnly(),
                                                 *services.sap, call.owner);
                     card->standOn(call.argument);
                     return card;
                 },
                 {}});
    // The management overview's click on a bar of its stock chart: the
    // catalogue's list with the bar's materials, modal.
    screens.add({u"TfrmCisMatManazPrehled"_s,
                 core::ScreenKind::Picker,
                 {},
                 [&context, &shell, services](const core::ScreenCall &call) {
                     auto *card = new TfrmCisMat(context, shell, false,
                                                 EntryReadOnly(services).userReadOnly(),
                                                 *services.sap, call.owner);
                     card->showTab(TfrmCisMat::listTab);
                     card->filter()->applyText(call.argument);
                     return card;
                 },
                 {}});
    // The accounting ERP system's imports: the argument names the page and
    // the focused button ("pick", "refresh", "firms").
    screens.add({u"TfmImports"_s,
                 core::ScreenKind::Dialog,
                 u"ABRAhromadnimporty1"_s,
                 [&context, services](const core::ScreenCall &call) {
                     auto *imports = new TfmImports(context, *services.abra, call.owner);
                     imports->openOn(call.argument);
                     return imports;
                 },
                 {}});
    screens.add({u"TfrmSAP"_s,
                 core::ScreenKind::Dialog,
                 u"SAPimporty1"_s,
                 [&context, services](const core::ScreenCall &call) {
                     return new TfrmSAP(context, *services.sap, call.owner);
                 },
                 {}});
    // The maintenance record's save posts its material to the ERP system here.
    screens.add({u"TfrmSAPvydejka"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, &shell, services](const core::ScreenCall &call) {
                     return new TfrmSAPvydejka(context, shell.screens, *services.sap, call.owner);
                 },
                 {}});
    // From the stock menu a view of the store or stores chosen; from a screen
    // a picker over the rows its opener filtered.
    auto levelChoice = std::make_shared<LevelView>();
    // From the menu the check runs first: it empties levelChoice and opens "TfrmVyberSkladAll",
    // whose finished handler writes the user's answer into the same object. Only if something was
    // chosen does the factory build the view from it. From another screen the check lets the call
    // through, levelChoice is not touched, and the rows are those the opener left filtered in the
    // shared dataset.
    screens.add({u"TfrmStavNaSkladech"_s,
                 core::ScreenKind::Picker,
                 u"Stavynamstnchskladech1"_s,
                 [&context, &shell, levelChoice](const core::ScreenCall &call) -> QWidget * {
                     if (call.fromMenu)
                         return levelView(context, shell.screens, *levelChoice, call.owner);
                     return levelPicker(context, shell.screens, call);
                 },
                 {},
                 [&context, &shell, levelChoice](const core::ScreenCall &call) {
                     if (!call.fromMenu)
                         return true;
                     *levelChoice = {};
                     // Relies on open() returning after the picker has closed, since the answer is
                     // read on the next line. The reset before it makes an error here count as no
                     // choice instead of repeating the previous one.
                     core::data::runShowingErrors(
                         &context.prompt, [&] { shell.screens.open(u"TfrmVyberSkladAll"_s); });
                     return levelChoice->chosen;
                 }});
    // A screen of its own so that it can be opened by name from two places: the stock levels'
    // check above and the document register's commands further down. Both read the answer from
    // levelChoice and empty it before asking, so neither sees the other's.
    screens.add({u"TfrmVyberSkladAll"_s,
                 core::ScreenKind::Picker,
                 {},
                 [&context, levelChoice](const core::ScreenCall &call) {
                     return levelStorePicker(context, levelChoice, call.owner);
                 },
                 {}});
    screens.add({u"TfrmStavNaSkladechLokace"_s,
                 core::ScreenKind::Picker,
                 {},
                 [&context, &shell](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmStavNaSkladechLokace(context, shell.screens, false, call.owner);
                 },
                 {}});
    screens.add({u"TfrmCisSklad"_s,
                 core::ScreenKind::CodeList,
                 u"selnkmstnchsklad1"_s,
                 [&context, services](const core::ScreenCall &call) {
                     return TfrmCisSklad::create(context, call.fromMenu,
                                                 EntryReadOnly(services).userReadOnly(),
                                                 call.owner);
                 },
                 {}});
    screens.add(
        {u"TfrmCisSklUmist"_s,
         core::ScreenKind::CodeList,
         u"selnkumstnnamstnchskladech1"_s,
         [&context](const core::ScreenCall &call) -> QWidget * {
             if (call.fromMenu)
                 return TfrmCisSklUmist::editor(context, call.owner);
             // The argument carries a position and, for the third way, the store to stay within.
             // The shared picker is given the position alone, so a caller that needs the locations
             // of one store has to pass ticked.
             const auto request = core::requests::CodePickerRequest::fromArgument(call.argument);
             if (!call.ticked)
                 return TfrmCisSklUmist::sharedPicker(context, request.position, call.owner);
             // A caller taking the code back: the locations on their own
             // cursor, one store's or every store's.
             auto *list =
                 TfrmCisSklUmist::picker(context, request.within, request.position, call.owner);
             // No chosen location gives an empty list, not a list with one empty text, so the
             // caller can tell from the list alone that nothing was picked.
             ui::forms::answerOnOk(*list, call.ticked, [list] {
                 const QString code = list->chosenCode();
                 return code.isEmpty() ? QStringList() : QStringList{code};
             });
             return list;
         },
         {}});
    screens.add(ui::forms::codeListScreen(
        TfrmCisDruhyMat, u"selnkdruhmaterilu1"_s, context,
        [](DataModules & m) -> auto & { return m.get<core::modules::TDMsklad>().fftCisDruhyMat; }));
    screens.add({u"TfrmCisSkupMat"_s,
                 core::ScreenKind::CodeList,
                 u"selnkskupinmaterilu1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *list = new TfrmCisSkupMat(context, call.fromMenu, call.owner);
                     // An empty argument becomes an invalid QVariant, meaning no position; a
                     // QVariant holding an empty string would be a search for a blank code.
                     list->positionOn(call.argument.isEmpty() ? QVariant()
                                                              : QVariant(call.argument));
                     return list;
                 },
                 {}});
    screens.add({u"TfrmSkupUmist"_s,
                 core::ScreenKind::CodeList,
                 u"selnkskupinaumstn1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *list = new TfrmSkupUmist(context, call.fromMenu, call.owner);
                     list->positionOn({});
                     return list;
                 },
                 {}});
    screens.add({u"TfrmKategorie"_s,
                 core::ScreenKind::CodeList,
                 u"selnkkategorimaterilu1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
                     auto *list =
                         new TfrmKategorie(stock, context.prompt, call.fromMenu, call.owner);
                     // The argument is the number of the list to show; a text that is not a number
                     // comes out as 0.
                     if (!call.argument.isEmpty())
                         list->showList(call.argument.toInt());
                     return list;
                 },
                 {}});
    screens.add(
        {u"TfrmVyberSklad"_s,
         core::ScreenKind::Picker,
         {},
         [&context](const core::ScreenCall &call) {
             auto *picker = storePicker(
                 context, core::requests::StorePickerRequest::fromArgument(call.argument),
                 call.owner);
             // A caller giving ticked gets the choice, whichever button closed it.
             if (QStringList *ticked = call.ticked) {
                 const core::data::Dataset &stores =
                     ui::forms::dataModules(context).get<core::modules::TDMsklad>().fftCisSklad;
                 // Uses finished and not answerOnOk, because the choices for all stores close the
                 // picker with codes other than Accepted and would be lost. It also writes after a
                 // dismissal, replacing what ticked held. The opener's list must stay alive until
                 // the picker has closed.
                 QObject::connect(picker, &QDialog::finished, picker,
                                  [ticked, &stores](int result) {
                                      *ticked = storeAnswer(result, stores).toList();
                                  });
             }
             return picker;
         },
         {}});
    // The movement kinds of the sign the argument names ("P", "V", "M"),
    // standing on the kind the opener located in the shared list.
    screens.add({u"TfrmVyberDrP"_s,
                 core::ScreenKind::Picker,
                 {},
                 [&context](const core::ScreenCall &call) {
                     auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
                     core::data::TableDataset &kinds = stock.fftDruhyPoh;
                     // Read before the form is built, because the form works on the same shared
                     // module with the sign as its restriction, and the opener's row might no
                     // longer be current afterwards. An inactive or empty list has no current kind
                     // and gives an invalid value.
                     const QVariant current = kinds.isActive() && !kinds.isEmpty()
                         ? kinds[u"DrP"_s].value()
                         : QVariant();
                     auto *picker =
                         new TfrmVyberDrP(stock, call.argument, context.prompt, call.owner);
                     picker->positionOn(current);
                     return picker;
                 },
                 {}});
    screens.add({u"TfrmVydejka"_s,
                 core::ScreenKind::Dialog,
                 u"Vdej1"_s,
                 [&context, &shell, services](const core::ScreenCall &call) {
                     auto *form = new TfrmVydejka(context, shell, services, call.owner);
                     // The other half of the lift in mayOpenIssue: it binds the end of the lifted
                     // read-only state to this form. The receipt, transfer and storno factories do
                     // the same, and a new entry screen whose check lifts the state needs this
                     // call too.
                     EntryReadOnly(services).restoreWith(form);
                     return form;
                 },
                 {},
                 [&context, &shell, services](const core::ScreenCall &) {
                     return mayOpenIssue(shell, context, services);
                 }});
    screens.add({u"TfrmPrijemka"_s,
                 core::ScreenKind::Dialog,
                 u"Pjem1"_s,
                 [&context, &shell, services](const core::ScreenCall &call) {
                     auto *form = new TfrmPrijemka(context, shell, services, call.owner);
                     EntryReadOnly(services).restoreWith(form);
                     // Emitted from the destructor of QObject, when the receipt's own part is
                     // already gone, so the handler touches only the shared values. Clearing them
                     // here covers each way the form can end and keeps the receipt's group and
                     // catalogue filter from reaching a later opening of the catalogue.
                     QObject::connect(form, &QObject::destroyed, [&context] {
                         core::ShellValues &values = context.shellValues;
                         values.JePrijemkaSkupina = false;
                         values.FiltrCisMat.clear();
                         values.KodMatCisMat.clear();
                     });
                     return form;
                 },
                 {},
                 [&context, &shell, services](const core::ScreenCall &) {
                     return mayOpenReceipt(shell, context, services);
                 }});
    // Carries the target store from the check to the factory. The source needs no such variable,
    // as it stays the current row of the shared store list.
    auto transferTarget = std::make_shared<QString>();
    screens.add({u"TfrmPrevodka"_s,
                 core::ScreenKind::Dialog,
                 u"Pevod1"_s,
                 [&context, &shell, services, transferTarget](const core::ScreenCall &call) {
                     auto *form =
                         new TfrmPrevodka(context, shell, services, *transferTarget, call.owner);
                     EntryReadOnly(services).restoreWith(form);
                     return form;
                 },
                 {},
                 [&context, &shell, services, transferTarget](const core::ScreenCall &) {
                     return mayOpenTransfer(shell, context, services, *transferTarget);
                 }});
    // Both storno screens share one form class and differ in the sign they cancel, "P" for
    // receipts and "V" for issues. The lambdas capture by value because the loop's names refer to
    // a temporary list that is gone when the loop ends.
    for (const auto &[name, item, zn] :
         {std::tuple{u"TfrmStornoPrijmu"_s, u"Storopjmu1"_s, u"P"_s},
          std::tuple{u"TfrmStornoVydeje"_s, u"Stornovdeje1"_s, u"V"_s}}) {
        // Created inside the loop, so each of the two screens has its own number and a document
        // chosen for one cannot turn up in the other. It is written only by a successful check and
        // keeps the old number after a refused one.
        auto cancelled = std::make_shared<qint64>(0);
        screens.add({name,
                     core::ScreenKind::Dialog,
                     item,
                     [&context, &shell, services, zn, cancelled](const core::ScreenCall &call) {
                         auto *form =
                             new StornoForm(context, shell, services, zn, *cancelled, call.owner);
                         EntryReadOnly(services).restoreWith(form);
                         return form;
                     },
                     {},
                     [&context, &shell, services, zn, cancelled](const core::ScreenCall &) {
                         return mayOpenStorno(shell, context, services, zn, *cancelled);
                     }});
    }
    // The personal operations check the user's settings and files first.
    const PersonalOperations personal(context, shell, services);
    // These are commands and not screens, so the registry builds no window for them. Each lambda
    // takes its own copy of personal, which is a local of this function and gone by the time an
    // item is clicked.
    for (const auto &[item, byScanner] :
         {std::pair{u"Osobnpevodka1"_s, false}, std::pair{u"Osobnpevodkasnma1"_s, true}})
        screens.addCommand(item, [personal, byScanner] { personal.transfer(byScanner); });
    screens.addCommand(u"Osobnpjemka1"_s, [personal] { personal.receipt(); });
    // The register of stock documents: the stock menu's four openings set
    // what it shows; any other opener (a jump with a document number) sees
    // every head.
    auto documentOpening = std::make_shared<std::optional<registers::DocumentRegisterOpening>>();
    // Works as a one-time message from a menu command to the factory: the command sets it just
    // before opening the register, and the factory takes it and empties it.
    screens.add({u"TfrmEvidPohybu"_s,
                 core::ScreenKind::Picker,
                 {},
                 [&context, &shell, documentOpening](const core::ScreenCall &call) {
                     auto opening =
                         documentOpening->value_or(registers::DocumentRegisterOpening::jump());
                     // Without this reset, a later jump with a document number would open with the
                     // kind and store of the last menu choice instead of seeing every head.
                     documentOpening->reset();
                     auto *form =
                         new TfrmEvidPohybu(context, shell, std::move(opening), call.owner);
                     form->standOn(call.argument);
                     return form;
                 },
                 {}});
    for (const auto &[item, zn] :
         {std::pair{u"Evidencepjm1"_s, u"P"_s}, std::pair{u"Evidencevdej1"_s, u"V"_s},
          std::pair{u"Pevody1"_s, u"M"_s}, std::pair{u"Vechny3"_s, QString()}}) {
        // An empty zn stands for the item that lists every kind, and it opens without asking for a
        // store. The others ask first: "V" with store "02" opens on the issues of that store, and
        // "V" with all stores passes an empty store.
        screens.addCommand(item, [&context, &shell, levelChoice, documentOpening, zn] {
            core::data::runShowingErrors(&context.prompt, [&] {
                QString store;
                if (!zn.isEmpty()) {
                    *levelChoice = {};
                    shell.screens.open(u"TfrmVyberSkladAll"_s);
                    // Leaves before documentOpening is set, so a dismissed picker opens nothing
                    // and leaves no message behind for the next opener.
                    if (!levelChoice->chosen)
                        return;
                    // The location answers name no store of a document.
                    if (!levelChoice->locations)
                        store = levelChoice->store;
                }
                *documentOpening = registers::DocumentRegisterOpening::stockMenu(zn, store);
                shell.screens.open(u"TfrmEvidPohybu"_s);
            });
        });
    }
    // The movements register: every row from the menu, a machine's rows
    // when a screen names the machine.
    screens.add({u"TfrmEvidPolozek"_s,
                 core::ScreenKind::Picker,
                 u"Evidencepohybuskladovchpoloek1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     // From a machine: "machine\tdocument\tmachine's name".
                     const QStringList machine =
                         call.fromMenu ? QStringList() : call.argument.split(u'\t');
                     // value() gives an empty text for a missing part, so a menu opening, with no
                     // parts at all, and an empty argument, which splits into one empty part, both
                     // open without a machine.
                     auto *form = new TfrmEvidPolozek(context, shell, machine.value(0), call.owner);
                     // Needs at least the machine and the document. "M12\t345\tLis" shows document
                     // "345" under the title "M12 - Lis"; an empty argument has a single part and
                     // skips this, and a missing name leaves the title ending after the dash.
                     if (machine.size() >= 2)
                         form->showMachine(machine.value(1),
                                           machine.value(0) + u" - "_s + machine.value(2));
                     // A modal register takes the user's entry filter here: the
                     // window host tells only non-modal ones they opened.
                     form->opened(call);
                     return form;
                 },
                 {}});
    screens.add({u"TfrmEvidVyuzSklad"_s,
                 core::ScreenKind::Dialog,
                 u"Evidencevyuitskladovchpoloek1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     return new TfrmEvidVyuzSklad(context, shell.screens, call.owner);
                 },
                 {}});
    screens.add({u"TfrmEvidZadanky"_s,
                 core::ScreenKind::EntityRegister,
                 u"Evidencedanky1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     return new TfrmEvidZadanky(context, shell, call.owner);
                 },
                 {}});
    screens.add({u"TfrmZadankySklad"_s,
                 core::ScreenKind::EntityRegister,
                 u"Potvrzovnvdejenadankch1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     return new TfrmZadankySklad(context, shell, call.owner);
                 },
                 {}});
    // The Feltrona installation's item opens the confirmation as its own menu
    // item does, only for a user whose setting lets him confirm; others meet
    // nothing.
    screens.addCommand(u"FeltronaZadanky"_s, [&context, &shell] {
        // The setting is read at each click, so a change takes effect without a new login. A user
        // without a UisParam row counts as not allowed.
        auto &main = ui::forms::dataModules(context).get<core::modules::TDM>();
        if (context.connection
                .scalar(u"SELECT ZadankySklad FROM UisParam WHERE KodUIS = ?"_s,
                        {main.loggedUserCode()})
                .toBool())
            shell.screens.jump(u"TfrmZadankySklad"_s, core::Jump{.asMenuItem = true});
    });
    screens.add({u"TfrmDruhyPoh"_s,
                 core::ScreenKind::CodeList,
                 u"Druhypohyb1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new TfrmDruhyPoh(context, reporting::printsOf(context), call.fromMenu,
                                             call.owner);
                 },
                 {}});
    screens.add(
        {u"TfrmCisDimenze"_s,
         core::ScreenKind::CodeList,
         u"Dimenze1"_s,
         [&context](const core::ScreenCall &call) {
             auto &diag = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
             auto *list = new TfrmCisDimenze(diag, context.prompt, call.fromMenu, call.owner);
             const auto request = core::requests::CodePickerRequest::fromArgument(call.argument);
             // As with the material groups, an empty position is passed as an invalid value and
             // not as an empty code.
             list->positionOn(request.position.isEmpty() ? QVariant() : QVariant(request.position));
             // A caller taking the dimension back gets it at OK.
             ui::forms::answerOnOk(*list, call.ticked, [list] {
                 const QString chosen = list->chosenDimension();
                 return chosen.isEmpty() ? QStringList() : QStringList{chosen};
             });
             return list;
         },
         {}});

    registerStockTakingScreens(shell, context);
    registerExchangeCommands(shell, context);

    // The document entries follow the role's stock right at every login.
    shell.menuRules.push_back([&context](shell::MainMenu &menu, int kodUis, int typUis) {
        // Queried for the user who is logging in, whose code comes as a parameter. A missing row
        // reads as false, that is, not read-only.
        const bool readOnly =
            context.connection.scalar(u"SELECT ReadOnly FROM Uis WHERE KODUIS = ?"_s, {kodUis})
                .toBool();
        const StockMenuState state = StockMenuState::read(context.connection, typUis, readOnly);
        // Combined with the item's present state, so this rule can switch the item off but cannot
        // switch on what an earlier rule has disabled.
        menu.setEnabled(u"MUZ"_s, menu.isEnabled(u"MUZ"_s) && state.closing);
        // Tests whether there is a value, not what it is. Without one the items stay as earlier
        // rules left them; with one, true or false, it is set outright and overrides them, unlike
        // the item above.
        if (state.documentEntries) {
            for (const QString &item :
                 {u"Pjem1"_s, u"Vdej1"_s, u"Pevod1"_s, u"Storno1"_s, u"Osobnpjemka1"_s,
                  u"Osobnpevodka1"_s, u"Osobnpevodkasnma1"_s})
                menu.setEnabled(item, *state.documentEntries);
        }
    });
}

} // namespace stock
