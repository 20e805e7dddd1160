/*
 * Lists stock levels in two picker windows, one by store and one by storage location, over
 * datasets that belong to the stock module. The shared base opens or refreshes the dataset, adds
 * the user's filter to the one set by the opener, and on closing resets filter and order while
 * staying on the chosen row, which the opener then reads. The window by store adds printing, red
 * rows for material below its minimum and, if the user's settings ask for it, a pane of document
 * notes. Because the datasets are shared, whatever a window changes on them remains visible to
 * other code until done() resets it.
 */
#include "stock/forms/TfrmStavNaSkladech.h"

#include "core/app/AppContext.h"
#include "core/services/forms/WaitCursor.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/ShellValues.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "reporting/forms/ReportingServices.h"
#include "stock/catalogue/DocumentNotes.h"
#include "stock/catalogue/MoveProposal.h"
#include "stock/forms/StockPrints.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

core::modules::TDMsklad &stockModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMsklad>();
}

// The list with its locate edit and lamp; the user's filter goes on through
// the list's own filter, which keeps the opener's.
ui::kit::RegisterDeclaration declaration(core::data::TableDataset &levels, const QString &formName,
                                         const std::vector<ui::kit::ListColumn> &columns,
                                         std::vector<ui::kit::SortColumn> sort,
                                         std::function<void(const QString &)> recordFilter)
{
    // Built in a free function because the base class takes the finished declaration before any
    // member of the window exists. It keeps a plain pointer to the dataset, which therefore has to
    // outlive the window.
    ui::kit::RegisterDeclaration d;
    d.formName = formName;
    d.master = &levels;
    d.keyField = u"KodMat"_s;
    d.tabs = {ui::kit::RegisterTab{.name = StockLevelList::listTab,
                                   .caption = QT_TRANSLATE_NOOP("stock::StockLevelList", "Seznam"),
                                   .resets = true}};
    d.firstTab = 0;
    // The captions in this file's column tables are only marked for translation; this context must
    // match the one they were marked with, or they stay untranslated.
    d.context = "stock::StockLevelList";
    d.list = {
        .page = StockLevelList::listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = columns,
        .sort = std::move(sort),
        .locateField = u"KodMat"_s,
        .locateTitle = QT_TRANSLATE_NOOP("stock::StockLevelList", "Kód"),
        .filter = {.lamp = u"btnFiltr"_s,
                   .recordFilter = std::move(recordFilter),
                   .storedName = [] { return QString(); }},
    };
    return d;
}

// Columns of the list by store. Receipts and issues come from fields that leave transfers out,
// since transfers have two columns of their own, and most quantities have a value column beside
// them. The row colouring reads its two fields from the dataset, not from this table, so removing
// a column here does not affect it.
const std::vector<ui::kit::ListColumn> storeColumns = {
    {u"KodMat"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Kód"), 15},
    {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Název"), 30},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Umístění"), 10},
    {u"UmisteniNazevLookUp"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Název umístění"), 20},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Množství"), 10},
    {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Jednotka"), 6},
    {u"MnozstviLookUp"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Množství celkem"), 10},
    {u"MinLimitLookUp"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Min.limit celkem"), 10},
    {u"Cena"_s, nullptr, 10},
    {u"PrijemBezPrevoduCalc"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Příjem"), 10},
    {u"PrijemBezPrevodekKc"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "PříjemKč"), 10},
    {u"VydejBezPrevoduCalc"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Výdej"), 10},
    {u"VydejBezPrevodekKc"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "VýdejKč"), 10},
    {u"PrevodVyd"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "PřevodVýdej"), 10},
    {u"PrevodPrij"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "PřevodPříjem"), 10},
    {u"CisSklad"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Sklad"), 6},
    {u"StavKcCalc"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Stav Kč"), 10},
    {u"JinyKodMat"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Jiný kód"), 15},
    {u"Specifikace"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Specifikace"), 15},
    {u"SkladNazevLookUp"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Sklad"), 20},
    {u"DatPoslPoh"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Datum posl.pohybu"), 16},
    {u"PocStav"_s, nullptr, 10},
    {u"PocStavKc"_s, nullptr, 10},
    {u"Inven"_s, nullptr, 10},
    {u"RozdInv"_s, nullptr, 10},
    {u"JeNesklLookUp"_s, nullptr, 0},
    {u"SklUcetLookUp"_s, nullptr, 8},
    {u"SpecifikaceCalc"_s, nullptr, 15},
    {u"UcO"_s, nullptr, 6},
    {u"MinLimit"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Min.limit"), 8},
    {u"KdeMatCalc"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Kde"), 10},
    {u"Kategorie1Calc"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Kategorie1"), 10},
    {u"Kategorie2Calc"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Kategorie2"), 10},
    {u"Kategorie3Calc"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Kategorie3"), 10},
};

// Columns of the list by location. There are no value columns, receipts and issues are the plain
// fields, and the limits are those of the location instead of the material's overall minimum.
const std::vector<ui::kit::ListColumn> locationColumns = {
    {u"KodMat"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Kód"), 15},
    {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Název"), 30},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Umístění"), 10},
    {u"UmisteniNazevLookUp"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Název umístění"), 20},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Množství"), 10},
    {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Jednotka"), 6},
    {u"MnozstviLookUp"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Množství celkem"), 10},
    {u"Prijem"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Příjem"), 10},
    {u"Vydej"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Výdej"), 10},
    {u"PrevodVyd"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "PřevodVýdej"), 10},
    {u"PrevodPrij"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "PřevodPříjem"), 10},
    {u"CisSklad"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Sklad"), 6},
    {u"JinyKodMat"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Jiný kód"), 15},
    {u"Specifikace"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Specifikace"), 15},
    {u"SkladNazevLookUp"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Sklad"), 20},
    {u"DatPoslPoh"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Datum posl.pohybu"), 16},
    {u"PocStav"_s, nullptr, 10},
    {u"Inven"_s, nullptr, 10},
    {u"RozdInv"_s, nullptr, 10},
    {u"JeNesklLookUp"_s, nullptr, 0},
    {u"SklUcetLookUp"_s, nullptr, 8},
    {u"UcO"_s, nullptr, 6},
    {u"MinLimitUmist"_s, QT_TRANSLATE_NOOP("stock::StockLevelList", "Min.limit"), 8},
    {u"MaxLimitUmist"_s, nullptr, 8},
};

} // namespace

// The filter callback uses m_filter and m_levels, which are constructed after the base class. The
// base may therefore store the callback but must not call it during its own construction. The
// default index name is kept because done() returns the dataset to it.
StockLevelList::StockLevelList(core::AppContext &context, core::ScreenRegistry &screens,
                               core::data::TableDataset &levels, const QString &formName,
                               const QString &defaultIndex,
                               const std::vector<ui::kit::ListColumn> &columns,
                               std::vector<ui::kit::SortColumn> sort, bool fromMenu, QWidget *owner)
    : RegisterWindow(declaration(levels, formName, columns, std::move(sort),
                                 [this](const QString &user) { m_filter.apply(m_levels, user); }),
                     context, owner)
    , m_screens(screens)
    , m_levels(levels)
    , m_defaultIndex(defaultIndex)
{
    // The dataset may still be open from an earlier use; it is then read again, so the list starts
    // with current data in both cases.
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!levels.isActive())
            levels.open();
        else
            levels.refresh();
    });
    QWidget *page = this->page(listTab);
    // The store, then the locate edit and the lamp above the list.
    auto *box = qobject_cast<QBoxLayout *>(page->layout());
    m_store = new QLabel(page);
    m_store->setObjectName(u"lblSklad"_s);
    listBarRow()->addStretch(1);
    // Index 0 and then 1 puts the store line on top and the locate bar under it, pushing the grid
    // down. With any other kind of layout the two are simply not placed.
    if (box) {
        box->insertWidget(0, m_store);
        box->insertWidget(1, listBar());
    }
    m_list = masterGrid();
    m_list->setReadOnly(true);
    // Read once, from the row the store table stands on now; moving in that table later does not
    // change the label. Store 3 named Main gives the number, two spaces and the name.
    auto &stores = stockModule(context).fftCisSklad;
    if (stores.isActive() && !stores.isEmpty())
        m_store->setText(stores[u"Cislo"_s].asString() + u"  "_s + stores[u"Nazev"_s].asString());
    setPicker(true, fromMenu);
}

// Called from the constructors of the derived windows, since only they know whether new codes may
// be added from the list. The buttons go below whatever the page already holds.
void StockLevelList::addCatalogueButtons(bool withNew)
{
    auto *row = new QHBoxLayout;
    if (withNew) {
        auto *add = new QPushButton(tr("Přidat Nový kód"), this);
        add->setObjectName(u"btnNovyKod"_s);
        connect(add, &QPushButton::clicked, this, &StockLevelList::addMaterial);
        row->addWidget(add);
    }
    auto *card = new QPushButton(tr("Číselník mat."), this);
    card->setObjectName(u"btnCisMat"_s);
    card->setToolTip(tr("Odskok do číselníku materiálu"));
    connect(card, &QPushButton::clicked, this, &StockLevelList::showMaterial);
    row->addWidget(card);
    row->addStretch(1);
    // addLayout() takes ownership of the row. Without a box layout nobody owns it, so it is
    // deleted here; the buttons are children of the window and are not deleted with it.
    if (auto *box = qobject_cast<QBoxLayout *>(page(listTab)->layout()))
        box->addLayout(row);
    else
        delete row;
}

void StockLevelList::showMaterial()
{
    // While the material list is open elsewhere the jump does nothing, so a second one is not
    // opened from here. An empty list has no code to pass on.
    if (context().shellValues.JeOtevrenCisMat || m_levels.isEmpty())
        return;
    m_screens.open(u"TfrmCisMat"_s, m_levels[u"KodMat"_s].asString());
}

void StockLevelList::addMaterial()
{
    if (context().shellValues.JeOtevrenCisMat)
        return;
    m_screens.open(u"TfrmCisMat"_s);
    // Brings in what was stored before open() returned, so that a new code can show up without
    // reopening this window.
    core::data::runShowingErrors(&context().prompt, [this] { m_levels.refresh(); });
}

// More than a caption: it also marks the list as covering all stores, and printList() hands both
// the flag and the text to the print. An opener that lists a single store should leave the label
// from the constructor alone.
void StockLevelList::setTitle(const QString &title)
{
    m_allStores = true;
    m_store->setText(title);
}

QString StockLevelList::storeText() const
{
    return m_store->text();
}

void StockLevelList::showEvent(QShowEvent *event)
{
    // Taken when the window is shown, not when it is constructed, so a filter the opener sets
    // between the two counts as the base. It has to be recorded before the user can filter,
    // because apply() builds on it.
    m_filter.keepBase(m_levels);
    RegisterWindow::showEvent(event);
}

void StockLevelList::accept()
{
    // An empty list chooses nothing: the opener takes no row.
    if (m_levels.isEmpty()) {
        // Goes to done() directly, past the base class's accept(), so the dataset is still reset
        // but the caller sees a rejection.
        done(QDialog::Rejected);
        return;
    }
    RegisterWindow::accept();
}

void StockLevelList::done(int result)
{
    // The opener reads the chosen row; filter and order are its own again.
    core::data::runShowingErrors(&context().prompt, [this] {
        // The bookmark comes first because changing index or filter can move the current row. The
        // filter is removed completely, the opener's part included, and the row is then found
        // again in the default order.
        const core::data::Bookmark kept = m_levels.bookmark();
        m_levels.setIndexName(m_defaultIndex);
        m_levels.setFiltered(false);
        m_levels.setFilterText({});
        m_levels.setFilterOptions({});
        // A dataset that failed to open has no row to return to.
        if (m_levels.isActive())
            m_levels.gotoBookmark(kept);
    });
    // Last, so that the dataset is already reset and back on the chosen row when exec() returns to
    // the opener.
    RegisterWindow::done(result);
}

// Each of the three sortable columns is paired with the index that orders it; the default,
// byKodMat, is also the order left behind on closing.
TfrmStavNaSkladech::TfrmStavNaSkladech(core::AppContext &context, core::ScreenRegistry &screens,
                                       bool fromMenu, QWidget *owner)
    : StockLevelList(context, screens, stockModule(context).fftSkladStavAll,
                     u"TfrmStavNaSkladech"_s, u"byKodMat"_s, storeColumns,
                     {{u"KodMat"_s, u"byKodMat"_s},
                      {u"Umisteni"_s, u"byUmisteni"_s},
                      {u"DatPoslPoh"_s, u"byDatPoslPoh"_s}},
                     fromMenu, owner)
{
    setWindowTitle(tr("Stavy na místních skladech"));
    addCatalogueButtons(true);
    auto *print = new QToolButton(this);
    print->setObjectName(u"btnTisk"_s);
    print->setText(tr("Tisk"));
    // The button has no action of its own; a click opens the menu at once.
    print->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(print);
    menu->addAction(tr("Stavy na místních skladech"), this, &TfrmStavNaSkladech::printList)
        ->setObjectName(u"mniStavy"_s);
    menu->addAction(tr("Etikety"), this, &TfrmStavNaSkladech::printLabels)
        ->setObjectName(u"mniEtikety"_s);
    menu->addAction(tr("Možné přesuny mezi sklady s min.limity (Brennick)"), this,
                    &TfrmStavNaSkladech::printMoveProposal)
        ->setObjectName(u"mniBrennick"_s);
    print->setMenu(menu);
    if (auto *box = qobject_cast<QBoxLayout *>(page(listTab)->layout()))
        box->addWidget(print, 0, Qt::AlignLeft);
    core::data::TableDataset &rows = levels();
    // Looked up once, because the style callback runs for every painted cell and would otherwise
    // search the fields by name each time.
    const int quantity = rows.field(u"MnozstviLookUp"_s).index();
    const int minimum = rows.field(u"MinLimitLookUp"_s).index();
    // The column is ignored, so the whole row turns red. What counts is the quantity over all
    // stores: a row with 2 pieces here and 50 in total is tested with 50 against the overall
    // minimum.
    list()->setCellStyle([&rows, quantity, minimum](int row, int, int role) -> QVariant {
        if (role != Qt::BackgroundRole
            || !catalogue::belowOverallMinimum(rows.valueAt(row, quantity),
                                               rows.valueAt(row, minimum)))
            return {};
        return QColor(Qt::red);
    });
    // Stays false if the query fails, so the window still opens, only without the notes pane.
    bool notesWanted = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        notesWanted =
            context.connection
                .scalar(
                    u"SELECT PoznSkladTamsen FROM UisParam WHERE KodUIS = ?"_s,
                    {ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode()})
                .toBool();
    });
    if (notesWanted)
        addNotesPane();
}

// Defaulted here, where MemDataset is a complete type, as the unique_ptr holding the notes
// requires.
TfrmStavNaSkladech::~TfrmStavNaSkladech() = default;

void TfrmStavNaSkladech::addNotesPane()
{
    // Holds the notes in memory only. Its fields are declared before the grid is built on it; rows
    // arrive when loadNotes() runs.
    m_notes = std::make_unique<core::data::MemDataset>(u"qPoznamky"_s);
    catalogue::DocumentNotes::declare(*m_notes);
    m_notesTitle = new QPushButton(tr("Poznámky u skladových dokladů (posledních 20 textů)"), this);
    m_notesTitle->setObjectName(u"lblPoznamky"_s);
    // Flat, so that it reads as the pane's heading while still being the button that loads the
    // notes.
    m_notesTitle->setFlat(true);
    auto *grid = new ui::forms::DatasetGrid(*m_notes, context().prompt, this);
    grid->setObjectName(u"SMDBGridPoznamky"_s);
    grid->setColumns(
        {{u"DatumPoh"_s, QT_TRANSLATE_NOOP("stock::TfrmStavNaSkladech", "Datum"), 16},
         {u"PopisCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmStavNaSkladech", "Popis100"), 40},
         {u"Popis"_s, nullptr, 40}},
        "stock::TfrmStavNaSkladech");
    grid->setMaximumHeight(140);
    if (auto *box = qobject_cast<QBoxLayout *>(page(listTab)->layout())) {
        box->addWidget(m_notesTitle, 0, Qt::AlignLeft);
        box->addWidget(grid);
    }
    connect(m_notesTitle, &QPushButton::clicked, this, &TfrmStavNaSkladech::loadNotes);
    // The notes are the row's only until the row moves on.
    connect(&levels(), &core::data::Dataset::currentChanged, this, [this] {
        // Yellow means the notes of this row have not been loaded, lime that they have. Loading
        // waits for a click, so moving through the list runs no notes query for each row passed.
        m_notes->emptyTable();
        m_notesTitle->setStyleSheet(u"background: yellow;"_s);
    });
}

void TfrmStavNaSkladech::loadNotes()
{
    // The notes dataset exists only when the pane was added, so a call without the pane does
    // nothing.
    if (!m_notes || levels().isEmpty())
        return;
    // The heading turns lime only if the fill succeeded; after an error it keeps the colour it
    // had.
    if (core::data::runShowingErrors(&context().prompt, [this] {
            catalogue::DocumentNotes::fill(context().connection, levels()[u"KodMat"_s].asString(),
                                           *m_notes);
        }))
        m_notesTitle->setStyleSheet(u"background: lime;"_s);
}

void TfrmStavNaSkladech::printList()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        // The print gets the live dataset, with the user's filter and order still set on it, along
        // with the store line shown above the list.
        StockPrints(context(), reporting::printsOf(context()))
            .stockList(levels(), allStores(), storeText());
    });
}

void TfrmStavNaSkladech::printLabels()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        StockPrints(context(), reporting::printsOf(context())).shelfLabels(levels());
    });
}

void TfrmStavNaSkladech::printMoveProposal()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        core::services::WaitCursor wait;
        // Read from the database independently of the list, so neither the user's filter nor the
        // current row affects the proposal.
        const std::vector<catalogue::MoveProposal::Row> rows =
            catalogue::MoveProposal::read(context().connection);
        // The wait cursor covers the query only and is gone before the print starts, which may
        // need the user.
        wait.restore();
        StockPrints(context(), reporting::printsOf(context())).moveProposal(rows);
    });
}

// The plain variant: one sortable column, no print menu, no row colouring and no notes, just the
// shared list over the location dataset.
TfrmStavNaSkladechLokace::TfrmStavNaSkladechLokace(core::AppContext &context,
                                                   core::ScreenRegistry &screens, bool fromMenu,
                                                   QWidget *owner)
    : StockLevelList(context, screens, stockModule(context).nxSkladStavUmistAll,
                     u"TfrmStavNaSkladechLokace"_s, u"byDefault"_s, locationColumns,
                     {{u"KodMat"_s, u"byDefault"_s}}, fromMenu, owner)
{
    setWindowTitle(tr("Stavy na místních skladech - lokace"));
    // Without the button for new codes; only the jump to the material of the current row is
    // offered.
    addCatalogueButtons(false);
}

} // namespace stock
