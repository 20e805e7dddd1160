/*
 * Shows stock documents with their lines and attached files, and lets the user correct, print or
 * export them according to the mode it was opened in. The constructor puts the opener's filter on
 * the shared heads and then builds either the shared rows or, for the Prices and Periods modes, a
 * dataset of the form's own. Corrections go through m_corrections with the document key and the
 * user making the change, after which reread brings the grids up to date. Since the heads and rows
 * are shared, done settles pending edits and takes the filters off again, leaving the heads on the
 * chosen document.
 */
#include "stock/forms/TfrmEvidPohybu.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/ShellValues.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/services/forms/WaitCursor.h"
#include "reporting/forms/ReportingServices.h"
#include "stock/forms/ColumnPickers.h"
#include "stock/forms/StockPrints.h"
#include "stock/labels/LabelDataExport.h"
#include "stock/labels/StockLabels.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/DocumentsTab.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using stock::registers::DocumentRegisterMode;

namespace stock {

namespace {

// Must equal the literal context in the QT_TRANSLATE_NOOP marks below, because captions are looked
// up by it at run time.
const char *const trContext = "stock::TfrmEvidPohybu";
const QString lineBreak = u"\n\r"_s;

// A free function, because its result is the base class's constructor argument and no member
// exists yet at that point. The opener's filter goes in as the base of the list filter.
ui::kit::RegisterDeclaration declaration(core::data::TableDataset &heads, const QString &base)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidPohybu"_s;
    d.master = &heads;
    d.keyField = u"CDokl"_s;
    d.context = trContext;
    d.tabs = {ui::kit::RegisterTab{
                  .name = TfrmEvidPohybu::listPage,
                  .caption = QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Doklady"),
              },
              ui::kit::RegisterTab{
                  .name = TfrmEvidPohybu::documentsPage,
                  .caption = QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Dokumenty"),
              }};
    d.list = {
        .page = TfrmEvidPohybu::listPage,
        .grid = u"SMDBGrid1"_s,
        .columns = {{u"Zn"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Zn"), 3},
                    {u"DrP"_s, nullptr, 6},
                    {u"CDokl"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Č.dokl"), 10},
                    {u"Sklad"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Sklad"), 6},
                    {u"SkladNazevLookUp"_s, nullptr, 16},
                    {u"SklKam"_s, nullptr, 6},
                    {u"DatumPoh"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Datum"), 16},
                    {u"Partner"_s, nullptr, 8},
                    {u"PartnerLookUp"_s, nullptr, 20},
                    {u"SumCenaMJ"_s, nullptr, 12},
                    {u"SumFakCena"_s, nullptr, 12},
                    {u"Mena"_s, nullptr, 4},
                    {u"CisObj"_s, nullptr, 8},
                    {u"Uco"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Uco"), 7},
                    {u"DatCasFixace"_s, nullptr, 16},
                    {u"StornDokl"_s, nullptr, 8},
                    {u"StorDoklkDokl"_s, nullptr, 8},
                    {u"UcDokl"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Úč.doklad"), 10},
                    {u"VS"_s, nullptr, 10},
                    {u"IDstroje"_s, nullptr, 10},
                    {u"Zapsal"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Zapsal"), 10},
                    {u"Popis"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Popis"), 30},
                    {u"PracovnikCalc"_s, nullptr, 20, {}, false}},
        .locateField = u"CDokl"_s,
        .locateTitle = QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Č.dokl"),
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post,
                    Button::Cancel, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        // Dropping the user's filter keeps the opener's heads, for every user.
        .filter = {.lamp = u"btnFiltr"_s, .base = base},
        .okInPicker = false,
    };
    return d;
}

// The shared rows: the columns a storekeeper may correct in place.
const QStringList editableRowColumns{
    u"SklUcet"_s,  u"Dim1"_s,        u"Dim2"_s, u"NaklStred"_s, u"Dim4"_s,      u"PocetEtiket"_s,
    u"Umisteni"_s, u"UmisteniKam"_s, u"Por"_s,  u"DatumPoh"_s,  u"CenaNakup"_s, u"CenaNakupCM"_s};

// These columns show the shared rows. Listing a field here only displays it; it can be typed only
// if it also stands in editableRowColumns. KodPol is therefore shown and fixed, while Umisteni can
// be corrected.
const std::vector<ui::kit::ListColumn> rowColumns = {
    {u"KodPol"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Kód"), 14},
    {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Název"), 28},
    {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "MJ"), 5},
    {u"Prijem"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Příjem"), 9},
    {u"Vydej"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Výdej"), 9},
    {u"Prevod"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Převod"), 9},
    {u"FakCena"_s, nullptr, 10},
    {u"SumaFakCena"_s, nullptr, 11},
    {u"CenaMJ"_s, nullptr, 10},
    {u"SumaCenaMJ"_s, nullptr, 11},
    {u"StavPred"_s, nullptr, 9},
    {u"StavPo"_s, nullptr, 9},
    {u"StavPredKam"_s, nullptr, 9},
    {u"StavPoKam"_s, nullptr, 9},
    {u"AktCenaPredFix"_s, nullptr, 10},
    {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Skl.účet"), 8},
    {u"UcetLookUp"_s, nullptr, 8},
    {u"Dim1"_s, nullptr, 8},
    {u"Dim1PopisCalc"_s, nullptr, 16},
    {u"Dim2"_s, nullptr, 10},
    {u"NaklStred"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Nakl.střed."), 10},
    {u"Dim4"_s, nullptr, 8},
    {u"PocetEtiket"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Počet etiket"), 6},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Umístění"), 10},
    {u"UmisteniKam"_s, nullptr, 10},
    {u"Por"_s, nullptr, 4},
    {u"DatumPoh"_s, nullptr, 16},
    {u"CenaNakup"_s, nullptr, 10},
    {u"CenaNakupCM"_s, nullptr, 10},
    {u"CisObj"_s, nullptr, 8},
    {u"StornDokl"_s, nullptr, 8},
    {u"StorDoklKdokl"_s, nullptr, 8},
    {u"Uco"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Uco"), 7},
    {u"PrijPC"_s, nullptr, 6},
    {u"IDstroje"_s, nullptr, 10},
};

// The shorter list for the form's own rows. Which of them can be typed is decided in
// buildPriceRows and depends on the mode.
const std::vector<ui::kit::ListColumn> priceColumns = {
    {u"KodPol"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Kód"), 14},
    {u"Prijem"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Příjem"), 9},
    {u"Vydej"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Výdej"), 9},
    {u"Prevod"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Převod"), 9},
    {u"FakCena"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Cena/MJ"), 10},
    {u"CenaMJ"_s, nullptr, 10},
    {u"Dim1"_s, nullptr, 8},
    {u"Dim2"_s, nullptr, 10},
    {u"Por"_s, nullptr, 4},
    {u"Uco"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPohybu", "Uco"), 7},
    {u"DatumPoh"_s, nullptr, 16},
};

} // namespace

// Base classes are initialised before members, so opening.filter is still intact when declaration
// reads it, although m_opening later takes the whole struct by move. From there on the code must
// use m_opening, not opening.
TfrmEvidPohybu::TfrmEvidPohybu(core::AppContext &context, shell::Shell &shell,
                               registers::DocumentRegisterOpening opening, QWidget *owner)
    : RegisterWindow(
        declaration(ui::forms::dataModules(context).get<core::modules::TDMsklad>().fftSklDokH,
                    opening.filter),
        context, owner)
    , m_context(context)
    , m_shell(shell)
    , m_stock(ui::forms::dataModules(context).get<core::modules::TDMsklad>())
    , m_opening(std::move(opening))
    , m_heads(m_stock.fftSklDokH)
    , m_rows(m_stock.fftSklDokR)
    , m_corrections(context.connection)
{
    setObjectName(u"TfrmEvidPohybu"_s);
    setWindowTitle(m_opening.caption);
    setMinimumSize(923, 525);
    const DocumentRegisterMode mode = m_opening.mode;
    // Two flags steer the rest: view makes everything read-only and hides the tools, bulk swaps
    // the shared rows for the form's own. In any other mode both are false and the full set of
    // buttons appears.
    const bool view = mode == DocumentRegisterMode::LastOfPeriod;
    const bool bulk = mode == DocumentRegisterMode::Prices || mode == DocumentRegisterMode::Periods;
    // In the heads grid only the currency and the fixing time can be typed, and in the view mode
    // not even those. The partner is also read-only here, as it changes through its picker and
    // choosePartner.
    for (auto &column : masterGrid()->columns())
        column.designReadOnly =
            view || (column.fieldName != u"Mena" && column.fieldName != u"DatCasFixace");
    if (view)
        listFilterButtons()->hide();
    else
        addColumnPickers(*masterGrid(), {{u"Partner"_s, [this] { choosePartner(); }}});

    // The old user filter is cleared and the new condition set before the data is read, so the
    // refresh or open already fetches the right heads. The cursor then goes to the last head,
    // which is where the window starts.
    core::data::runShowingErrors(&context.prompt, [&] {
        // The opener's heads: a compiled condition under the user's filter.
        m_heads.setFilterText({});
        m_heads.setFilterOptions({});
        // An empty filter gives no condition and switches filtering off, so all heads are listed.
        // Otherwise the heads' own compiler turns the text into the condition.
        m_heads.setRequiredCondition(m_opening.filter.isEmpty()
                                         ? nullptr
                                         : m_heads.filterCompiler()(m_opening.filter, m_heads, {}));
        m_heads.setFiltered(!m_opening.filter.isEmpty());
        // The dataset is shared and may already be open from elsewhere; then it is reread rather
        // than opened again.
        m_heads.isActive() ? m_heads.refresh() : m_heads.open();
        if (!m_rows.isActive())
            m_rows.open();
        m_heads.last();
    });

    auto *lower = new QWidget(this);
    auto *layout = new QVBoxLayout(lower);
    layout->setContentsMargins(0, 0, 0, 0);
    // Just one of the two builders runs, so the other grid stays null and the code below tests for
    // it. m_priceRows exists in the bulk modes alone, and later methods use it to tell them apart.
    if (bulk)
        buildPriceRows();
    else
        buildRows();
    layout->addWidget(bulk ? m_priceGrid : m_rowGrid, 1);
    if (m_rowGrid)
        m_rowGrid->setParent(lower);
    if (m_priceGrid)
        m_priceGrid->setParent(lower);
    auto *buttons = new QHBoxLayout;
    // The rows' own filter, with no opener's part: the shared rows, or the
    // form's own in the price and period modes.
    m_rowFilter = new ui::forms::FilterButtons(
        context, lower,
        {.lamp = u"btnFiltr2"_s, .stored = u"LMDButton44"_s, .inputFiltersOffered = false});
    m_rowFilter->setList(bulk ? *m_priceRows : m_rows, bulk ? m_priceGrid : m_rowGrid);
    buttons->addLayout(m_rowFilter->row());
    // buildPrintButtons attaches a menu to m_rowGrid, so it may be called only where buildRows has
    // run. This condition ensures that.
    if (!bulk && !view) {
        auto *record = new QPushButton(tr("Údržby"), lower);
        record->setObjectName(u"LMDButton1"_s);
        record->setToolTip(tr("Odskok na provedené údržby"));
        connect(record, &QPushButton::clicked, this, &TfrmEvidPohybu::openRecord);
        buttons->addWidget(record);
        auto *material = new QPushButton(tr("Číselník mat."), lower);
        material->setObjectName(u"LMDButton3"_s);
        material->setToolTip(tr("Odskok do číselníku materiálu"));
        connect(material, &QPushButton::clicked, this, &TfrmEvidPohybu::openMaterial);
        buttons->addWidget(material);
        buildPrintButtons(*buttons, lower);
    }
    buttons->addStretch(1);
    // OK is offered only to openers that want a document back. They read it from the shared heads,
    // which done leaves on the chosen one.
    if (m_opening.okReturnsHead) {
        auto *ok = new QPushButton(tr("OK"), lower);
        ok->setObjectName(u"BitBtn1"_s);
        connect(ok, &QPushButton::clicked, this, &TfrmEvidPohybu::accept);
        buttons->addWidget(ok);
    }
    auto *close = new QPushButton(tr("Zavřít"), lower);
    close->setObjectName(u"BitBtn2"_s);
    connect(close, &QPushButton::clicked, this, &TfrmEvidPohybu::reject);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    splitBelowTabs(lower);
    // The period menu takes over the heads' right-click; the Prices mode puts its own menu there,
    // and the two modes exclude each other.
    if (mode == DocumentRegisterMode::Periods)
        buildPeriodMenu();
    // A fixed document's files lie in the folder of its final number.
    m_documents = new ui::forms::DocumentsTab(context, m_opener,
                                              {.documents = m_stock.nxDokumentySklDok,
                                               .master = m_heads,
                                               .caption = tr("Doklad:"),
                                               .nameField = u"CDokl"_s,
                                               .ownerField = u"CDokl"_s,
                                               .area = u"SklDok"_s,
                                               .readOnly = [view] { return view; }},
                                              page(documentsPage));
    if (QLayout *layout = page(documentsPage)->layout())
        layout->addWidget(m_documents);
    setModal(true);
}

TfrmEvidPohybu::~TfrmEvidPohybu() = default;

// Shows the shared rows. Every column is locked except those in editableRowColumns, and the view
// mode locks these too.
void TfrmEvidPohybu::buildRows()
{
    m_rowGrid = new ui::forms::DatasetGrid(m_rows, m_context.prompt, this);
    m_rowGrid->setObjectName(u"SMDBGrid2"_s);
    m_rowGrid->setColumns(rowColumns, trContext);
    const bool view = m_opening.mode == DocumentRegisterMode::LastOfPeriod;
    for (auto &column : m_rowGrid->columns())
        column.designReadOnly = view || !editableRowColumns.contains(column.fieldName);
}

// Builds a second dataset over SklDokR instead of using the shared rows, because the handlers
// hooked up here journal each post and recompute sums. On the shared dataset they would also act
// on posts made by other screens. All handlers are attached before the rows are opened.
void TfrmEvidPohybu::buildPriceRows()
{
    m_priceRows = std::make_unique<core::data::TableDataset>(
        m_context.connection, *core::schema::findTable(u"SklDokR"_s), u"tblSklDokR"_s);
    core::data::TableDataset &rows = *m_priceRows;
    rows.setIndexName(u"byCDokl"_s);
    // Links the rows to the current head by the same three fields that make up a DocumentKey, so
    // the grid follows the heads.
    rows.setMaster(&m_heads, u"CDokl;Zn;Sklad"_s);
    // Borrowed from the shared rows, so the row filter's texts are compiled in the same way for
    // this dataset.
    rows.setFilterCompiler(m_rows.filterCompiler());
    // A changed FakCena is copied into CenaMJ of the same row: typing 12.50 makes both 12.50. The
    // other direction is not linked, and CenaMJ is read-only in the grid.
    rows[u"FakCena"_s].onChange +=
        [](core::data::Field &price) { price.dataset()[u"CenaMJ"_s] = price.value(); };
    // A typed correction, its journal and the head's sums stand or fall together.
    m_rowPost = std::make_unique<core::data::PostScope>(
        rows, m_context.connection,
        [this](core::data::Dataset &) { m_corrections.updateHeadSums(currentDocument()); });
    // The journal is written before the row is stored, inside the scope created above, so a
    // failing journal entry stops the correction as well. The user and time are taken at the
    // moment of the post.
    rows.events.beforePost += [this](core::data::Dataset &row) {
        m_rowPost->run([&] { m_corrections.journalEdit(row, changer()); });
    };
    // The post changed the head's sums in the database, so the heads have to be read again for the
    // grid to show them.
    rows.events.afterPost += [this](core::data::Dataset &) { reread(); };
    core::data::runShowingErrors(&m_context.prompt, [&] { rows.open(); });
    m_priceGrid = new ui::forms::DatasetGrid(rows, m_context.prompt, this);
    m_priceGrid->setObjectName(u"SMDBGrid3"_s);
    m_priceGrid->setColumns(priceColumns, trContext);
    // This method also serves the Periods mode, where prices is false and all columns are locked;
    // the rows are then there to look at.
    const bool prices = m_opening.mode == DocumentRegisterMode::Prices;
    static const QStringList editable{u"FakCena"_s, u"Dim1"_s, u"Dim2"_s, u"Por"_s};
    // FakCena, Dim1, Dim2 and Por can be typed in the Prices mode; a quantity such as Prijem
    // cannot.
    for (auto &column : m_priceGrid->columns())
        column.designReadOnly = !prices || !editable.contains(column.fieldName);
    if (prices) {
        m_priceGrid->setContextMenuPolicy(Qt::CustomContextMenu);
        auto *menu = new QMenu(this);
        menu->setObjectName(u"PopupMenuCeny"_s);
        // From the rows' menu the prices are filled for the current document only.
        menu->addAction(tr("Naplnit do cen CenaPlan z MatCis"), this,
                        [this] { fillPlannedPrices(false); });
        connect(m_priceGrid, &QWidget::customContextMenuRequested, menu,
                [this, menu](const QPoint &at) { menu->popup(m_priceGrid->mapToGlobal(at)); });
        // The heads' item: every listed document, while a user filter narrows them.
        masterGrid()->setContextMenuPolicy(Qt::CustomContextMenu);
        auto *headMenu = new QMenu(this);
        headMenu->setObjectName(u"PopupMenuHlavicky"_s);
        QAction *all = headMenu->addAction(tr("Naplnit do cen CenaPlan z MatCis"), this,
                                           [this] { fillPlannedPrices(true); });
        connect(masterGrid(), &QWidget::customContextMenuRequested, headMenu,
                [this, headMenu, all](const QPoint &at) {
                    // The menu has this single item, so with it hidden no menu opens at all.
                    // Visibility is worked out at each click, because the user may set or drop the
                    // filter meanwhile. It keeps an unfiltered list from being filled as a whole.
                    all->setVisible(filter() && filter()->lit());
                    if (all->isVisible())
                        headMenu->popup(masterGrid()->mapToGlobal(at));
                });
    }
}

// Offers the periods that periodsFrom derives from the current stock period in Param. The list is
// made once, when the window is built.
void TfrmEvidPohybu::buildPeriodMenu()
{
    const QString current =
        m_context.connection.scalar(u"SELECT AktUcoSkl FROM Param"_s).toString();
    m_periodMenu = new QMenu(this);
    m_periodMenu->setObjectName(u"PopupMenuUco"_s);
    // Each action keeps its own copy of the period, because the loop variable is gone by the time
    // an item is chosen.
    for (const QString &period : registers::periodsFrom(current))
        m_periodMenu->addAction(period, this, [this, period] { movePeriod(period); });
    // Moving every listed document at once is offered to administrators alone; single moves are
    // open to everyone who can open this mode.
    if (isAdministrator()) {
        QAction *all = m_periodMenu->addAction(tr("Vše (Uco dle DatumPoh)"), this,
                                               &TfrmEvidPohybu::moveAllByMovementDate);
        all->setObjectName(u"VseUcoDleDatumPoh"_s);
    }
    masterGrid()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(masterGrid(), &QWidget::customContextMenuRequested, m_periodMenu,
            [this](const QPoint &at) { m_periodMenu->popup(masterGrid()->mapToGlobal(at)); });
}

// Needs m_rowGrid, because the export menu opens on the rows. The buttons belong to the given
// parent, the menu to the window.
void TfrmEvidPohybu::buildPrintButtons(QBoxLayout &buttons, QWidget *parent)
{
    auto *print = new QPushButton(tr("Tisk"), parent);
    print->setObjectName(u"btnAll"_s);
    connect(print, &QPushButton::clicked, this, &TfrmEvidPohybu::printDocument);
    buttons.addWidget(print);
    auto *list = new QPushButton(tr("Seznam"), parent);
    list->setObjectName(u"btnTiskSeznam"_s);
    connect(list, &QPushButton::clicked, this, &TfrmEvidPohybu::printList);
    buttons.addWidget(list);
    auto *labels = new QPushButton(tr("Etikety"), parent);
    labels->setObjectName(u"btnEtikety"_s);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Param decides whether labels can be printed. It is read once here, so a change there
        // shows the next time the window is opened.
        labels->setEnabled(m_context.connection.scalar(u"SELECT TiskEtiket FROM Param"_s).toBool());
    });
    connect(labels, &QPushButton::clicked, this, &TfrmEvidPohybu::printLabels);
    buttons.addWidget(labels);

    // Asking for the folder is kept in a function member, which exportLabelData calls only when no
    // folder is stored. A cancelled dialog returns an empty string, and the export then stops.
    m_chooseFolder = [this] {
        return QFileDialog::getExistingDirectory(this, tr("Adresář pro Barcode1.dbf"));
    };
    auto *menu = new QMenu(this);
    menu->setObjectName(u"PopupMenuPolozky"_s);
    QMenu *exportMenu = menu->addMenu(tr("Export Barcode1.dbf"));
    exportMenu->setObjectName(u"ExportBarcode1dbf"_s);
    exportMenu->addAction(tr("aktuální doklad"), this, [this] { exportLabelData(false); })
        ->setObjectName(u"ExportBarcode1dbf1"_s);
    exportMenu->addAction(tr("všechny doklady z filtru"), this, [this] { exportLabelData(true); })
        ->setObjectName(u"vechnypjemkyzfiltru1"_s);
    m_rowGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_rowGrid, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &at) { menu->popup(m_rowGrid->mapToGlobal(at)); });
}

// Puts the heads on the given document number. Text that is not a whole number leaves the cursor
// where it is; a number not among the listed heads moves it to the last one.
void TfrmEvidPohybu::standOn(const QString &document)
{
    bool isNumber = false;
    const qint64 number = document.toLongLong(&isNumber);
    if (!isNumber)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_heads.locate(u"CDokl"_s, {number}))
            m_heads.last();
    });
}

// Made anew for each correction, so the time is that of the change and not of opening the window.
registers::Changer TfrmEvidPohybu::changer() const
{
    auto &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    return {main.loggedUserCode(), main.loggedUserName(), m_context.clock.now()};
}

// The document number alone is not the key: sign and store belong to it too. It reads the current
// head, so callers first make sure there is one.
registers::DocumentKey TfrmEvidPohybu::currentDocument() const
{
    return {m_heads[u"CDokl"_s].value().toLongLong(), m_heads[u"Zn"_s].asString(),
            m_heads[u"Sklad"_s].asString()};
}

// Walks the heads with their own cursor, so it yields just the documents the filters let through,
// and then returns to the starting head. With three heads listed it gives three keys. The walk
// moves the shared cursor, which is why the bookmark is needed.
QList<registers::DocumentKey> TfrmEvidPohybu::listedDocuments()
{
    QList<registers::DocumentKey> documents;
    const core::data::Bookmark current = m_heads.bookmark();
    for (m_heads.first(); !m_heads.eof(); m_heads.next())
        documents.append(currentDocument());
    m_heads.gotoBookmark(current);
    return documents;
}

// The heads are read first, because the form's own rows follow the current head.
void TfrmEvidPohybu::reread()
{
    m_heads.refresh();
    m_rows.refresh();
    if (m_priceRows)
        m_priceRows->refresh();
}

// Moves one document into another accounting period after the user confirms. Choosing the period
// it already has does nothing, so no question appears and no correction is made.
void TfrmEvidPohybu::movePeriod(const QString &period)
{
    if (m_heads.isEmpty() || m_heads[u"Uco"_s].asString() == period)
        return;
    const QString question = tr("Opravdu chcete změnit účetní období z ")
        + m_heads[u"Uco"_s].asString() + tr(" na ") + period + u" ?"_s + lineBreak
        + tr("Č.dokladu: ") + m_heads[u"CDokl"_s].asString() + lineBreak + tr("Datum: ")
        + m_heads[u"DatumPoh"_s].asString() + lineBreak + tr("Datum fixace: ")
        + m_heads[u"DatCasFixace"_s].asString();
    if (!m_context.prompt.confirm(question))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        {
            // The inner block ends the wait cursor before the rows are reread and the message
            // appears. An exception skips both, so OK is reported only after a completed change.
            core::services::WaitCursor wait;
            m_corrections.movePeriod(currentDocument(), period, changer());
        }
        reread();
        m_context.prompt.message(tr("OK"));
    });
}

// Works on the listed documents, so a user filter narrows what is moved. The question is skipped
// when the list is empty.
void TfrmEvidPohybu::moveAllByMovementDate()
{
    if (m_heads.isEmpty()
        || !m_context.prompt.confirm(
            tr("Opravdu chcete změnit účetní období u všech dokladů podle datumu pohybu?")))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        {
            core::services::WaitCursor wait;
            m_corrections.periodsByMovementDate(listedDocuments(), changer());
        }
        reread();
        m_context.prompt.message(tr("OK"));
    });
}

// Fills the planned prices for the current document or for all listed ones, without asking first.
// The corrections bypass the datasets on screen, hence the reread afterwards.
void TfrmEvidPohybu::fillPlannedPrices(bool allListed)
{
    if (m_heads.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        {
            core::services::WaitCursor wait;
            m_corrections.fillPlannedPrices(
                allListed ? listedDocuments() : QList{currentDocument()}, changer());
        }
        reread();
        m_context.prompt.message(tr("OK"));
    });
}

void TfrmEvidPohybu::openRecord()
{
    // Opening the maintenance screen from here respects the same right as its menu item: when the
    // item is disabled, the user is told to ask for the right.
    if (!m_shell.itemEnabled(u"PrUdrzby"_s)) {
        m_context.prompt.warning(tr("Nemáte přiděleno právo : Údržba") + lineBreak
                                 + tr("Požádejte správce programu o přidělení práva."));
        return;
    }
    // Documents without a machine number have no maintenance to go to, so the user gets a message
    // and the window stays open.
    if (m_heads.isEmpty() || m_heads[u"IDstroje"_s].asString().isEmpty()) {
        m_context.prompt.message(
            tr("Tento skladový doklad není napojen na žádnou provedenou údržbu!"));
        return;
    }
    // The maintenance record is passed as three values joined by tabs. For machine 15, IDprof 2
    // and ProfPC 7 the text is 15, tab, 2, tab, 7. The order must match what the opened screen
    // expects.
    const QString record = m_heads[u"IDstroje"_s].asString() + u'\t'
        + m_heads[u"IDprof"_s].asString() + u'\t' + m_heads[u"ProfPC"_s].asString();
    // This window is modal, so it closes before the other screen opens. The key is put together
    // beforehand, while the heads still stand under this window's filters.
    reject();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_shell.screens.open(u"TfrmUdrzby"_s, record); });
}

// Opens the material list on the item of the current row. While JeOtevrenCisMat is set it does
// nothing.
void TfrmEvidPohybu::openMaterial()
{
    if (m_rows.isEmpty() || m_context.shellValues.JeOtevrenCisMat)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_shell.screens.open(u"TfrmCisMat"_s, m_rows[u"KodPol"_s].asString());
    });
}

// Lets the user choose a partner and writes it through the corrections, not through the heads
// dataset. The pending head edit is settled first, as the reread at the end would otherwise meet a
// row still being edited.
void TfrmEvidPohybu::choosePartner()
{
    if (m_heads.isEmpty())
        return;
    core::data::TableDataset &partners =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftPartneri;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_heads.checkBrowseMode();
        const QString current =
            m_heads[u"Partner"_s].isNull() ? QString() : m_heads[u"Partner"_s].asString();
        // The chosen partner is read from the row on which the shared partner list was left. A
        // cancelled screen, a closed list or an empty one leaves the document as it was.
        if (!m_shell.screens.open(u"TfrmPartneri"_s, current) || !partners.isActive()
            || partners.isEmpty())
            return;
        // The last argument is true in the Prices and Periods modes, the ones that have rows of
        // their own.
        m_corrections.setPartner(currentDocument(), partners[u"Kod"_s].value(),
                                 m_priceRows != nullptr);
        reread();
    });
}

void TfrmEvidPohybu::printDocument()
{
    if (m_heads.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        StockPrints(m_context, reporting::printsOf(m_context))
            .document(currentDocument().cdokl, true);
    });
}

// Prints the heads as currently listed, so the filters apply to the print as well. A pending edit
// is settled first so that the list carries it.
void TfrmEvidPohybu::printList()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_heads.checkBrowseMode();
        StockPrints(m_context, reporting::printsOf(m_context)).documentList(m_heads);
    });
}

// The labels are collected by the full document key, not by the number alone as in printDocument.
void TfrmEvidPohybu::printLabels()
{
    if (m_heads.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        StockPrints(m_context, reporting::printsOf(m_context))
            .documentLabels(
                labels::StockLabels(m_context.connection).ofDocument(currentDocument()));
    });
}

// Writes label data for the current document or for every listed one into a dBase file. The user
// can still back out at the count question or the folder choice, both of which come before the
// file is touched.
void TfrmEvidPohybu::exportLabelData(bool allListed)
{
    if (m_heads.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_heads.checkBrowseMode();
        const QList<registers::DocumentKey> documents =
            allListed ? listedDocuments() : QList{currentDocument()};
        // The list is gathered before the question because the question shows its size. For a
        // single document nothing is asked.
        if (allListed
            && !m_context.prompt.confirm(tr("Počet dokladů : ") + QString::number(documents.size())
                                         + tr(". Opravdu exportovat?")))
            return;
        const labels::LabelDataExport data(m_context.connection);
        // The folder stored for the logged-in user comes first, and the user is asked only when
        // there is none. If the answer is empty too, nothing is written.
        QString folder = data.folder(changer().kodUis);
        if (folder.isEmpty() && m_chooseFolder)
            folder = m_chooseFolder();
        if (folder.isEmpty())
            return;
        labels::DbaseTable file(QDir(folder).filePath(labels::LabelDataExport::fileName),
                                labels::LabelDataExport::fields(), m_context.clock.today());
        // Answering no keeps the records already in the file, and the write below then works on it
        // as it is.
        if (m_context.prompt.confirm(tr("Chcete smazat dosavadní obsah souboru Barcode1.dbf?")))
            file.clear();
        {
            core::services::WaitCursor wait;
            data.write(file, documents);
        }
        m_context.prompt.message(tr("OK. Uloženo do : ") + QDir::toNativeSeparators(folder));
    });
}

// OK, Zavřít and Escape all end here, so the shared datasets are released in one place. An error
// is shown, but the base call stands outside the block and the window closes regardless.
void TfrmEvidPohybu::done(int result)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Pending edits are settled while the datasets still stand on their rows; changing the
        // filters first could move the cursor away from a row being edited.
        m_heads.checkBrowseMode();
        m_rows.checkBrowseMode();
        if (m_priceRows)
            m_priceRows->checkBrowseMode();
        // The heads go back unfiltered, still on the chosen head.
        const core::data::Bookmark current = m_heads.bookmark();
        // Both parts have to go: the opener's compiled condition and the text the user typed.
        // Otherwise the next screen to use the shared heads would see only this window's
        // selection.
        m_heads.setRequiredCondition(nullptr);
        m_heads.setFilterText({});
        m_heads.setFilterOptions({});
        m_heads.setFiltered(false);
        m_heads.gotoBookmark(current);
        // The shared rows lose their user filter in the same way. The form's own price rows need
        // no reset, as they belong to this window.
        m_rows.setFilterText({});
        m_rows.setFilterOptions({});
        m_rows.setFiltered(false);
    });
    RegisterWindow::done(result);
}

} // namespace stock
