/*
 * Builds six read-only pages over the datasets of MaterialHistory and opens their rows as the user
 * moves between them. The page number ties the parts together: Page, the table in the constructor,
 * rowsOf and m_grids use the same order. Showing the tab reads the settings and opens the current
 * page's rows, changing the page closes the old rows and opens the new, and hiding the tab closes
 * them. The first two pages are exempt: periodStates hands out their datasets, which are not
 * opened or closed here. Where configured, the batch grid also gets a repair command.
 */
#include "stock/cardtabs/forms/MaterialHistoryTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "stock/cardtabs/BatchNumberRepair.h"
#include "stock/cardtabs/MaterialHistory.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

namespace {

using Columns = std::vector<ui::kit::ListColumn>;

const Columns companyColumns = {
    {u"UcO"_s, nullptr, 7},
    {u"SklUcet"_s, nullptr, 8},
    {u"PocStav"_s, nullptr, 8},
    {u"PocStavKc"_s, nullptr, 10},
    {u"PocCenaCalc"_s, nullptr, 10},
    {u"Prijem"_s, nullptr, 8},
    {u"PrijemKc"_s, nullptr, 10},
    {u"StorVydMi"_s, nullptr, 8},
    {u"Vydej"_s, nullptr, 8},
    {u"VydejKcCalc"_s, nullptr, 10},
    {u"VydejKcFIFO"_s, nullptr, 10},
    {u"StorPriMi"_s, nullptr, 8},
    {u"PrumCena"_s, nullptr, 10},
    {u"KonStavCalc"_s, nullptr, 8},
    {u"KonStavKcCalc"_s, nullptr, 10},
    {u"NazevMatCalc"_s, nullptr, 20},
};
const Columns storeColumns = {
    {u"UcO"_s, nullptr, 7},           {u"CisSklad"_s, nullptr, 6},
    {u"PocStav"_s, nullptr, 8},       {u"PocStavKc"_s, nullptr, 10},
    {u"Prijem"_s, nullptr, 8},        {u"PrijemKc"_s, nullptr, 10},
    {u"PrevodPrij"_s, nullptr, 8},    {u"Vydej"_s, nullptr, 8},
    {u"PrevodVyd"_s, nullptr, 8},     {u"PrumCena"_s, nullptr, 10},
    {u"KonStavCalc"_s, nullptr, 8},   {u"KonStavKcCalc"_s, nullptr, 10},
    {u"NazevMatCalc"_s, nullptr, 20},
};
const Columns locationColumns = {
    {u"UcO"_s, nullptr, 7},        {u"CisSklad"_s, nullptr, 6},  {u"Umisteni"_s, nullptr, 10},
    {u"PocStav"_s, nullptr, 8},    {u"Prijem"_s, nullptr, 8},    {u"Vydej"_s, nullptr, 8},
    {u"PrevodPrij"_s, nullptr, 8}, {u"PrevodVyd"_s, nullptr, 8}, {u"PocDoklR"_s, nullptr, 6},
    {u"JeZrus"_s, nullptr, 0},
};
const Columns lineColumns = {
    {u"CDokl"_s, nullptr, 10},    {u"Zn"_s, nullptr, 3},          {u"DrP"_s, nullptr, 6},
    {u"Sklad"_s, nullptr, 6},     {u"SklKam"_s, nullptr, 6},      {u"DatumPoh"_s, nullptr, 16},
    {u"Prijem"_s, nullptr, 8},    {u"Vydej"_s, nullptr, 8},       {u"Prevod"_s, nullptr, 8},
    {u"StavPred"_s, nullptr, 8},  {u"StavPo"_s, nullptr, 8},      {u"StavPredKam"_s, nullptr, 8},
    {u"StavPoKam"_s, nullptr, 8}, {u"FakCena"_s, nullptr, 10},    {u"SumaFakCena"_s, nullptr, 10},
    {u"CenaMJ"_s, nullptr, 10},   {u"SumaCenaMJ"_s, nullptr, 10}, {u"IDstroje"_s, nullptr, 10},
    {u"NaklStred"_s, nullptr, 8}, {u"Dim1"_s, nullptr, 8},        {u"Dim1PopisCalc"_s, nullptr, 15},
};
const Columns splitColumns = {
    {u"Uco"_s, nullptr, 7},       {u"Sklad"_s, nullptr, 6},   {u"CDokl"_s, nullptr, 10},
    {u"PrijPC"_s, nullptr, 6},    {u"Zn"_s, nullptr, 3},      {u"DrP"_s, nullptr, 6},
    {u"DatumPoh"_s, nullptr, 16}, {u"Vydej"_s, nullptr, 8},   {u"Prevod"_s, nullptr, 8},
    {u"Prijem"_s, nullptr, 8},    {u"CenaMJ"_s, nullptr, 10}, {u"IDstroje"_s, nullptr, 10},
};
const Columns batchColumns = {
    {u"Uco"_s, nullptr, 7},       {u"Sklad"_s, nullptr, 6},       {u"PrijPC"_s, nullptr, 6},
    {u"UcoVznik"_s, nullptr, 7},  {u"CDoklVznik"_s, nullptr, 10}, {u"CenaMJ"_s, nullptr, 10},
    {u"Prijato"_s, nullptr, 8},   {u"PrijZprev"_s, nullptr, 8},   {u"Vydano"_s, nullptr, 8},
    {u"Prevedeno"_s, nullptr, 8}, {u"Zbyva"_s, nullptr, 8},       {u"SumCenaZbyva"_s, nullptr, 10},
};

// The pages in their order; the first two are the period states.
enum Page { CompanyPeriods, StorePeriods, LocationPeriods, Lines, FifoSplits, Batches };

} // namespace

MaterialHistoryTab::MaterialHistoryTab(core::AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_history(std::make_unique<MaterialHistory>(ui::forms::dataModules(context)))
{
    setObjectName(u"MaterialHistory"_s);
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl2"_s);
    layout->addWidget(m_pages);
    // Keep these rows in the order of Page: the loop index goes to rowsOf as a page number, and a
    // row out of place would pair a grid with the wrong dataset.
    const struct
    {
        const char *caption;
        const Columns &columns;
        bool filtered;
    } pages[] = {{"SkladSmStavUco", companyColumns, false},
                 {"SkladStavUco", storeColumns, false},
                 {"SkladStavUcoUmist", locationColumns, false},
                 {"SklDokR", lineColumns, true},
                 {"SklDokRPP", splitColumns, false},
                 {"SklPrijPol", batchColumns, true}};
    using Button = ui::forms::DatasetNavigator::Button;
    for (int i = 0; i < int(std::size(pages)); ++i) {
        // The caption is also the tail of the object names: SklDokR gives tsSklDokR,
        // SMDBGridSklDokR, btnFiltrSklDokR and btnNajitSklDokR, so renaming a tab renames its
        // widgets.
        const QString caption = QString::fromLatin1(pages[i].caption);
        auto *page = new QWidget(m_pages);
        page->setObjectName(u"ts"_s + caption);
        auto *column = new QVBoxLayout(page);
        core::data::TableDataset &rows = rowsOf(i);
        auto *grid = new ui::forms::DatasetGrid(rows, context.prompt, page);
        grid->setObjectName(u"SMDBGrid"_s + caption);
        grid->setColumns(pages[i].columns, "stock::TfrmCisMat");
        grid->setReadOnly(true);
        column->addWidget(grid, 1);
        m_grids.push_back(grid);
        auto *bar = new QHBoxLayout;
        auto *navigator = new ui::forms::DatasetNavigator(rows, context.prompt, page);
        navigator->setVisibleButtons(
            {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
        bar->addWidget(navigator);
        if (pages[i].filtered) {
            auto *filters = new ui::forms::FilterButtons(
                context, page, {.lamp = u"btnFiltr"_s + caption, .inputFiltersOffered = false});
            filters->setList(rows, grid);
            // The index is captured by value because the loop variable is gone when the signal
            // comes. After a filter is chosen the view returns to the last row, as on opening the
            // page.
            connect(filters, &ui::forms::FilterButtons::filterChosen, this, [this, i] {
                core::data::runShowingErrors(&m_context.prompt, [&] {
                    if (rowsOf(i).isActive())
                        rowsOf(i).last();
                });
            });
            bar->addLayout(filters->row());
            bar->addWidget(ui::forms::GridFindDialog::button(*grid, context.prompt,
                                                             u"btnNajit"_s + caption, page));
        }
        bar->addStretch();
        column->addLayout(bar);
        m_pages->addTab(page, caption);
    }
    // Connected after the tabs are added: the first addTab makes page 0 current and emits
    // currentChanged, which would run pageShown in the middle of construction.
    connect(m_pages, &QTabWidget::currentChanged, this, &MaterialHistoryTab::pageShown);
    addBatchRepair();
}

MaterialHistoryTab::~MaterialHistoryTab() = default;

void MaterialHistoryTab::addBatchRepair()
{
    const std::optional<BatchNumberRepair::Target> target =
        BatchNumberRepair::configured(ui::forms::dataModules(m_context).get<core::modules::TDM>());
    // Without a target neither m_batchRepair nor the action exists, so the handlers below can use
    // the pointer unchecked.
    if (!target)
        return;
    m_batchRepair = std::make_unique<BatchNumberRepair>(m_context.connection, *target);
    ui::forms::DatasetGrid *batches = grid(Batches);
    auto *repair = new QAction(tr("oprava"), batches);
    repair->setObjectName(u"oprava1"_s);
    batches->popupMenu()->addAction(repair);
    core::data::TableDataset &materials =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftMatCis;
    // Asks the catalogue cursor at each call, so menu and command work on the material current at
    // that moment; the code is empty when there is no row. The captured reference is bound to the
    // module's dataset, not to something local to this method.
    const auto material = [&materials] {
        return materials.isActive() && !materials.isEmpty() ? materials[u"KodMat"_s].asString()
                                                            : QString();
    };
    // Visibility is decided on each opening of the menu, as the current material may have changed
    // since. With the action as context object the connection ends when the action is destroyed.
    connect(batches->popupMenu(), &QMenu::aboutToShow, repair, [this, repair, material] {
        repair->setVisible(m_batchRepair->offeredFor(material()));
    });
    connect(repair, &QAction::triggered, this, [this, &materials, material] {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (!m_batchRepair->run(material()))
                return;
            // The repair is built on the connection and not on these datasets, so rows already
            // loaded are read again. The message comes last, so an error in a refresh is shown in
            // place of OK.
            materials.refresh();
            if (m_history->lines().isActive())
                m_history->lines().refresh();
            m_context.prompt.message(u"OK"_s);
        });
    });
}

// Lets the caller open and close these two, which pageShown leaves alone.
std::vector<core::data::TableDataset *> MaterialHistoryTab::periodStates() const
{
    return {&m_history->companyPeriods(), &m_history->storePeriods()};
}

// The default branch serves Batches and also catches numbers outside the enum, such as the -1 of a
// hidden tab; pageShown therefore tests for a page above StorePeriods before it calls this.
core::data::TableDataset &MaterialHistoryTab::rowsOf(int page) const
{
    switch (page) {
    case CompanyPeriods: return m_history->companyPeriods();
    case StorePeriods: return m_history->storePeriods();
    case LocationPeriods: return m_history->locationPeriods();
    case Lines: return m_history->lines();
    case FifoSplits: return m_history->fifoSplits();
    default: return m_history->batches();
    }
}

void MaterialHistoryTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Settings come first, as the rows are opened right after. pageShown is called directly
    // because showing the tab does not change the current page and so emits no currentChanged.
    m_history->readSettings();
    pageShown(m_pages->currentIndex());
}

void MaterialHistoryTab::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // -1 matches no page: with Lines (3) open, its rows are closed, nothing is opened and
    // m_openPage becomes -1, so the next showing opens them anew.
    pageShown(-1);
}

// Going from Lines (3) to Batches (5) closes the line rows, then opens the batch rows at the last
// one; going from Lines to StorePeriods (1) just closes. A call for the page already open keeps
// its rows and moves to the last.
void MaterialHistoryTab::pageShown(int page)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The period states follow the card's tab; the other pages their own.
        if (m_openPage > StorePeriods && m_openPage != page)
            rowsOf(m_openPage).close();
        // Set before the opening, so that a page whose open fails is still the one closed at the
        // next change.
        m_openPage = page;
        if (page > StorePeriods) {
            core::data::TableDataset &rows = rowsOf(page);
            if (!rows.isActive())
                rows.open();
            rows.last();
        }
    });
}

} // namespace stock::cardtabs
