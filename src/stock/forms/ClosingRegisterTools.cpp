/*
 * Builds a button row and the grids' context menus on a closing register's form and runs the
 * prints, exports, repairs and checks behind them. The stored tab index picks the list that the
 * find works on, and a tab change hands that tab's list to the filter. Period-bound actions take
 * their period from the row on which the shared headers dataset stands, so moving there changes
 * what they act on. Guarded menu items get their visibility in aboutToShow, and the repairing
 * handlers test the same conditions again before acting. Database work runs inside
 * runShowingErrors, and the updates issued here commit through a SaveScope.
 */
#include "stock/forms/ClosingRegisterTools.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/log/VypisLog.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/StoredReport.h"
#include "reporting/reports/PrintPatterns.h"
#include "stock/closing/ClosingSettings.h"
#include "stock/closing/ConsistencyCheck.h"
#include "stock/closing/OpeningStateAlignment.h"
#include "stock/closing/StockClosing.h"
#include "stock/forms/TfrmUzaverka.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/ListFilter.h"
#include "ui/kit/RegisterFind.h"

#include <QBoxLayout>
#include <QSettings>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// The tabs whose tables the filter reaches; the check rows have none.
constexpr int filteredTabs = 7;
// "Tisky" serves the headers' and the accounts' tabs.
constexpr int headersTab = 1;
constexpr int accountsTab = 2;
const QString alignmentInstallation = u"StockClosing/OpeningAlignmentInstallation"_s;
const QString alignmentPeriod = u"StockClosing/OpeningAlignmentPeriod"_s;

core::modules::TDMsklad &stockOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMsklad>();
}

// The heading is translated at the call, in the form's own context, so a caller that keeps the
// column also keeps the language of that moment. Number columns align right; the others keep the
// default alignment of ListColumn.
reporting::ListColumn printColumn(const char *field, const char *heading, double width,
                                  bool number = false)
{
    reporting::ListColumn c;
    c.field = QString::fromLatin1(field);
    c.heading = QCoreApplication::translate("stock::TfrmUzaverka", heading);
    c.width = width;
    if (number)
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

// The two variants share eight columns and differ in the ninth: the FIFO one ends with the issue
// value, the other with the average price. They carry different keys, so a template stored for one
// is not applied to the other's columns.
reporting::ReportLayout statesLayout(bool fifo)
{
    std::vector<reporting::ListColumn> columns = {printColumn("SklUcet", "Účet", 16),
                                                  printColumn("CisSklad", "Sklad", 14),
                                                  printColumn("KodMat", "Kód materiálu", 30),
                                                  printColumn("PocStav", "Poč.stav", 18, true),
                                                  printColumn("PocStavKc", "Poč.stav Kč", 22, true),
                                                  printColumn("Prijem", "Příjem", 18, true),
                                                  printColumn("PrijemKc", "Příjem Kč", 22, true),
                                                  printColumn("Vydej", "Výdej", 18, true)};
    if (fifo)
        columns.push_back(printColumn("VydejKcFIFO", "Výdej Kč FIFO", 22, true));
    else
        columns.push_back(printColumn("PrumCena", "Prům.cena", 22, true));
    reporting::ListLayout::Options options;
    options.orientation = QPageLayout::Landscape;
    options.filter = true;
    return reporting::ListLayout::build(
        fifo ? u"RegFIFO"_s : u"Regleta"_s,
        QCoreApplication::translate("stock::TfrmUzaverka", "Položková skladová regleta"), columns,
        options);
}

reporting::ReportLayout summaryLayout()
{
    reporting::ListLayout::Options options;
    options.filter = true;
    return reporting::ListLayout::build(
        u"SumarU"_s, QCoreApplication::translate("stock::TfrmUzaverka", "Sumář dle účtů"),
        {printColumn("SklUcet", "Účet", 25), printColumn("PocStavKc", "Poč.stav Kč", 30, true),
         printColumn("PrijemKc", "Příjem Kč", 30, true),
         printColumn("VydejKc", "Výdej Kč", 30, true),
         printColumn("KonStavKc", "Kon.stav Kč", 30, true)},
        options);
}

// Built once, on the first call, and shared by the layout and by the memory table that
// printDifferences fills. A column added here must therefore also exist as a field of the check
// table, because its type and size are looked up there by name.
const std::vector<reporting::ListColumn> &differenceColumns()
{
    static const std::vector<reporting::ListColumn> columns = {
        printColumn("KodMat", "Kód materiálu", 30),
        printColumn("CisSklad", "Sklad", 14),
        printColumn("tPocStav", "Poč.stav", 20, true),
        printColumn("pZbyvaPocUco", "Zbývá vrstvy poč.", 24, true),
        printColumn("tPocStavKc", "Poč.stav Kč", 24, true),
        printColumn("pZbyvaPocUcoKc", "Zbývá vrstvy poč. Kč", 26, true),
        printColumn("pZbyva", "Zbývá vrstvy", 22, true),
        printColumn("pZbyvaKc", "Zbývá vrstvy Kč", 24, true)};
    return columns;
}

reporting::ReportLayout differenceLayout()
{
    reporting::ListLayout::Options options;
    options.orientation = QPageLayout::Landscape;
    return reporting::ListLayout::build(
        u"Konzistence"_s,
        QCoreApplication::translate("stock::TfrmUzaverka",
                                    "Kontrola konzistence účetní uzávěrky - rozdíly"),
        differenceColumns(), options);
}

// "YYYYMM" as the prints show it.
QString periodText(const QString &period)
{
    // For example "202403" gives "03/2024": two characters from position 4, then the first four.
    // Text of another length, the empty one included, comes back unchanged.
    return period.size() == 6 ? period.mid(4, 2) + u'/' + period.left(4) : period;
}

// The menu owns the action it creates. The object name gives the item an identity that does not
// depend on its translated text.
QAction *addItem(QMenu &menu, const QString &name, const QString &text)
{
    QAction *item = menu.addAction(text);
    item->setObjectName(name);
    return item;
}

} // namespace

// The lists must stand in the order of the form's tabs, since a tab's index is used directly as
// the index into them. The form is the QObject parent, so these tools are destroyed with it.
ClosingRegisterTools::ClosingRegisterTools(TfrmUzaverka &form, core::AppContext &context,
                                           core::ScreenRegistry &screens,
                                           std::vector<TabList> lists)
    : QObject(&form)
    , m_form(form)
    , m_context(context)
    , m_screens(screens)
    , m_lists(std::move(lists))
{
    // The buttons come first because tabShown uses the filter and the print button, which are null
    // until buildButtons has run.
    buildButtons();
    buildMenus();
    connect(form.tabs(), &QTabWidget::currentChanged, this, &ClosingRegisterTools::tabShown);
    // currentChanged reports only later changes, so the tab already open has to be applied by
    // hand.
    tabShown(form.tabs()->currentIndex());
}

void ClosingRegisterTools::buildButtons()
{
    auto *row = new QHBoxLayout;
    ui::forms::FilterLook look;
    look.storedCaption = tr("Otevřít předdefinované filtry");
    look.inputFiltersOffered = false;
    m_filter = new ui::forms::FilterButtons(m_context, &m_form, look);
    row->addLayout(m_filter->row());
    auto *find = new QPushButton(tr("Najít"), &m_form);
    find->setObjectName(u"btnFind"_s);
    connect(find, &QPushButton::clicked, this, [this] {
        // The list is looked up at the click, not when the button is connected, so one button
        // serves whichever tab was shown last.
        const TabList &list = m_lists[size_t(m_active)];
        core::data::runShowingErrors(&m_context.prompt, [&] {
            ui::kit::RegisterFind(*list.rows, list.findField, {list.findField}, m_context.clock,
                                  m_context.prompt)
                .run();
        });
    });
    row->addWidget(find);
    m_prints = new QPushButton(tr("Tisky"), &m_form);
    m_prints->setObjectName(u"btnTisky"_s);
    m_printMenu = new QMenu(m_prints);
    m_printMenu->setObjectName(u"pmTisky"_s);
    m_prints->setMenu(m_printMenu);
    row->addWidget(m_prints);
    row->addStretch(1);
    auto *close = new QPushButton(tr("&Zavřít"), &m_form);
    close->setObjectName(u"btnClose"_s);
    connect(close, &QPushButton::clicked, &m_form, &QDialog::close);
    row->addWidget(close);
    // The cast is unchecked: the form must already have a layout, and it must be a box layout. The
    // row goes in below whatever the layout holds by then, provided it runs top to bottom.
    static_cast<QBoxLayout *>(m_form.layout())->addLayout(row);

    // Each entry becomes a submenu with print, edit template and reset template. The name is the
    // base of the object names: "Regleta" gives pmRegleta, TiskRegleta, EditaceRegleta and
    // ZpetRegleta. fifoKey marks the print whose template key depends on the FIFO setting.
    const struct
    {
        const char *name, *text;
        void (ClosingRegisterTools::*print)();
        bool fifoKey;
    } prints[] = {
        {"Regleta", "Položková skladová regleta", &ClosingRegisterTools::printStatesByAccount,
         true},
        {"SumarU", "Sumář dle účtů", &ClosingRegisterTools::printAccountSummary, false},
    };
    for (const auto &p : prints) {
        QMenu *sub =
            m_printMenu->addMenu(QCoreApplication::translate("stock::TfrmUzaverka", p.text));
        const QString name = QString::fromLatin1(p.name);
        sub->setObjectName(u"pm"_s + name);
        connect(addItem(*sub, u"Tisk"_s + name, tr("Tisk")), &QAction::triggered, this, p.print);
        const bool fifoKey = p.fifoKey;
        // Captured by value because the actions call it long after the loop and its local table
        // are gone. The FIFO setting is read at each call, so the template edited or reset is the
        // one printStatesByAccount would use under the same setting.
        const auto stored = [this, name, fifoKey](reporting::ReportingServices &services) {
            const bool fifo = closing::ClosingSettings::read(m_context.connection).jeFifo;
            if (!fifoKey)
                return reporting::StoredReport(services, name, &summaryLayout);
            return reporting::StoredReport(services, fifo ? u"RegFIFO"_s : u"Regleta"_s,
                                           [fifo] { return statesLayout(fifo); });
        };
        connect(addItem(*sub, u"Editace"_s + name, tr("Editace vlastní šablony")),
                &QAction::triggered, this, [this, stored] {
                    // Without reporting services the click does nothing, and the same holds for
                    // the reset below.
                    if (reporting::ReportingServices *services = reporting::printsOf(m_context))
                        core::data::runShowingErrors(&m_context.prompt,
                                                     [&] { stored(*services).editTemplate(); });
                });
        connect(addItem(*sub, u"Zpet"_s + name, tr("Nastavit zpět původní šablonu")),
                &QAction::triggered, this, [this, stored] {
                    if (reporting::ReportingServices *services = reporting::printsOf(m_context))
                        core::data::runShowingErrors(&m_context.prompt,
                                                     [&] { stored(*services).resetTemplate(); });
                });
    }
}

void ClosingRegisterTools::buildMenus()
{
    // Each grid is looked up by name and its menu is skipped when the form returns none, so the
    // same code serves forms with different sets of grids.
    if (ui::forms::DatasetGrid *headers = m_form.grid(u"SMDBGridH"_s)) {
        QMenu *menu = menuOn(*headers);
        QAction *all = addItem(*menu, u"Prepocet"_s, tr("Přepočet"));
        connect(all, &QAction::triggered, this, &ClosingRegisterTools::recalculateHeaders);
        connect(menu, &QMenu::aboutToShow, menu, [this, all] { all->setVisible(administrator()); });
    }
    // The average-price grid of a header's states; the FIFO one has no transfers to clear.
    if (ui::forms::DatasetGrid *states = m_form.grid(u"SMDBGridStav"_s)) {
        QMenu *menu = menuOn(*states);
        QAction *clear = addItem(*menu, u"EmptyPrevod"_s, tr("Empty PrevodPrij, PrevodVyd"));
        connect(clear, &QAction::triggered, this, &ClosingRegisterTools::clearTransfers);
        connect(menu, &QMenu::aboutToShow, menu,
                [this, clear] { clear->setVisible(transfersClearable()); });
        connect(addItem(*menu, u"ExportAll"_s, tr("Export SkladStavUcoAll")), &QAction::triggered,
                this, &ClosingRegisterTools::exportAllStates);
    }
    // One installation's repair of one closed period, on either grid of the states.
    for (const QString &name : {u"SMDBGridStav"_s, u"SMDBGridStavFIFO"_s}) {
        // This loop has to follow the block above: SMDBGridStav may already own a menu from there,
        // and the item is then added to it. Calling menuOn a second time would connect a second
        // menu to the same right click.
        ui::forms::DatasetGrid *states = m_form.grid(name);
        if (!states)
            continue;
        QMenu *menu = states->findChild<QMenu *>(u"pm"_s + name);
        if (!menu)
            menu = menuOn(*states);
        QAction *align = addItem(*menu, u"KontrolaKLEVO"_s, tr("Kontrola KLEVO"));
        connect(align, &QAction::triggered, this, &ClosingRegisterTools::alignOpeningStates);
        connect(menu, &QMenu::aboutToShow, menu,
                [this, align] { align->setVisible(openingStatesAlignable()); });
    }
    if (ui::forms::DatasetGrid *all = m_form.grid(u"SMDBGridStavAll"_s)) {
        connect(addItem(*menuOn(*all), u"AdvancedExport"_s, tr("Advanced data export")),
                &QAction::triggered, this, [this, all] { exportGrid(*all); });
    }
    if (ui::forms::DatasetGrid *check = m_form.grid(u"SMDBGridKSklad"_s)) {
        QMenu *menu = menuOn(*check);
        QAction *run =
            addItem(*menu, u"KontrolaFIFO"_s, tr("Kontrola konzistence FIFO účetní úzávěrky"));
        connect(run, &QAction::triggered, this, &ClosingRegisterTools::checkConsistency);
        connect(menu, &QMenu::aboutToShow, menu, [this, run] {
            const QString current = closing::ClosingSettings::read(m_context.connection).aktUcoSkl;
            // The test for empty matters because period() is also empty when no header is
            // selected; two empty strings would otherwise compare equal and offer the check
            // without a period.
            run->setVisible(!current.isEmpty() && period() == current);
        });
        // Read once while the menus are built, so a later change of the parameter does not
        // recolour a form that is already open. The printed differences do not use this value but
        // the tolerance stored in each check row.
        const double tolerance =
            m_context.connection.scalar(u"SELECT ExtraTolerMezFIFOkonzist FROM Param"_s).toDouble();
        // The style callback keeps a reference to this dataset, so the dataset must live as long
        // as the grid can still ask for styles.
        core::data::Dataset &rows = check->dataset();
        // A row beyond the tolerance: white bold text on red.
        check->setCellStyle([&rows, tolerance](int row, int, int role) -> QVariant {
            // The grid asks for many roles per cell, so those that carry no styling leave before
            // the comparison is made.
            if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole)
                return {};
            const bool differs = closing::ConsistencyCheck::differs(
                [&](const QString &field) {
                    // Values are fetched by row number because the painted row need not be the
                    // current one. A field missing from the dataset yields an invalid QVariant
                    // instead of a null pointer access.
                    const core::data::Field *column = rows.findField(field);
                    return column ? rows.valueAt(row, column->index()) : QVariant();
                },
                tolerance);
            if (!differs)
                return {};
            if (role == Qt::BackgroundRole)
                return QColor(Qt::red);
            if (role == Qt::ForegroundRole)
                return QColor(Qt::white);
            QFont bold;
            bold.setBold(true);
            return bold;
        });
    }
}

QMenu *ClosingRegisterTools::menuOn(ui::forms::DatasetGrid &grid)
{
    auto *menu = new QMenu(&grid);
    // buildMenus finds an existing menu again by this name, "pm" followed by the grid's name, so
    // both places must form it alike.
    menu->setObjectName(u"pm"_s + grid.objectName());
    // Qt emits customContextMenuRequested only under this policy; with the default one the
    // connection below would never fire.
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the position arrives in viewport coordinates, so the viewport does the
    // mapping; mapping through the grid itself would shift the menu by the headers and the frame.
    // The menu is the receiver, so the connection ends with it.
    connect(&grid, &QWidget::customContextMenuRequested, menu, [menu, &grid](const QPoint &at) {
        if (!menu->isEmpty())
            menu->popup(grid.viewport()->mapToGlobal(at));
    });
    return menu;
}

void ClosingRegisterTools::tabShown(int index)
{
    // The tab widget reports -1 when it has no current tab. Leaving early keeps m_active on the
    // last index that had a list.
    if (index < 0 || index >= int(m_lists.size()))
        return;
    m_active = index;
    const TabList &list = m_lists[size_t(index)];
    // Both conditions are needed: the tab must be one of the first seven, indexes 0 to 6, and its
    // list must have a table. On other tabs the filter keeps its previous list, but its two
    // buttons are disabled.
    const bool filtered = index < filteredTabs && list.rows;
    m_filter->lamp()->setEnabled(filtered);
    m_filter->storedButton()->setEnabled(filtered);
    if (filtered) {
        m_filter->setList(*list.rows, list.grid);
        // Each table keeps its own filter state, so the lamp has to be set again from the table
        // now shown.
        m_filter->setLit(list.rows->isFiltered());
    }
    m_prints->setEnabled(index == headersTab || index == accountsTab);
}

void ClosingRegisterTools::filterSet()
{
    m_filter->setLit(true);
}

// The current row of the headers dataset decides, whichever tab is shown. A closed or empty
// dataset gives an empty string, which callers must treat as "no period" and not pass on to a
// query.
QString ClosingRegisterTools::period() const
{
    core::data::TableDataset &headers = stockOf(m_context).nxSkladStavUcoH;
    return headers.isActive() && !headers.isEmpty() ? headers[u"UcO"_s].asString() : QString();
}

// Read from the logged user's UisParam row on every call. An empty result means no folder, and the
// exports then leave the wizard's path preset untouched.
QString ClosingRegisterTools::printFolder() const
{
    const int user = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    return m_context.connection
        .scalar(u"SELECT PrintToFilePath FROM UisParam WHERE KodUIS = ?"_s, {user})
        .toString()
        .trimmed();
}

bool ClosingRegisterTools::administrator() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserIsAdministrator();
}

void ClosingRegisterTools::printStatesByAccount()
{
    // One reading of the setting selects both the key and the layout, so the two cannot disagree.
    // The rows come from the complete states table, while the filter is taken from the list on the
    // headers' tab.
    const bool fifo = closing::ClosingSettings::read(m_context.connection).jeFifo;
    printPeriod(stockOf(m_context).nxSkladStavUco, u"bySklUcet"_s,
                *m_lists[size_t(headersTab)].rows, fifo ? u"RegFIFO"_s : u"Regleta"_s,
                [fifo] { return statesLayout(fifo); });
}

void ClosingRegisterTools::printAccountSummary()
{
    core::data::TableDataset &accounts = stockOf(m_context).nxSkladStavUcoU;
    // The accounts table is passed twice: it supplies the printed rows and also the filter that
    // the user sees.
    printPeriod(accounts, u"byDefault"_s, accounts, u"SumarU"_s, &summaryLayout);
}

// Prints from a dataset of its own, so the cursor, range and filter of the list on screen stay as
// they are. Nothing happens without reporting services or a selected header.
void ClosingRegisterTools::printPeriod(const core::data::TableDataset &table, const QString &index,
                                       const core::data::TableDataset &shown, const QString &key,
                                       const std::function<reporting::ReportLayout()> &layout)
{
    reporting::ReportingServices *services = reporting::printsOf(m_context);
    const QString uco = period();
    if (!services || uco.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset rows(table.connection(), table.table(), u"tblTisk"_s + key);
        rows.setIndexName(index);
        // Equal lower and upper bounds narrow the rows to a single period; the filter below can
        // only narrow them further.
        rows.setRange({uco}, {uco});
        // A dataset may hold a filter text that is switched off, so the text counts only while the
        // filter is active. The print then matches what the list shows.
        const QString filter = shown.isFiltered() ? shown.filterText() : QString();
        if (!filter.isEmpty()) {
            rows.setFilterText(filter);
            rows.setFiltered(true);
        }
        rows.open();
        reporting::StoredReport report(*services, key, layout);
        // The period always, the list's filter after it.
        reporting::PrintPatterns::filterMemo(
            report.report(),
            [uco, filter] {
                // With period 202403 and a filter the memo reads "03/2024", three spaces and the
                // filter text; without a filter it is the period alone.
                QString text = periodText(uco);
                if (!filter.isEmpty())
                    text += u"   "_s + filter;
                return text;
            },
            u"memFiltr"_s, u"lblFiltr"_s, true);
        report.print(rows);
    });
}

void ClosingRegisterTools::recalculateHeaders()
{
    // The right is tested before the question, so a user without it is never asked.
    if (!administrator() || !m_context.prompt.confirm(tr("Jste si jisti?")))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::db::SaveScope scope(m_context.connection);
        closing::StockClosing(ui::forms::dataModules(m_context), m_context.prompt)
            .PrepocetHlavicka();
        // An exception from the recalculation skips this commit and the refresh after it; the
        // headers are reread only once the new values are stored.
        scope.commit();
        stockOf(m_context).nxSkladStavUcoH.refresh();
    });
}

bool ClosingRegisterTools::transfersClearable() const
{
    core::data::TableDataset &headers = stockOf(m_context).nxSkladStavUcoH;
    if (!administrator() || !headers.isActive() || headers.isEmpty())
        return false;
    // A header qualifies only while all three fields are zero; a single document counted in
    // PocDoklR, for example, is enough to refuse.
    return headers[u"KdoUcUZ"_s].asInt() == 0 && headers[u"PocDoklUco"_s].asInt() == 0
        && headers[u"PocDoklR"_s].asInt() == 0;
}

void ClosingRegisterTools::clearTransfers()
{
    if (!transfersClearable() || !m_context.prompt.confirm(tr("Jste si jisti?")))
        return;
    // The check above guarantees a current header row. The period is copied here so that both
    // updates and their WHERE clauses use the same value.
    const QString uco = period();
    const bool cleared = core::data::runShowingErrors(&m_context.prompt, [&] {
        // Item rows and header totals are zeroed in one scope. Committing them separately could
        // leave a header whose transfer sums no longer match its items.
        core::db::SaveScope scope(m_context.connection);
        m_context.connection.exec(
            u"UPDATE SkladStavUco SET PrevodPrij = 0, PrevodVyd = 0 WHERE UcO = ?"_s, {uco});
        m_context.connection.exec(
            u"UPDATE SkladStavUcoH SET PrevodPrijKc = 0, PrevodVydKc = 0 WHERE UcO = ?"_s, {uco});
        scope.commit();
    });
    if (!cleared)
        return;
    // Kept apart from the update because the change is already committed: an error while rereading
    // is shown by itself and does not suppress the final OK.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        stockOf(m_context).nxSkladStavUcoH.refresh();
        m_lists[size_t(headersTab)].rows->refresh();
    });
    m_context.prompt.message(u"OK"_s);
}

bool ClosingRegisterTools::openingStatesAlignable() const
{
    // The rule is asked only for administrators, and the workstation's settings are read only once
    // the rule has passed.
    if (!administrator()
        || !core::modules::tdm2::installationRule(
            ui::forms::dataModules(m_context).get<core::modules::TDM>(), alignmentInstallation))
        return false;
    const QSettings *registry = ui::forms::dataModules(m_context).context().registry;
    // Missing settings and a missing key both end as an empty text, which refuses the repair.
    // Without the test for empty, an unset key would match the empty period of a register with no
    // header.
    const QString allowed =
        registry ? registry->value(alignmentPeriod).toString().trimmed() : QString();
    return !allowed.isEmpty() && period() == allowed;
}

void ClosingRegisterTools::alignOpeningStates()
{
    // Taken before the check, so the question names the same period that is compared with the
    // setting and handed to the repair.
    const QString uco = period();
    if (!openingStatesAlignable()
        || !m_context.prompt.confirm(tr("Opravdu spustit kontrolu za Uco=") + uco + u" ?"_s))
        return;
    // Declared outside the lambda because the log and the difference are needed after the repair.
    // A failed run leaves the method before either is shown.
    closing::OpeningStateAlignment::Result result;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            result = closing::OpeningStateAlignment(m_context.connection).run(uco);
        }))
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_lists[size_t(headersTab)].rows->refresh(); });
    core::log::VypisLog *listing = ui::forms::dataModules(m_context).context().listing;
    // An empty log is answered with OK. Without a listing window the log lines are joined into one
    // message, and the difference is then not shown.
    if (result.log.isEmpty() || !listing) {
        m_context.prompt.message(result.log.isEmpty() ? u"OK"_s : result.log.join(u'\n'));
        return;
    }
    for (const QString &line : std::as_const(result.log))
        listing->append(line);
    listing->append(u"===================="_s);
    listing->append(tr("Rozdíl EUR : ") + result.difference.toString());
    listing->showModal();
}

void ClosingRegisterTools::exportAllStates()
{
    const TabList &list = m_lists[size_t(headersTab)];
    const QString folder = printFolder();
    ui::forms::ExportWizard::Setup setup;
    setup.caption = tr("Export SkladStavUcoAll");
    if (!folder.isEmpty())
        setup.preset.path = QDir(folder).filePath(u"SkladStavUcoAll"_s);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &all = stockOf(m_context).nxSkladStavUco;
        // A separate dataset without range or filter, so the export covers all periods, not only
        // the selected header's. The columns still come from the grid on the headers' tab, which
        // must therefore be set in its list.
        core::data::TableDataset rows(all.connection(), all.table(), u"tblSkladStavUcoAll"_s);
        rows.setIndexName(u"byDefault"_s);
        rows.open();
        ui::forms::ExportWizard::run(rows, list.grid->columns(), setup, m_context.prompt, &m_form);
    });
}

void ClosingRegisterTools::exportGrid(ui::forms::DatasetGrid &grid)
{
    const QString folder = printFolder();
    ui::forms::ExportWizard::Setup setup;
    setup.caption = tr("Advanced data export");
    // The suggested file name is the clock's date as YYYYMMDD followed by "_export", so exports
    // from different days get different names.
    if (!folder.isEmpty())
        setup.preset.path = QDir(folder).filePath(
            m_context.clock.now().date().toString(u"yyyyMMdd"_s) + u"_export"_s);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The grid's own dataset is handed over, unlike in exportAllStates, so a filter or range
        // set on it applies to the export as well.
        ui::forms::ExportWizard::run(grid.dataset(), grid.columns(), setup, m_context.prompt,
                                     &m_form);
    });
}

// Needs FIFO stores and a header standing on the current period. There are three outcomes: a
// failed run has already shown its error and adds nothing, a run within tolerance says OK, and a
// run beyond it prints the differences.
void ClosingRegisterTools::checkConsistency()
{
    const closing::ClosingSettings settings = closing::ClosingSettings::read(m_context.connection);
    if (!settings.jeFifo || settings.aktUcoSkl.isEmpty() || period() != settings.aktUcoSkl)
        return;
    bool within = false;
    const bool ran = core::data::runShowingErrors(&m_context.prompt, [&] {
        core::db::SaveScope scope(m_context.connection);
        within = closing::StockClosing(ui::forms::dataModules(m_context), m_context.prompt)
                     .KontrolaKonzistenceFIFO();
        // Committed whether or not the check stayed within tolerance, because the rows it leaves
        // are what the grid and printDifferences read afterwards.
        scope.commit();
    });
    core::data::runShowingErrors(&m_context.prompt, [&] { stockOf(m_context).nxKSklad.refresh(); });
    if (ran && within)
        m_context.prompt.message(u"OK"_s);
    else if (ran)
        printDifferences(settings.aktUcoSkl);
}

void ClosingRegisterTools::printDifferences(const QString &uco)
{
    reporting::ReportingServices *services = reporting::printsOf(m_context);
    if (!services)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &checks = stockOf(m_context).nxKSklad;
        core::data::TableDataset rows(checks.connection(), checks.table(), u"tblKSkladTisk"_s);
        rows.setIndexName(u"byDefault"_s);
        rows.setRange({uco}, {uco});
        // Must be open before the memory table is declared, which copies the field types and sizes
        // from it.
        rows.open();
        // The tolerance rule is a C++ function and not a filter text, so the rows that fail it are
        // collected in memory and the report prints that table.
        core::data::MemDataset differing(u"KSklad"_s);
        for (const reporting::ListColumn &column : differenceColumns())
            differing.declareField(column.field, rows.field(column.field).type(),
                                   rows.field(column.field).size());
        differing.open();
        for (rows.first(); !rows.eof(); rows.next()) {
            const auto value = [&](const QString &field) { return rows[field].value(); };
            // Each row keeps the tolerance its check used.
            if (!closing::ConsistencyCheck::differs(value, rows[u"TolerMez"_s].asFloat()))
                continue;
            differing.append();
            for (const reporting::ListColumn &column : differenceColumns())
                differing.field(column.field) = rows[column.field].value();
            differing.post();
        }
        // When no row of the period exceeds its own stored tolerance, no empty report is produced.
        if (!differing.isEmpty())
            reporting::StoredReport(*services, u"Konzistence"_s, &differenceLayout)
                .print(differing);
    });
}

// Does nothing on an empty or closed list, or while the shell's JeOtevrenCisMat flag is set. The
// code of the current row is passed to the screen as its argument.
void ClosingRegisterTools::openMaterial(ui::forms::DatasetGrid &grid)
{
    core::data::Dataset &rows = grid.dataset();
    if (!rows.isActive() || rows.isEmpty() || m_context.shellValues.JeOtevrenCisMat)
        return;
    const QString code = rows[u"KodMat"_s].asString();
    core::data::runShowingErrors(&m_context.prompt, [&] { m_screens.open(u"TfrmCisMat"_s, code); });
}

} // namespace stock
