/*
 * Builds the buttons of the material tab and runs the bulk transfer of stock into it. The
 * constructor reads two settings and decides from them which tools appear: pickers, code overlay,
 * take-over menu, reader button or requisition box. A take-over then runs in a fixed order: choose
 * a store, filter its stock, let the user view or tick rows, and hand the result to m_takeOver,
 * which holds the filter between these steps. Scope guards undo the filter and hide the progress
 * panel however the run ends. Actions that may fail go through runShowingErrors, so a failure is
 * shown to the user and ends that action only.
 */
#include "maintenance/entry/forms/MaterialTools.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/entry/forms/MaterialCodeOverlay.h"
#include "maintenance/entry/forms/MaterialPickers.h"
#include "maintenance/entry/material/EntryMaterial.h"
#include "maintenance/entry/forms/RequisitionTools.h"
#include "maintenance/entry/forms/TickedRows.h"
#include "shell/ProgressPanel.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

MaterialTools::MaterialTools(core::AppContext &context, core::ScreenRegistry &screens,
                             shell::ProgressPanel &progress, ui::forms::DatasetGrid *grid,
                             QBoxLayout &line, QBoxLayout &column, QWidget *page)
    : QObject(page)
    , m_context(context)
    , m_screens(screens)
    , m_progress(progress)
    , m_takeOver(ui::forms::dataModules(context), context.prompt,
                 ui::forms::dataModules(context).context().listing)
    , m_page(page)
{
    auto &modules = ui::forms::dataModules(context);
    // Stays null when the page has no grid; the "S" button and the code overlay both depend on it.
    MaterialPickers *pickers = nullptr;
    if (grid) {
        pickers = new MaterialPickers(context, screens, *grid);
        auto *own = new QPushButton(u"S"_s, page);
        own->setObjectName(u"btnOsobniSklad"_s);
        own->setMaximumWidth(own->fontMetrics().horizontalAdvance(u"SSS"_s) + 16);
        connect(own, &QPushButton::clicked, pickers, &MaterialPickers::btnOsobniSkladClick);
        // Inserting at count() - 1 puts each button just before the last item, so successive
        // inserts keep their order: "S", the take-over button, then the reader. The line must
        // already hold its closing item.
        line.insertWidget(line.count() - 1, own);
    }
    auto *takeOverButton = new QPushButton(
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Přebrat stav skladu"),
        page);
    takeOverButton->setObjectName(u"LMDButton3"_s);
    auto *menu = new QMenu(takeOverButton);
    menu->setObjectName(u"PopupMenu2"_s);
    QAction *all =
        menu->addAction(QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "vše"));
    all->setObjectName(u"ve1"_s);
    QAction *chosen = menu->addAction(
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "výběr"));
    chosen->setObjectName(u"vbr1"_s);
    takeOverButton->setMenu(menu);
    connect(all, &QAction::triggered, this, [this] { takeOver(false); });
    connect(chosen, &QAction::triggered, this, [this] { takeOver(true); });
    // Material then comes only through requisitions.
    bool requisitionsOnly = false;
    // If reading the setting fails, the flag keeps its false and the tab offers the ordinary
    // tools.
    core::data::runShowingErrors(&context.prompt, [&] {
        requisitionsOnly = core::modules::tdm2::setting(modules.get<core::modules::TDM>(),
                                                        u"UdrzbyMatJenZadankami"_s)
                               .toBool();
    });
    takeOverButton->setVisible(!requisitionsOnly);
    bool overlay = false;
    core::data::runShowingErrors(
        &context.prompt, [&] { overlay = EntryMaterial(modules, context.prompt).overlayMode(); });
    // The overlay needs the pickers and is pointless where codes cannot be entered by hand, hence
    // the three conditions.
    if (pickers && overlay && !requisitionsOnly)
        new MaterialCodeOverlay(*grid, *pickers, context.prompt);
    // Set from the settings alone, so it can be true even when there is no grid and no overlay was
    // made.
    m_gridTakesKeys = overlay || requisitionsOnly;
    line.insertWidget(line.count() - 1, takeOverButton);

    auto *reader = new QPushButton(
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Načtení z čtečky"),
        page);
    reader->setObjectName(u"LMDButton5"_s);
    connect(reader, &QPushButton::clicked, this, &MaterialTools::LMDButton5Click);
    line.insertWidget(line.count() - 1, reader);
    if (!requisitionsOnly)
        return;
    // Reached only in requisition mode. The box is built after the reader button is in the line,
    // so whatever it adds before the last item follows that button.
    new RequisitionTools(context, m_screens, line, column, page);
    // Lines come from requisitions only: the navigator inserts none.
    if (auto *navigator = page->findChild<ui::forms::DatasetNavigator *>(u"DBNavigator3"_s))
        if (QToolButton *insert = navigator->button(ui::forms::DatasetNavigator::Button::Insert))
            insert->hide();
}

// Both menu items come here. They share the choice of store, the filter and the progress, and part
// only in how the rows are selected: the whole filtered stock, or the codes ticked in a dialog.
void MaterialTools::takeOver(bool ticked)
{
    // An empty store counts as no choice and ends the run before anything has been filtered.
    QString store;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { store = m_takeOver.chooseStore(); })
        || store.isEmpty())
        return;
    // Set up before the stock is filtered, so each return below, including a cancelled dialog or a
    // failed read, gives the filter up. Guards run in reverse order: the panel hides first, then
    // the filter goes.
    const auto unfilter = qScopeGuard([this] {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_takeOver.unfilter(); });
    });
    const bool locations = m_takeOver.byLocation();
    // A store's stock shows its progress; the panel goes on every way out.
    const EntryStockTakeOver::Progress progress = locations
        ? EntryStockTakeOver::Progress()
        : EntryStockTakeOver::Progress([this](int percent) { m_progress.setPosition(percent); });
    // Runs even when the panel was never shown, for example after a cancelled dialog. By location
    // there is no progress callback, and the panel is left alone throughout.
    const auto hidePanel = qScopeGuard([this, locations] {
        if (!locations)
            m_progress.ProgressPanelHide();
    });
    // Called only when the transfer is about to start, so the panel does not stand over the stock
    // view or the dialog. The position returns to 0 first, so an earlier run's value does not
    // show.
    const auto showPanel = [this, locations] {
        if (locations)
            return;
        m_progress.setPosition(0);
        m_progress.ProgressPanelShow();
    };
    // A pointer, because the reference from stockOf is obtained inside the lambda and is needed
    // after it. A failed read returns before it is used.
    core::data::TableDataset *levels = nullptr;
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { levels = &m_takeOver.stockOf(store); }))
        return;
    if (!ticked) {
        // Leaving the view without confirming takes nothing over.
        if (!m_screens.open(locations ? u"TfrmStavNaSkladechLokace"_s : u"TfrmStavNaSkladech"_s))
            return;
        // The view gives its filter up when it closes; the take-over is of
        // the store's rows as the view showed them.
        core::data::runShowingErrors(&m_context.prompt, [&] {
            m_takeOver.stockOf(store);
            core::services::WaitCursor wait;
            showPanel();
            // Null for both lists means no selection by code or place; the current filter alone
            // sets the rows.
            m_takeOver.takeOver(nullptr, nullptr, progress);
        });
        return;
    }
    std::vector<ui::kit::ListColumn> columns{
        {u"KodMat"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Kód materiálu"),
         15},
        {u"NazevMat"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Název"), 30},
        {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Množství"), 0}};
    // The place goes in as the second column, giving code, place, name, quantity.
    if (locations)
        columns.insert(columns.begin() + 1,
                       {u"Umisteni"_s,
                        QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Umístění"), 10});
    TickedRows pick(
        *levels, columns,
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Přebrat stav skladu")
            + u" - "_s + store,
        m_context.prompt, m_page->window());
    if (pick.exec() != QDialog::Accepted)
        return;
    // Codes and places are read from the same ticked rows, so one material kept in two places can
    // be told apart. Without locations the list of places is empty.
    const QStringList codes = pick.ticked(u"KodMat"_s);
    const QStringList places = locations ? pick.ticked(u"Umisteni"_s) : QStringList();
    if (codes.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::services::WaitCursor wait;
        showPanel();
        m_takeOver.takeOver(&codes, &places, progress);
    });
}

// The import needs no store chosen here and shows no progress; an error is reported through the
// prompt.
void MaterialTools::LMDButton5Click()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_takeOver.importReader(); });
}

} // namespace maintenance::entry
