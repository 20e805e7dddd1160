/*
 * Shows store cards, divisions and firms on three tabs and runs the imports that fill them. A
 * button click goes through run(), which performs the action against the ERP system and then
 * refreshes the datasets the grids show. The actions build their importer anew for each click but
 * share m_session, so they use one logon. The tabs must be added in the order of the Page enum,
 * because showPage turns the enum value straight into a tab index.
 */
#include "stock/forms/TfmImports.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/forms/WaitCursor.h"
#include "stock/erp/AbraDivisions.h"
#include "stock/erp/AbraFirms.h"
#include "stock/erp/AbraStoreCards.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/ListColumn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

QPushButton *addButton(QHBoxLayout *row, const QString &name, const QString &text,
                       const QString &hint = {})
{
    // Created without a parent: the row already sits in a page's layout when buttons are added, so
    // addWidget hands the button to that page, which then owns it.
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setToolTip(hint);
    row->addWidget(button);
    return button;
}

using Columns = std::vector<ui::kit::ListColumn>;
// These constants are built at program start, before a translator can be installed, so the
// captions are only marked here. addPage passes the matching context to setColumns along with
// them.
const Columns cardColumns = {
    {u"KodMat"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Kód"), 15},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Název"), 40},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Množství"), 10},
    {u"Jednotka"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Jednotka"), 8},
};
const Columns divisionColumns = {
    {u"Kod"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Kód"), 10},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Název"), 30},
    {u"Blok_ID"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "ID"), 6},
    {u"BlokParent_ID"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Parent_ID"), 8},
    {u"ABRA_ID"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "ABRA_ID"), 10},
    {u"ABRAparent_ID"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "ABRAparent_ID"), 10},
    {u"Level"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Level"), 5},
};
const Columns firmColumns = {
    {u"Kod"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Kód"), 6},
    {u"KodABRA"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Kód ABRA"), 10},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Název"), 30},
    {u"ICO"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "IČO"), 10},
    {u"DIC"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "DIČ"), 12},
    {u"Ulice"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Ulice"), 20},
    {u"Mesto"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Město"), 15},
    {u"PSC"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "PSČ"), 6},
    {u"Mail"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "E-mail"), 15},
    {u"KontOsoba"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Kont. osoba"), 15},
    {u"Tel"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Tel."), 12},
    {u"Fax"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Fax"), 12},
    {u"Zeme"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "Země"), 8},
    {u"www"_s, QT_TRANSLATE_NOOP("stock::TfmImports", "www"), 15},
};

// A page: the read-only grid over the dataset above its row of buttons.
QHBoxLayout *addPage(QTabWidget *pages, const QString &title, core::data::TableDataset &rows,
                     const Columns &columns, core::Prompt &prompt,
                     std::vector<core::data::TableDataset *> &shown)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // A dataset that is already open is left alone, since other screens may be using it; the
    // import actions refresh it later. An error while opening goes to the prompt and the page is
    // still built.
    core::data::runShowingErrors(&prompt, [&] {
        if (!rows.isActive())
            rows.open();
    });
    auto *grid = new ui::forms::DatasetGrid(rows, prompt, page);
    grid->setColumns(columns, "stock::TfmImports");
    grid->setReadOnly(true);
    layout->addWidget(grid, 1);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    pages->addTab(page, title);
    // Registers the dataset for the refresh at the end of run(); a page left out here would keep
    // showing its old rows after an import.
    shown.push_back(&rows);
    return row;
}

} // namespace

TfmImports::TfmImports(core::AppContext &context, erp::AbraClient &client, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_session(client, context.prompt)
{
    setObjectName(u"TfmImports"_s);
    setWindowTitle(tr("ABRA importy"));
    setModal(true);
    resize(730, 429);

    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    layout->addWidget(m_pages);

    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto &partners = modules.get<core::modules::TDM2>().fftPartneri;
    // First tab, index 0, matching Page::StoreCards; divisions and firms follow as 1 and 2.
    m_cards = addPage(m_pages, tr("Skladové karty"), modules.get<core::modules::TDM2>().fftMatCis,
                      cardColumns, context.prompt, m_shown);
    m_divisions =
        addPage(m_pages, tr("  Střediska  "), modules.get<core::modules::TDM>().fftNaklStrediskaAll,
                divisionColumns, context.prompt, m_shown);
    m_firms = addPage(m_pages, tr("    Firmy    "), partners, firmColumns, context.prompt, m_shown);
    QHBoxLayout *cards = m_cards;
    m_refreshCards = addButton(cards, u"btnRefreshStavu"_s, tr("Refresh stavů"),
                               tr("Refresh množství na skladu"));
    m_pickCard = addButton(cards, u"btnCisSkladKarty"_s, tr("Výběr z číselníku"));
    m_importCards = addButton(cards, u"btnImportSkladKarty"_s, tr("Importovat vše"),
                              tr("Import nových kódů + refresh množství na skladu"));
    QHBoxLayout *divisions = m_divisions;
    m_importDivisions = addButton(divisions, u"btnImportStrediska"_s, tr("Importovat vše"));
    QHBoxLayout *firms = m_firms;
    m_pickFirm = addButton(firms, u"btnCisFirmy"_s, tr("Výběr z číselníku"));
    m_importFirms = addButton(firms, u"btnImportFirmy"_s, tr("Importovat vše"),
                              tr("Import nových kódů + refresh údajů"));

    auto *close = new QPushButton(tr("Zavřít"));
    close->setObjectName(u"btnClose"_s);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // A local reference, yet the lambdas below may capture it by reference: they bind to the
    // connection itself, not to the local name, and stay valid after the constructor ends. The
    // same holds for partners.
    auto &db = context.connection;
    // The inner lambda may capture everything by reference because run() calls it before
    // returning. The last argument chooses the wait cursor: refreshing and whole imports have it,
    // picking a single entry goes without.
    connect(m_refreshCards, &QPushButton::clicked, this,
            [this, &db] { run([&] { erp::AbraStoreCards(db, m_session).refresh(); }, true); });
    connect(m_pickCard, &QPushButton::clicked, this,
            [this, &db] { run([&] { erp::AbraStoreCards(db, m_session).pickOne(); }, false); });
    connect(m_importCards, &QPushButton::clicked, this,
            [this, &db] { run([&] { erp::AbraStoreCards(db, m_session).importAll(); }, true); });
    connect(m_importDivisions, &QPushButton::clicked, this,
            [this, &db] { run([&] { erp::AbraDivisions(db, m_session).importAll(); }, true); });
    // Firms also need the partners dataset, the same one the firms page shows, while cards and
    // divisions get by with the connection and the session.
    connect(m_pickFirm, &QPushButton::clicked, this, [this, &db, &partners] {
        run([&] { erp::AbraFirms(db, partners, m_session).pickOne(); }, false);
    });
    connect(m_importFirms, &QPushButton::clicked, this, [this, &db, &partners] {
        run([&] { erp::AbraFirms(db, partners, m_session).importAll(); }, true);
    });
}

void TfmImports::showPage(Page page, QPushButton *focused)
{
    // Page::Firms is 2 and so selects the third tab. The page is switched before the focus is set,
    // as a button on a hidden tab could not take it at once.
    m_pages->setCurrentIndex(int(page));
    if (focused)
        focused->setFocus();
}

void TfmImports::openOn(const QString &argument)
{
    // Moves only the view and the focus; no import starts by itself. "firms" opens the third tab
    // with the focus on its pick button, while an empty or unknown argument ends on the store
    // cards with no button focused. The divisions page has no argument of its own.
    if (argument == u"pick"_s)
        showPage(Page::StoreCards, m_pickCard);
    else if (argument == u"refresh"_s)
        showPage(Page::StoreCards, m_refreshCards);
    else if (argument == u"firms"_s)
        showPage(Page::Firms, m_pickFirm);
    else
        showPage(Page::StoreCards);
}

void TfmImports::run(const std::function<void()> &action, bool waiting)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Optional, so that the cursor exists only when asked for. It lives to the end of the
        // block, covers the refresh as well, and is taken back even when the action throws.
        std::optional<core::services::WaitCursor> wait;
        if (waiting)
            wait.emplace();
        action();
        // Refreshes the datasets of all pages, not just the one the action belongs to. An
        // exception in the action skips this loop, and a dataset that could not be opened is
        // passed over.
        for (core::data::TableDataset *rows : m_shown)
            if (rows->isActive())
                rows->refresh();
    });
}

} // namespace stock
