/*
 * Shows the code list of material locations in three setups, each made by its own factory
 * function. The editor works on the stock module's shared cursors with a grid of stores above; one
 * picker runs on a cursor of its own, the other on the shared look-up cursor. Each factory picks
 * the cursor first, builds the dialog on it and positions it last, since the dialog holds only a
 * reference to the rows it shows. The chosen code is read from that same cursor.
 */
#include "stock/forms/TfrmCisSklUmist.h"

#include "core/app/AppContext.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMsklad.h"
#include "reporting/forms/ReportingServices.h"
#include "stock/forms/StockPrints.h"
#include "stock/labels/StockLabels.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace stock {

const ui::forms::CodeListDialog::Definition TfrmCisSklUmist::editorDefinition{
    "stock::TfrmCisSklUmist",
    QT_TRANSLATE_NOOP("stock::TfrmCisSklUmist", "Číselník umístění materiálu na místních skladech"),
    u"Kod"_s,
    {{u"Kod"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklUmist", "Umístění"), 20},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklUmist", "Popis"), 40}},
};

// Unlike the editor's columns, these include the store: a picker can list several stores together,
// with no grid above to tell which store a row belongs to.
const ui::forms::CodeListDialog::Definition TfrmCisSklUmist::pickerDefinition{
    "stock::TfrmCisSklUmist",
    QT_TRANSLATE_NOOP("stock::TfrmCisSklUmist", "Číselník umístění materiálu na místních skladech"),
    u"Kod"_s,
    {{u"Kod"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklUmist", "Umístění"), 20},
     {u"Sklad"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklUmist", "Sklad"), 10},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklUmist", "Popis"), 40}},
};

namespace {

const std::vector<ui::kit::ListColumn> storeColumns{
    {u"Cislo"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklUmist", "Sklad"), 10},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklUmist", "Název"), 40}};

} // namespace

TfrmCisSklUmist *TfrmCisSklUmist::editor(core::AppContext &context, QWidget *owner)
{
    // Both cursors here belong to the stock module, so moving or editing in this window is seen by
    // everything else that uses them. The stores are opened only when closed, which keeps the
    // current store of a list already open.
    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    if (!stock.fftCisSklad.isActive())
        stock.fftCisSklad.open();
    auto *list = new TfrmCisSklUmist(context, stock.fftCisSklUmist, editorDefinition, owner);
    auto *stores = new ui::forms::DatasetGrid(stock.fftCisSklad, context.prompt, list);
    stores->setObjectName(u"gridSklady"_s);
    stores->setColumns(storeColumns, "stock::TfrmCisSklUmist");
    stores->setReadOnly(true);
    // Index 0 puts the stores above the locations; the print button is appended below everything
    // already in the layout.
    list->body()->insertWidget(0, stores, 1);
    list->body()->addWidget(list->printButton(context), 0, Qt::AlignLeft);
    list->setOpenedFromMenu(true);
    list->positionOn({});
    return list;
}

TfrmCisSklUmist *TfrmCisSklUmist::picker(core::AppContext &context, const QString &store,
                                         const QVariant &code, QWidget *owner)
{
    // A separate cursor keeps the index, the range and the read-only state set below away from the
    // shared list. The unique_ptr frees it if building the dialog throws.
    auto locations = std::make_unique<core::data::TableDataset>(
        context.connection,
        ui::forms::dataModules(context).get<core::modules::TDMsklad>().context().table(
            u"CisSklUmist"_s),
        u"tblCisSklUmist"_s);
    locations->setIndexName(u"byDefault"_s);
    locations->setReadOnly(true);
    // The same value at both ends keeps the rows of one store: for store "3" the range runs from
    // "3" to "3". With an empty store no range is set and every location stays listed.
    if (!store.isEmpty())
        locations->setRange({store}, {store});
    auto *list = new TfrmCisSklUmist(context, *locations, pickerDefinition, owner);
    // The cursor goes after the grid and the navigator, which are made first.
    locations.release()->setParent(list);
    list->choosing(code);
    return list;
}

TfrmCisSklUmist *TfrmCisSklUmist::sharedPicker(core::AppContext &context, const QVariant &code,
                                               QWidget *owner)
{
    // This cursor stays with the look-up module, so it gets no parent here and outlives the
    // dialog. Positioning and browsing move it for its other users too, and this is how the opener
    // finds the choice on it.
    auto &locations =
        ui::forms::dataModules(context).get<core::modules::TDMLookUp>().nxCisSklUmistLU;
    auto *list = new TfrmCisSklUmist(context, locations, pickerDefinition, owner);
    list->choosing(code);
    return list;
}

void TfrmCisSklUmist::choosing(const QVariant &code)
{
    // Only the four moving buttons remain, so a picker offers no insert, edit or delete from the
    // navigator.
    navigator()->setVisibleButtons(
        {ui::forms::DatasetNavigator::Button::First, ui::forms::DatasetNavigator::Button::Prior,
         ui::forms::DatasetNavigator::Button::Next, ui::forms::DatasetNavigator::Button::Last});
    setOpenedFromMenu(false);
    positionOn(code);
}

TfrmCisSklUmist::TfrmCisSklUmist(core::AppContext &context, core::data::TableDataset &locations,
                                 const Definition &definition, QWidget *owner)
    : CodeListDialog(locations, definition, context.prompt, owner)
{
}

// An edit left open is dropped, so that a shared cursor is not left in edit state once the window
// is gone. A picker's own cursor is still alive here, because QObject deletes its children only
// after this body has run.
TfrmCisSklUmist::~TfrmCisSklUmist()
{
    core::data::Dataset &locations = dataset();
    if (locations.isEditing())
        locations.cancel();
}

QToolButton *TfrmCisSklUmist::printButton(core::AppContext &context)
{
    const QString key = u"CisSklUmis"_s;
    auto *print = new QToolButton(this);
    print->setObjectName(u"btnTisk"_s);
    print->setText(tr("Tisk"));
    print->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(print);
    // Adds one menu entry. The action runs long after this function has returned, so it holds a
    // copy of the callback, while the context is held by reference and must outlive the dialog.
    // The print object is made anew at each click, inside the error display, so that a failure
    // ends as a message instead of leaving the slot as an exception.
    const auto item = [&](const QString &name, const QString &caption,
                          std::function<void(StockPrints &)> run) {
        menu->addAction(caption, this,
                        [&context, run] {
                            core::data::runShowingErrors(&context.prompt, [&] {
                                StockPrints prints(context, reporting::printsOf(context));
                                run(prints);
                            });
                        })
            ->setObjectName(name);
    };
    // Every location of the current store, in the list's order.
    item(u"mniEtikety"_s, tr("Etikety"), [this](StockPrints &prints) {
        core::data::Dataset &locations = dataset();
        locations.checkBrowseMode();
        QList<labels::Label> all;
        // The walk uses the very cursor the grid shows, hence the bookmark: with locations A1, B2
        // and C3 and the user on B2, three labels are collected and the list stands on B2 again.
        // An empty list hands over no labels.
        const core::data::Bookmark current = locations.bookmark();
        for (locations.first(); !locations.eof(); locations.next())
            all.append({locations[u"Sklad"_s].asString(), locations[u"Nazev"_s].asString(),
                        locations[u"Kod"_s].asString()});
        locations.gotoBookmark(current);
        prints.locationLabels(all);
    });
    // The key is captured by value here and in the next entry, as the local variable is gone by
    // the time either is clicked.
    item(u"mniEditace"_s, tr("Editace vlastní šablony"),
         [key](StockPrints &prints) { prints.editLabelTemplate(key); });
    item(u"mniPuvodni"_s, tr("Nastavit zpět původní šablonu"),
         [key](StockPrints &prints) { prints.resetLabelTemplate(key); });
    print->setMenu(menu);
    return print;
}

// Reads the row current at the time of the call, not one remembered at OK. After the picker with
// its own cursor it must be called before the dialog is deleted, since the cursor goes with it.
QString TfrmCisSklUmist::chosenCode() const
{
    const core::data::Dataset &list = dataset();
    return list.isActive() && !list.isEmpty() ? list[u"Kod"_s].asString() : QString();
}

} // namespace stock
