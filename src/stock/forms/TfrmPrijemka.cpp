/*
 * Drives the window that enters a receipt into a store. The installation's rules, read first in
 * the constructor, decide which head fields and line editors are built and whether material notes
 * are collected. Pickers, an order and the imports supply lines for fftSklDokR, while writeHead()
 * stores picked values in the head, fftSklDokH. Taking an order, splitting costs and converting
 * currency end in updateSum(), which shows the difference between the copied invoice price and the
 * lines. Fixing the document runs ReceiptFix and then moves its files from the folder of the
 * temporary number to that of the final one.
 */
#include "stock/forms/TfrmPrijemka.h"

#include "stock/CostSplit.h"
#include "stock/IssueDocument.h"
#include "stock/LineFind.h"
#include "stock/ReaderImport.h"
#include "stock/ReceiptCsvImport.h"
#include "stock/ReceiptCurrency.h"
#include "stock/ReceiptFix.h"
#include "stock/ReceiptPlannedPrices.h"
#include "stock/ReceiptFromOrder.h"
#include "stock/StockPosting.h"
#include "stock/forms/ColumnPickers.h"
#include "stock/forms/DateTextDelegate.h"
#include "stock/forms/EntryLines.h"
#include "stock/forms/FixHooks.h"
#include "stock/forms/StockPickers.h"
#include "stock/forms/StockPrints.h"
#include "stock/labels/StockLabels.h"
#include "stock/registers/DocumentFolderMove.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/kit/RecordDocuments.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/LookupPicker.h"
#include "ui/forms/ScreenServices.h"

#include <QGridLayout>
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// The approved open orders of the user's series.
const ui::forms::CodeListDialog::Definition openOrders{
    "stock::TfrmPrijemka",
    QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Objednávky"),
    u"CisObj"_s,
    {{u"CisObj"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Č.obj."), 8},
     {u"PCisObj"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Číslo"), 14},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dodavatel"), 30},
     {u"DatVyst"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Vystaveno"), 12},
     {u"Mena"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Měna"), 5},
     {u"KcNab"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Cena"), 12}},
};

} // namespace

TfrmPrijemka::TfrmPrijemka(core::AppContext &context, shell::Shell &shell,
                           const StockServices &services, QWidget *owner)
    : DocumentWindow(context, shell, services,
                     {.formName = u"TfrmPrijemka"_s,
                      .windowTitle = tr("Příjem na sklad"),
                      .title = tr("Příjemka"),
                      .titleName = {},
                      .minimumSize = {828, 582},
                      .letter = u"P"_s,
                      .quantityField = u"Prijem"_s,
                      .kindSetting = u"DrPprijem"_s,
                      .target = {},
                      .findFields = {u"KodPol"_s, u"NazevMatLookUp"_s, u"Dim1"_s, u"Dim2"_s,
                                     u"NaklStred"_s, u"Dim4"_s, u"Umisteni"_s, u"SklUcet"_s},
                      .kindMissing = tr("Nejprve vyplňte Druh pohybu!", "IDS_0")},
                     owner)
    , m_pickers(std::make_unique<StockPickers>(context, shell.screens, this))
{
    m_open.emplace(stockModule().JeOtevrenaPrijemka, true);
    // Made anew for each window, so nothing remembered for an earlier receipt carries over into
    // this one.
    m_services.remembered = std::make_shared<CurrencyAmounts>();
    // Read before the parts are built, since the head, the lines and the notes panel branch on
    // these rules. If the reading fails, the error is shown and the window is built with whatever
    // m_installations held before.
    core::data::runShowingErrors(
        &context.prompt, [&] { m_installations = ReceiptInstallations::read(mainModule()); });
    // buildHead(), buildLines() and buildNotesPanel() each append to the window's vertical layout,
    // so the order of these calls is their order from top to bottom.
    buildHead();
    buildLines();
    buildButtons();
    buildNotesPanel();
    finishFrame();
}

TfrmPrijemka::~TfrmPrijemka()
{
    // The callback set in buildNotesPanel() holds a pointer to this window, while the stock module
    // lives on. It is withdrawn here under the same condition as it was set, or a later note would
    // reach a destroyed window.
    if (m_installations.notes)
        stockModule().setReceiptNotes({});
    releaseWidgets();
}

// The panel is built in any case and starts hidden; only the sources of notes depend on the
// installation's rule. Without that rule neither the typed lines nor an order put anything into
// m_notes, so the panel stays hidden.
void TfrmPrijemka::buildNotesPanel()
{
    m_notesPanel = new QWidget(this);
    m_notesPanel->setObjectName(u"OrviskPanel"_s);
    auto *box = new QVBoxLayout(m_notesPanel);
    box->addWidget(new QLabel(tr("Poznámka:"), m_notesPanel));
    m_notesMemo = new QPlainTextEdit(m_notesPanel);
    m_notesMemo->setObjectName(u"OrviskMemo"_s);
    m_notesMemo->setReadOnly(true);
    m_notesMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->addWidget(m_notesMemo);
    auto *row = new QHBoxLayout;
    auto *close = new QPushButton(tr("Zavřít"), m_notesPanel);
    close->setObjectName(u"btnOrviskOK"_s);
    auto *clear = new QPushButton(tr("Vymazat poznámku z karty materiálu"), m_notesPanel);
    clear->setObjectName(u"btnOrviskDel"_s);
    row->addWidget(close);
    row->addWidget(clear);
    row->addStretch();
    box->addLayout(row);
    connect(close, &QPushButton::clicked, this, &TfrmPrijemka::closeNotes);
    connect(clear, &QPushButton::clicked, this, &TfrmPrijemka::clearNotesOnCards);
    m_notesPanel->hide();
    static_cast<QVBoxLayout *>(layout())->addWidget(m_notesPanel);
    // Notes that come with typed lines arrive through this callback and are shown at once, unlike
    // the notes of an order, which are collected first and shown together.
    if (m_installations.notes)
        stockModule().setReceiptNotes([this](const QStringList &notes) {
            m_notes.addTyped(notes);
            showNotes();
        });
}

// Sets the panel's text and its visibility together from m_notes. Callers change m_notes first and
// then call this; an empty collection hides the panel.
void TfrmPrijemka::showNotes()
{
    m_notesMemo->setPlainText(m_notes.text());
    m_notesPanel->setVisible(!m_notes.isEmpty());
}

// Empties only the window's own collection and leaves the material cards alone. The focus is moved
// to the lines because the button just pressed disappears with the panel.
void TfrmPrijemka::closeNotes()
{
    m_notes.clear();
    showNotes();
    lines()->setFocus();
}

// Clears the notes on the cards and then closes the panel. The current line's code is passed
// along, or an empty text when the document has no line. After an error the panel stays open with
// its notes, so the user can try again.
void TfrmPrijemka::clearNotesOnCards()
{
    const core::data::TableDataset &rows = stockModule().fftSklDokR;
    const QString current = rows.isEmpty() ? QString() : rows[u"KodPol"_s].asString();
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            m_notes.clearCards(m_context.connection, current);
            // The material rule reads the catalogue's rows.
            core::data::TableDataset &catalogue =
                ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftMatCis;
            // An open catalogue still holds the rows as read before the clearing. A closed one is
            // left closed.
            if (catalogue.isActive())
                catalogue.refresh();
        }))
        return;
    closeNotes();
}

// Lays the head out in pairs, and row moves on only when a pair is complete. With no dimensions
// but with the costs, the symbol and the copied price take row 3, the sum and the difference row
// 4, the rate and the customs costs row 5, the split button and the other costs row 6, and the
// description row 7. Each dimension that is shown pushes all of these down by one.
void TfrmPrijemka::buildHead()
{
    auto *grid = new QGridLayout;
    addStoreRow(*grid, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Sklad:"));
    std::vector<HeadField> fields{
        kindField(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Druh pohybu"), 1),
        {.caption = QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Účetní doklad"),
         .field = u"UcDokl"_s,
         .editorName = "DBEditUcDokl",
         .row = 1,
         .column = 2},
        {.caption = QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Datum"),
         .field = u"DatumPoh"_s,
         .editorName = "DBEditDatum",
         .row = 2},
        partnerField(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dodavatel"), 2, 2,
                     [this] { choosePartner(); })};
    int row = 3;
    // The head's dimensions, where an installation keeps something in them.
    if (m_installations.costCentre || m_installations.workerDimensions) {
        // The cost centre wins when both rules are on. chooseHeadDimension1() tests the same rule
        // to find the field it writes, so the two places must change together.
        fields.push_back({.caption = m_installations.costCentre
                              ? QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Nakl.středisko")
                              : QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dimenze1"),
                          .field = m_installations.costCentre ? u"NaklStred"_s : u"Dim1"_s,
                          .editorName = "DBEditDim1",
                          .row = row++,
                          .column = 2,
                          .buttonName = "btnDim1",
                          .pick = [this] { chooseHeadDimension1(); }});
    }
    if (m_installations.deliveryNote || m_installations.workerDimensions) {
        // The rule changes only the caption; the field is Dim2 either way.
        fields.push_back({.caption = m_installations.deliveryNote
                              ? QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dodací list")
                              : QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dimenze2"),
                          .field = u"Dim2"_s,
                          .editorName = "DBEditDim2",
                          .row = row++,
                          .column = 2,
                          .buttonName = "btnDim2",
                          .pick = [this] { chooseHeadDimension2(); }});
    }
    // Here too only the caption follows the rule, while the value goes into VS in both cases.
    fields.push_back({.caption = m_installations.orderNumberCaption
                          ? QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Číslo obj.")
                          : QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Variab.symbol"),
                      .field = u"VS"_s,
                      .editorName = "DBEditVS",
                      .row = row});
    fields.push_back({.caption = QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Opis fakt.ceny"),
                      .field = u"OpisCenaF"_s,
                      .editorName = "DBEditOpisCenaF",
                      .row = row++,
                      .column = 2});
    // Filled by updateSum(), and blank when there is no difference.
    m_difference = new QLabel(this);
    m_difference->setObjectName(u"lblRozdil"_s);
    m_difference->setStyleSheet(u"color: red;"_s);
    fields.push_back({.caption = QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Suma fakt.ceny"),
                      .row = row,
                      .widget = sumLabel()});
    fields.push_back({.caption = QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Rozdíl"),
                      .row = row++,
                      .column = 2,
                      .widget = m_difference});
    // The editors made in the order the head is read: the focus starts on the
    // kind.
    addHead(*grid, fields);
    // The first batch is already in the grid. Without this the second addHead() would receive the
    // same fields again.
    fields.clear();

    auto *rateBox = new QWidget(this);
    auto *rateRow = new QHBoxLayout(rateBox);
    rateRow->setContentsMargins({});
    rateRow->addWidget(headEditor(u"Kurz"_s, "DBEditKurz"));
    rateRow->addWidget(headEditor(u"Mena"_s, "DBEditMena"));
    auto *convert = new QToolButton(this);
    convert->setObjectName(u"lblKurz"_s);
    convert->setText(tr("Přepočet"));
    convert->setToolTip(tr("Přepočet kurzem"));
    rateRow->addWidget(convert);
    connect(convert, &QToolButton::clicked, this, &TfrmPrijemka::convertCurrency);
    // The row is not advanced here, because the customs costs, when shown, go to the right of the
    // rate.
    fields.push_back({.caption = QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Kurz / měna"),
                      .row = row,
                      .widget = rateBox});
    // The costs and their split only where the installation splits them.
    if (core::modules::tdm2::setting(mainModule(), u"RozpNaklPrijem"_s).toBool()) {
        fields.push_back({.caption = QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Celní náklady"),
                          .field = u"CloNakl"_s,
                          .editorName = "DBEditCloNakl",
                          .row = row++,
                          .column = 2});
        fields.push_back({.caption = QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Ostatní náklady"),
                          .field = u"OstNakl"_s,
                          .editorName = "DBEditOstNakl",
                          .row = row,
                          .column = 2});
        auto *split = new QPushButton(tr("Rozpočítat"), this);
        split->setObjectName(u"btnRozpocitat"_s);
        split->setToolTip(tr("Rozpočítat"));
        grid->addWidget(split, row, 0);
        connect(split, &QPushButton::clicked, this, &TfrmPrijemka::splitCosts);
    }
    // Steps past the rate's row, or past the row of the other costs where these are shown, so the
    // description starts on a free row.
    ++row;
    fields.push_back({.caption = QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Popis"),
                      .field = u"Popis"_s,
                      .editorName = "DBMemoPopis",
                      .row = row,
                      .maximumHeight = 60});
    addHead(*grid, fields);
    auto *fromOrder = new QPushButton(tr("přiřadit položky dle objednávky"), this);
    fromOrder->setObjectName(u"btnPriradObj"_s);
    grid->addWidget(fromOrder, row, 3);
    connect(fromOrder, &QPushButton::clicked, this, &TfrmPrijemka::btnPriradObjClick);
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);
}

void TfrmPrijemka::buildLines()
{
    core::modules::TDMsklad &stock = stockModule();
    auto *pages = new QTabWidget(this);
    pages->setObjectName(u"PageControl1"_s);
    auto *linesPage = new QWidget(pages);
    auto *linesBox = new QVBoxLayout(linesPage);
    linesBox->setContentsMargins({});
    // These columns show looked-up or computed values. Both this list and the pickers still change
    // below, depending on the rules for Dim1, and must be complete before addLines() receives
    // them.
    QStringList readOnly{u"NazevMatLookUp"_s, u"JednotkaLookUp"_s, u"AktCenaNaSkladuLookUp"_s,
                         u"SumaFakCena"_s,    u"StavPredLookUp"_s, u"StavPoCalc"_s};
    std::vector<ColumnPicker> pickers{{u"KodPol"_s, [this] { chooseMaterial(); }},
                                      {u"Dim2"_s, [this] { chooseLineDimension(u"Dim2"_s); }},
                                      {u"NaklStred"_s, [this] { chooseLineCostCentre(); }},
                                      {u"Dim4"_s, [this] { chooseLineWorker(); }},
                                      {u"Umisteni"_s, [this] { chooseLocation(); }}};
    // Where the lines' Dim1 holds a date it has its date editor instead of
    // the dimensions' list, for those who may change the plan calendar.
    const bool datesTyped = m_installations.lineDates
        && core::login::RoleRights::load(m_context.connection, mainModule().loggedUserRole())
               .right(u"ChangeCalPlan"_s);
    // Dim1 ends in one of three forms. Without dates it opens the list of dimensions; with dates
    // and the right to change them it gets the date delegate set below; with dates but without the
    // right it is read-only.
    if (!m_installations.lineDates)
        pickers.push_back({u"Dim1"_s, [this] { chooseLineDimension(u"Dim1"_s); }});
    else if (!datesTyped)
        readOnly.append(u"Dim1"_s);
    addLines(
        {{u"KodPol"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Kód"), 14},
         {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Název"), 30},
         {u"Prijem"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Množství"), 10},
         {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "MJ"), 5},
         {u"AktCenaNaSkladuLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Akt.pr.cena"), 10},
         {u"FakCena"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Cena/MJ"), 10},
         {u"SumaFakCena"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Celkem"), 10},
         {u"StavPredLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "StavPřed"), 10},
         {u"StavPoCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "StavPo"), 10},
         {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Skl.účet"), 8},
         {u"Dim1"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dimenze1"), 10},
         {u"Dim2"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dimenze2"), 12},
         {u"NaklStred"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Nákl.střed."), 10},
         {u"Dim4"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dimenze4"), 10},
         {u"PocetEtiket"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Počet etiket"), 6},
         {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Umístění"), 12},
         {u"CenaNakup"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Cena nákup"), 10, {}, false},
         {u"FakCenaCM"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "CenaCM/MJ"), 10, {}, false},
         {u"Por"_s, nullptr, 4},
         {u"CisObj"_s, nullptr, 8, {}, false}},
        readOnly, false, std::move(pickers), "DBNavigator1", linesBox);
    // The delegate can be set only now, as addLines() has just made the grid and its columns. It
    // receives a function instead of a fixed date, so the current day can be asked for at the time
    // of typing, even in a window left open past midnight.
    if (datesTyped) {
        auto *dates =
            new DateTextDelegate([this] { return m_context.clock.now().date(); }, lines());
        lines()->setItemDelegateForColumn(lines()->columnOf(u"Dim1"_s), dates);
    }
    QAction *planned = new QAction(tr("Naplnit do cen CenaPlan z MatCis"), lines());
    planned->setObjectName(u"NaplnitCenaPlan1"_s);
    connect(planned, &QAction::triggered, this, &TfrmPrijemka::fillPlannedPrices);
    lines()->addAction(planned);
    // With this policy Qt builds the grid's context menu from the actions added to it, so a
    // further action on lines() appears there without more code.
    lines()->setContextMenuPolicy(Qt::ActionsContextMenu);
    pages->addTab(linesPage, tr("Položky"));
    // Until the fix the files lie in the folder of the temporary number.
    m_documents = new ui::forms::DocumentsTab(m_context, m_opener,
                                              {.documents = stock.nxDokumentySklDok,
                                               .master = stock.fftSklDokH,
                                               .caption = tr("Doklad:"),
                                               .nameField = u"CDokl"_s,
                                               .ownerField = u"CDokl"_s,
                                               .area = registers::DocumentFolderMove::area},
                                              pages);
    m_documents->setObjectName(u"tabDokumenty"_s);
    pages->addTab(m_documents, tr("Dokumenty"));
    // The stretch factor lets the tabs take up spare height when the window grows.
    static_cast<QVBoxLayout *>(layout())->addWidget(pages, 1);
}

// The confirmation appears only when the fill ran through without an error; otherwise the error
// shown is the only message.
void TfrmPrijemka::fillPlannedPrices()
{
    if (core::data::runShowingErrors(
            &m_context.prompt, [this] { ReceiptPlannedPrices(stockModule().fftSklDokR).fill(); }))
        m_context.prompt.message(tr("OK"));
}

void TfrmPrijemka::buildButtons()
{
    const std::vector<QPushButton *> buttons =
        addButtons({{tr("přiřadit položky příjmu"), "btnPriradit", [this] { priraditPolozky(); }},
                    {tr("Fixovat"), "btnUloz", [this] { BitBtn5Click(); }, {}, Role::Fix},
                    {tr("Zrušit zápis"), "btnZrusit", [this] { zrusitZapis(); }},
                    {tr("Čtečka"), "btnCtecka", [this] { readerImport(); }, tr("Načtení z čtečky")},
                    {tr("Skener"), "btnScanner", [this] { prepareScan(); },
                     tr("Režim snímače čárových kódů"), Role::Scanner},
                    {tr("Etikety"), "btnEtikety", [this] { entry().printLabels(); }},
                    {tr("Tisk"), "btnTisk", [this] { printUnfixed(); }},
                    {tr("Najít"), "btnNajit", [this] { find(); }}},
                   "MemoSnimac");
    // The CSV import is for administrators.
    if (mainModule().loggedUserIsAdministrator()) {
        // Index 3 is btnCtecka, counted from 0 in the list above: btnPriradit, btnUloz, btnZrusit,
        // btnCtecka. A button inserted before it would get the import menu instead.
        QPushButton *reader = buttons[3];
        auto *menu = new QMenu(reader);
        menu->addAction(tr("Import CSV"), this, &TfrmPrijemka::csvImport);
        reader->setContextMenuPolicy(Qt::CustomContextMenu);
        // The signal gives the point in the button's own coordinates, while popup() expects a
        // point on the screen.
        connect(reader, &QWidget::customContextMenuRequested, menu,
                [reader, menu](const QPoint &at) { menu->popup(reader->mapToGlobal(at)); });
    }
}

// Shows how far the copied invoice price, with both costs added, is from the total of the lines.
// With 1000 copied, a total of 1050 and costs of 30 and 20, 1000 - 1050 + 30 + 20 gives 0 and the
// label is blank. Without the costs the label would read -50.00.
void TfrmPrijemka::updateSum()
{
    using core::services::Money;
    // Called before the test for an empty head, so the displayed sum is renewed even when there is
    // no head to compare it with.
    const Money total = showSum();
    const core::data::TableDataset &head = stockModule().fftSklDokH;
    if (head.isEmpty())
        return;
    const Money difference = head[u"OpisCenaF"_s].asMoney() - total + head[u"CloNakl"_s].asMoney()
        + head[u"OstNakl"_s].asMoney();
    // The comparison is made on Money and the conversion to double serves the display alone, so
    // binary rounding of the double does not decide whether a difference is shown.
    m_difference->setText(difference == Money() ? QString()
                                                : QString::number(difference.toDouble(), 'f', 2));
}

// Picks one material or, where the installation allows it, several ticked ones. A plain pick sets
// the code of the line opened by editLine(). Ticked materials, even a single one, go to
// addTickedMaterials() and are posted there.
void TfrmPrijemka::chooseMaterial()
{
    core::data::TableDataset &lines = stockModule().fftSklDokR;
    const QString current = lines.isEmpty() ? QString() : lines[u"KodPol"_s].asString();
    const core::MaterialPick pick = core::pickMaterials(
        m_shell.screens, m_context.shellValues, current,
        {.several = m_installations.severalMaterials, .remembered = true, .offersNew = true});
    const QStringList &chosen = pick.chosen;
    // An empty choice is a cancelled pick and leaves the lines as they were.
    if (chosen.isEmpty())
        return;
    if (pick.ticked) {
        addTickedMaterials(chosen);
        return;
    }
    const QVariant code = chosen.first();
    // The line is left unposted, so the user can go on and fill in its other fields.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        entry().editLine();
        lines[u"KodPol"_s] = code;
    });
}

// Posts one line for each ticked code, in the order given. If a line is already being edited, it
// takes the first code, and the following codes are appended after it. Three codes thus add two
// lines to an existing line under edit, but three lines when nothing is being edited.
void TfrmPrijemka::addTickedMaterials(const QStringList &codes)
{
    core::data::TableDataset &lines = stockModule().fftSklDokR;
    // A store of one location takes every line there.
    const bool oneLocation =
        core::modules::tdm2::setting(mainModule(), u"SledSkladLokace"_s).toBool()
        && m_context.connection
               .scalar(u"SELECT JednaLokaceCisSkl FROM CisSklad WHERE Cislo = ?"_s,
                       {document().store()})
               .toBool();
    // An error ends the loop, and lines posted before it stay in the document. The sum is
    // therefore renewed afterwards in either case.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        for (const QString &code : codes) {
            if (!lines.isEditing())
                lines.append();
            lines[u"KodPol"_s] = code;
            if (oneLocation)
                lines[u"Umisteni"_s] = document().store();
            lines.post();
        }
    });
    updateSum();
}

void TfrmPrijemka::chooseLocation()
{
    entry().chooseLocation(u"Umisteni"_s, document().store());
}

void TfrmPrijemka::chooseLineDimension(const QString &field)
{
    // A cancelled list writes nothing. Unlike for the head's dimension, the present value is not
    // handed to the list.
    if (QString chosen; m_pickers->dimension({}, chosen))
        writeLineField(field, chosen);
}

void TfrmPrijemka::chooseLineCostCentre()
{
    const core::data::TableDataset &lines = stockModule().fftSklDokR;
    const QString current = lines.isEmpty() ? QString() : lines[u"NaklStred"_s].asString();
    // Stays false when the list fails with an error, so the line is written only after a real
    // choice.
    bool ok = false;
    QString chosen;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { ok = m_pickers->costCentre(current, chosen); });
    if (ok)
        writeLineField(u"NaklStred"_s, chosen);
}

void TfrmPrijemka::chooseLineWorker()
{
    if (QString dim4; m_pickers->worker(dim4))
        writeLineField(u"Dim4"_s, dim4);
}

void TfrmPrijemka::choosePartner()
{
    core::data::TableDataset &head = stockModule().fftSklDokH;
    QVariant chosen;
    QString name;
    if (!m_pickers->partner(head[u"Partner"_s].value(), chosen, &name))
        return;
    // Where the supplier's name is kept in Dim2, it is cut to the size of that field. With a size
    // of 20, a name of 30 characters keeps its first 20, and a shorter one stays whole. Otherwise
    // only Partner changes.
    writeHead([&] {
        head[u"Partner"_s] = chosen;
        if (m_installations.supplierName)
            head[u"Dim2"_s] = name.left(head[u"Dim2"_s].size());
    });
}

// Wraps a change of the head in edit and post, so callers only assign fields. If the head is
// already being edited, that edit is continued and its pending values are posted as well. When the
// assignment throws, the error is shown and the post is not reached.
void TfrmPrijemka::writeHead(const std::function<void()> &write)
{
    core::data::TableDataset &head = stockModule().fftSklDokH;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!head.isEditing())
            head.edit();
        write();
        head.post();
    });
}

void TfrmPrijemka::chooseHeadDimension1()
{
    core::data::TableDataset &head = stockModule().fftSklDokH;
    QString field = u"Dim1"_s;
    QString chosen;
    bool ok = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Makes the same choice as buildHead(): NaklStred under the cost centre rule, otherwise
        // Dim1 with a worker's names. The return leaves only the lambda, so the write below still
        // follows.
        if (m_installations.costCentre) {
            field = u"NaklStred"_s;
            ok = m_pickers->costCentre(head[field].asString(), chosen);
            return;
        }
        QString surname;
        QString firstName;
        ok = m_pickers->workerNames(surname, firstName);
        chosen = surname + firstName;
    });
    // False after a cancelled pick and also after an error, and the head then keeps its value.
    if (!ok)
        return;
    writeHead([&] { head[field] = chosen.left(head[field].size()); });
}

void TfrmPrijemka::chooseHeadDimension2()
{
    core::data::TableDataset &head = stockModule().fftSklDokH;
    QString chosen;
    if (!m_pickers->dimension(head[u"Dim2"_s].asString(), chosen))
        return;
    // The delivery note is also the document's symbol and its accounting number.
    writeHead([&] {
        // Each field cuts the text to its own size. If Dim2 held 20 characters and VS 10, a number
        // of 13 characters would be whole in Dim2 and reduced to its first 10 in VS.
        for (const QString &field : {u"Dim2"_s, u"VS"_s, u"UcDokl"_s})
            head[field] = chosen.left(head[field].size());
    });
}

// Takes over the lines of an order picked from a list. The user's permission comes first, then the
// list, the lines and the split of costs. The notes, the log and the sum come last because they
// show the result of the earlier steps. Cancelling the list takes nothing, but the lines have been
// enabled by then.
void TfrmPrijemka::btnPriradObjClick()
{
    core::modules::TDMsklad &stock = stockModule();
    ReceiptFromOrder take(stock, m_context.prompt, stock.context().listing);
    take.setInstallations(m_installations);
    // Notes are only collected while the lines are being taken. showNotes() below then shows them
    // once for the whole order.
    if (m_installations.notes)
        take.setNotes([this](const QString &code, const QString &name, const QStringList &notes) {
            m_notes.addFromOrder(code, name, notes);
        });
    const int user = mainModule().loggedUserCode();
    bool may = false;
    // Stops both when the check failed with an error and when it ran and refused the user.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { may = take.mayTake(user); }) || !may)
        return;
    setLinesEnabled(true);
    core::data::QueryDataset orders(m_context.connection, u"qObjednavky"_s);
    // Typed as the order header's fields, so the list shows the issue date as
    // a date and the price as an amount, not as what the store holds.
    using core::data::FieldType;
    orders.declareField(u"CisObj"_s, FieldType::Integer);
    orders.declareField(u"PCisObj"_s, FieldType::String, 20);
    orders.declareField(u"Nazev"_s, FieldType::String, 80);
    orders.declareField(u"DatVyst"_s, FieldType::DateTime);
    orders.declareField(u"Mena"_s, FieldType::String, 3);
    orders.declareField(u"KcNab"_s, FieldType::Currency);
    orders.setSql(ReceiptFromOrder::ordersSql());
    orders.setParam(u"Uzivatel"_s, user);
    // The truth values are bound as parameters, so the names Ano and Ne must match those in the
    // text from ordersSql().
    orders.setParam(u"Ano"_s, true);
    orders.setParam(u"Ne"_s, false);
    orders.setReadOnly(true);
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { orders.open(); }))
        return;
    // Declared after orders and therefore destroyed before it, which the picker needs because it
    // shows that dataset.
    ui::forms::LookupPicker picker(orders, openOrders, m_context.prompt, this);
    picker.setObjectName(u"TfrmObjednavky"_s);
    // Moves to the last row before the picker runs, so the user starts at the end of the list.
    orders.last();
    // A list can be accepted while it is empty, and then there is no current order to read.
    if (picker.exec() != QDialog::Accepted || orders.isEmpty())
        return;
    const qint64 order = orders[u"CisObj"_s].value().toLongLong();
    // Feeds m_fromOrder, which is only ever switched on here. Once one order has been taken, a
    // second attempt that takes nothing does not reset it, and BitBtn5Click() passes it on to
    // ReceiptFix.
    bool taken = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { taken = take.take(order); });
    // Also after a failure part-way: the lines posted so far are the order's.
    m_fromOrder = m_fromOrder || taken;
    // The split needs the order's lines in place, so it follows take(), and it runs only when that
    // order brought costs with it.
    if (taken && take.hadCosts())
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { CostSplit(stock, m_context.prompt).run(); });
    showNotes();
    // The log may be absent, and one without entries opens no window.
    if (core::log::VypisLog *listing = stock.context().listing; listing && !listing->isEmpty())
        listing->showModal();
    updateSum();
}

void TfrmPrijemka::splitCosts()
{
    // The line being typed must be posted before the costs are split over the lines. If it cannot
    // be posted, nothing is split.
    if (!postPendingLine())
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { CostSplit(stockModule(), m_context.prompt).run(); });
    // Renewed even after an error, since some lines may already carry new prices.
    updateSum();
}

void TfrmPrijemka::convertCurrency()
{
    // As with the split of costs, a pending line that cannot be posted stops the conversion.
    if (!postPendingLine())
        return;
    // The setting only chooses the direction flag passed to the conversion; the lines are
    // converted in both cases.
    const bool toEuro = core::modules::tdm2::setting(mainModule(), u"PrevodMenyEUR"_s).toBool();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { convertReceiptLines(stockModule(), toEuro); });
    updateSum();
}

void TfrmPrijemka::readerImport()
{
    if (!readyForImport())
        return;
    ReaderImport::Settings settings = readerSettings();
    // The store's number stands for its only location. The database is asked for the flag only
    // when locations are tracked at all, because the second condition is skipped otherwise.
    settings.fromCatalogue = true;
    // A store of one location takes every line there.
    if (core::modules::tdm2::setting(mainModule(), u"SledSkladLokace"_s).toBool()
        && m_context.connection
               .scalar(u"SELECT JednaLokaceCisSkl FROM CisSklad WHERE Cislo = ?"_s,
                       {document().store()})
               .toBool())
        settings.location = document().store();
    runReaderImport(settings);
}

void TfrmPrijemka::csvImport()
{
    if (!readyForImport())
        return;
    core::modules::TDMsklad &stock = stockModule();
    // The user's setting holds the path for the reader, and fileBeside() derives the path of the
    // CSV file from it.
    const QString path = ReceiptCsvImport::fileBeside(userSetting(u"CteckaPath"_s).toString());
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ReceiptCsvImport(stock, m_context.prompt, stock.context().listing).run(path);
    });
    // Runs also after a failed import, as rows read before the error may already be among the
    // lines.
    updateSum();
}

// Gathers what ReceiptFix needs, runs it and lets endFix() finish the window. When beginFix()
// refuses, nothing else happens and endFix() is not called.
void TfrmPrijemka::BitBtn5Click()
{
    if (!beginFix())
        return;
    core::modules::TDMsklad &stock = stockModule();
    core::modules::TDM &main = mainModule();
    StockPosting posting(m_context.connection, m_context.clock);
    auto hooks = fixHooks<ReceiptFix::Hooks>();
    // Gives ReceiptFix the same location list that the column Umisteni opens, so a location can be
    // chosen for the current line while it runs.
    hooks.chooseLocation = [this] { chooseLocation(); };
    hooks.recomputeOrder = m_services.recomputeOrder;
    // The labels are found by the number handed to the hook, together with the letter P and the
    // store, and not by the temporary number held below.
    hooks.printLabels = [this](qint64 number) {
        StockPrints(m_context, reporting::printsOf(m_context))
            .documentLabels(labels::StockLabels(m_context.connection)
                                .ofDocument({number, u"P"_s, document().store()}));
    };
    ReceiptFix fix(m_context.connection, m_context.prompt, stock, stock.context().listing, posting,
                   std::move(hooks), m_installations);
    const core::data::TableDataset &lines = stock.fftSklDokR;
    // Read before ReceiptFix runs, because the document then gets another number. The folder move
    // needs both: the old one to find the files and fixedNumber() to place them.
    const qint64 temporaryNumber = documentNumber();
    bool fixed = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The location of the current line is passed along, or an empty text when the document has
        // no lines.
        fixed = fix.BitBtn5Click(temporaryNumber, main.loggedUserCode(), main.loggedUserName(),
                                 m_fromOrder,
                                 lines.isEmpty() ? QString() : lines[u"Umisteni"_s].asString());
    });
    // The function passed here captures locals such as fix and temporaryNumber by reference, so
    // endFix() must call it before returning and must not keep it.
    endFix(fixed, [&] {
        // The move has its own error display, so trouble with the files does not change the result
        // already passed in fixed. Files that stayed behind are listed in one warning, each on its
        // own line.
        core::data::runShowingErrors(&m_context.prompt, [&] {
            const QStringList stayed = registers::DocumentFolderMove(m_context.connection)
                                           .run(ui::kit::RecordDocuments::storeOf(
                                                    m_context.connection, main.loggedUserCode()),
                                                temporaryNumber, fix.fixedNumber());
            if (!stayed.isEmpty())
                m_context.prompt.warning(tr("Soubory se nepodařilo přesunout do složky dokladu:")
                                         + u'\n' + stayed.join(u'\n'));
        });
    });
}

void TfrmPrijemka::zrusitZapis()
{
    // The receipt supplies only the wording of the question; cancelDocument() handles the answer.
    cancelDocument(tr("Chcete opravdu zrušit zápis příjemky?", "IDS_8"));
}

} // namespace stock
