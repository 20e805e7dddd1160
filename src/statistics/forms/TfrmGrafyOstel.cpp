/*
 * Shows downtime as charts with a table under each, on three tabs: one machine by repair type, a
 * trend by repair types, and a trend by machines or by stop points. Each tab gives its ChartTab a
 * fill callback, which reads the database into members, and a draw callback, which turns those
 * members into a ChartPicture; the two trend tabs add a check callback that returns the text of a
 * refusal. Tables, drilling, export and printing work on the result last read, not on a query of
 * their own. The constructor opens the lists, builds the tabs and then applies the stored choices,
 * in that order, because each step uses objects the one before it made.
 */
#include "statistics/forms/TfrmGrafyOstel.h"

#include "statistics/downtime/MachineTrend.h"
#include "statistics/downtime/PeriodKey.h"
#include "statistics/downtime/RepairTypeTrend.h"
#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/TrendTablePrint.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/FilterExpression.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/ResultRows.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/overrides/StoredColour.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using downtime::PeriodKind;

// Button ids equal the positions in items, and these ids are what the settings store and what
// kindOf and the measure tests compare, so reordering the captions changes the meaning of stored
// values. start must be an index into items. The box owns both the buttons and the group.
QButtonGroup *radioGroup(QWidget *page, QVBoxLayout *into, const QString &title,
                         const QStringList &items, int start, const QString &name)
{
    auto *box = new QGroupBox(title, page);
    box->setObjectName(name);
    auto *layout = new QHBoxLayout(box);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    group->button(start)->setChecked(true);
    into->addWidget(box);
    return group;
}

// A group with nothing checked gives an empty text, so chart titles can be put together without a
// test.
QString checkedText(const QButtonGroup &group)
{
    return group.checkedButton() ? group.checkedButton()->text() : QString();
}

// Selection goes by whole rows, which lets showPeriodRow mark a period across all its columns.
// Editing is off because the cells are copies of a result and nothing reads them back.
QTableWidget *readOnlyGrid(QWidget *page, const QString &name)
{
    auto *grid = new QTableWidget(page);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    return grid;
}

// The caller passes the new item on to a table with setItem, which takes ownership. Right
// alignment is the default as it suits figures; codes and names pass false.
QTableWidgetItem *cell(const QString &text, bool right = true)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(right ? Qt::AlignRight | Qt::AlignVCenter
                                 : Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

// Two decimals with the separators of the default locale: 1.5 becomes "1,50" where the comma is
// the decimal sign. Used for the table cells and for the marks on the bars.
QString hoursText(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// No stored colour gives an invalid QColor, not black, so that "none" stays distinct from a stored
// 0.
QColor colourOf(std::optional<qint32> stored)
{
    if (!stored)
        return {};
    return ui::overrides::StoredColour::toColor(*stored, QPalette());
}

// The fixed colours of the machine slots of the trend by machines.
QColor slotBarColour(int slot)
{
    // Static, so the list is built once, on the first call.
    static const QList<QColor> colours = {
        Qt::black,   QColor(0xFF, 0xFF, 0x80), QColor(0x80, 0xFF, 0x80), Qt::blue,
        Qt::magenta, QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0x80, 0x40), QColor(0x80, 0x80, 0),
        Qt::cyan,    QColor(0x80, 0x40, 0)};
    // The remainder keeps the index inside the ten colours: slot 9 takes the last one and slot 10
    // would start again at black.
    return colours[slot % colours.size()];
}

// The pale yellow of slot 1 and the pale green of slot 2 are replaced by the full colours when the
// slot is drawn as a line. Other slots keep their bar colour, so slot 3 is blue either way.
QColor slotLineColour(int slot)
{
    if (slot == 1)
        return Qt::yellow;
    if (slot == 2)
        return Qt::green;
    return slotBarColour(slot);
}

// The third tab offers days and the second does not, so the same button id means different
// periods. Id 2 is the month on the third tab, but on the second 2 + 1 = 3 gives the year. The
// clamp keeps the index within the array, even for the -1 of a group with nothing checked.
PeriodKind kindOf(int index, bool withDays)
{
    static const PeriodKind kinds[] = {PeriodKind::Day, PeriodKind::Week, PeriodKind::Month,
                                       PeriodKind::Year};
    return kinds[std::clamp(index + (withDays ? 0 : 1), 0, 3)];
}

} // namespace

// The datasets are opened before the tabs are built, as the grids and the stop point tree are
// bound to them there. The stored choices come last because they are set on the finished controls.
TfrmGrafyOstel::TfrmGrafyOstel(core::AppContext &context, QWidget *owner)
    : ChartScreen(context, u"frmGrafyOstel"_s, owner)
{
    setWindowTitle(tr("Grafy prostojů"));
    core::data::DataModules &modules = ui::forms::dataModules(context);
    // Each tab has its own dataset over the same table, so the current record and the filter of
    // one tab's list do not disturb the others. The first serves the repair types tab, the second
    // and third the two trend tabs.
    for (auto *machines : {&m_machines1, &m_machines2, &m_machines3}) {
        *machines = std::make_unique<core::data::TableDataset>(
            context.connection, modules.context().table(u"Stroje"_s), u"tblStrojeAll"_s);
        (*machines)->setIndexName(u"byEvidCisloAsc"_s);
        (*machines)->setFilterCompiler(modules.context().filterCompiler);
        (*machines)->setReadOnly(true);
        (*machines)->open();
    }
    m_points = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"BodyOdstavky"_s), u"tblBodyOdstavky"_s);
    // Records come by level and then by code. The tree does not depend on parents coming first,
    // since fillStopPoints links the nodes in a second pass.
    m_points->setIndexFieldNames(u"Level;Kod"_s);
    m_points->setReadOnly(true);
    m_points->open();
    buildRepairTypes();
    buildTypeTrend();
    buildMachineTrend();
    restoreSettings();
    // The -1 default matches no button id, so a missing or unknown stored value leaves the start
    // choice made by radioGroup. setChecked does not emit idClicked, so the handlers connected to
    // that signal stay silent here.
    const auto choose = [this](QButtonGroup *group, const QString &name) {
        if (QAbstractButton *button = group->button(settings().value(name, -1).toInt()))
            button->setChecked(true);
    };
    choose(rgSumObdobi, u"rgSumObdobi.ItemIndex"_s);
    choose(rgYvalue, u"rgYvalue.ItemIndex"_s);
    choose(rgSumObdobi3, u"rgSumObdobi3.ItemIndex"_s);
    choose(TypGrafu3, u"TypGrafu3.ItemIndex"_s);
    tab(1).sumLine->setChecked(settings().value(u"cbSumLinie.Checked"_s, false).toBool());
    cbSumGraf3->setChecked(settings().value(u"cbSumGraf3.Checked"_s, false).toBool());
}

// Defined in this file, where the dataset types are complete, because the unique_ptr members need
// that to delete what they own.
TfrmGrafyOstel::~TfrmGrafyOstel() = default;

// Builds the machine list of a trend tab and hands the grid and its filter buttons back through
// the two reference parameters. The name chooses the dataset and the behaviour, so it has to be
// one of the two names tested here.
QWidget *TfrmGrafyOstel::machinePicker(QWidget *page, ui::forms::DatasetGrid *&grid,
                                       ui::forms::FilterButtons *&filter, const QString &name)
{
    core::data::TableDataset &machines = name == u"gridStrojeAll"_s ? *m_machines2 : *m_machines3;
    auto *box = new QWidget(page);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *counter = new QLabel(tr(" Stroje [0]"), box);
    // "gridStrojeAll" is 13 characters long, so mid(13) is what follows it: nothing for the second
    // tab and "3" for the third, giving "lStrojeAll" and "lStrojeAll3". The other names below are
    // made the same way, so a change of the grid name shifts them all.
    counter->setObjectName(u"lStrojeAll"_s + name.mid(13));
    layout->addWidget(counter);
    grid = new ui::forms::DatasetGrid(machines, context().prompt, box);
    grid->setObjectName(name);
    grid->setColumns(
        {{u"EvidCislo"_s, QT_TR_NOOP("Evid.č."), 10}, {u"Nazev"_s, QT_TR_NOOP("Název"), 20}},
        "statistics::TfrmGrafyOstel");
    grid->setTickable(true);
    if (name == u"gridStrojeAll3"_s) {
        // Where the list stands: the current machine's number among them all.
        auto *position = new QLabel(box);
        position->setObjectName(u"lPozice3"_s);
        // recNo counts from zero, hence the 1 added: the third of 40 records shows "3 / 40". A
        // closed or empty list shows "0 / 0".
        const auto show = [position, &machines] {
            const int count = machines.isActive() ? machines.recordCount() : 0;
            position->setText(u"%1 / %2"_s.arg(count > 0 ? machines.recNo() + 1 : 0).arg(count));
        };
        // The position has to follow both a move to another record and a reset of the list, as a
        // reset can change the count as well. The label is the context object, so both connections
        // end with it.
        for (auto moved : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
            connect(&machines, moved, position, show);
        // Shows the position once by hand, because no signal has come yet.
        show();
        layout->addWidget(position);
    }
    layout->addWidget(grid, 1);
    filter = new ui::forms::FilterButtons(context(), box,
                                          {.lamp = u"btnFiltr"_s + name.mid(13),
                                           .stored = u"btnStoredFilters"_s + name.mid(13),
                                           .storedCaption = {},
                                           .withStored = true,
                                           .inputFiltersOffered = false});
    filter->setList(machines, grid);
    if (filter->storedButton())
        filter->storedButton()->setToolTip(tr("Otevřít předdefinované filtry"));
    layout->addLayout(filter->row());
    layout->addLayout(machineListButtons(context(), box, *grid, name.mid(13)));
    ui::forms::DatasetGrid *picked = grid;
    // Ticks win over a filter in scopeOf, so ticks left from before would keep the newly chosen
    // filter from having any effect on the chart.
    connect(filter, &ui::forms::FilterButtons::filterChosen, this, [this, picked] {
        picked->UnSelectAllClick();
        markChanged();
    });
    // The ticks are kept in the order ticked: a refused tick (or "select
    // all") is undone by dropping what came after the ticks last accepted.
    connect(grid, &ui::forms::TSMDBGrid::changeSelection, this,
            [this, picked, counter, name, accepted = 0]() mutable {
                ui::grid::GridSelection &ticks = picked->SelectedRows();
                const int count = ticks.count();
                // The name is tested first, so the second tab's list never asks cbSumGraf3, which
                // belongs to the third tab. The limit holds just where each machine gets its own
                // slot; a summary has one total however many machines are ticked.
                const bool summary = name == u"gridStrojeAll"_s || cbSumGraf3->isChecked();
                if (!summary && count > downtime::MachineTrend::maxMachines) {
                    context().prompt.message(downtime::MachineTrend::machinesRefusal(count, false),
                                             core::Prompt::Icon::Warning);
                    // With 3 ticks accepted and "select all" raising them to a refused 50, the
                    // entries from the fourth on are dropped and the first 3 stay. The min keeps
                    // the start inside the list when it is now shorter than the accepted count.
                    // The rows are copied first because unselect changes the list they come from.
                    const std::vector<core::data::Bookmark> refused(ticks.bookmarks().begin()
                                                                        + std::min(accepted, count),
                                                                    ticks.bookmarks().end());
                    for (const core::data::Bookmark &row : refused)
                        ticks.unselect(row);
                    picked->viewport()->update();
                    return;
                }
                // Kept inside the lambda from one call to the next, separately for each list. It
                // is set after the limit test, so it holds the size of the last selection that
                // passed.
                accepted = count;
                counter->setText(tr(" Stroje [%1]").arg(count));
                markChanged();
            });
    return box;
}

// Returns the machine numbers of the ticked rows; an empty list tells scopeOf to turn to the
// filter.
QStringList TfrmGrafyOstel::pickedMachines(ui::forms::DatasetGrid &grid) const
{
    return grid.tickedValues(u"EvidCislo"_s);
}

// Ticked machines come first, and the filter counts just when nothing is ticked. nullopt means
// that the user has already been told why, so the callers return false without a message of their
// own.
std::optional<downtime::MachineScope> TfrmGrafyOstel::scopeOf(ui::forms::DatasetGrid &grid,
                                                              bool lit)
{
    const QStringList picked = pickedMachines(grid);
    if (!picked.isEmpty())
        return downtime::MachineScope::picked(picked);
    core::data::Dataset &machines = grid.dataset();
    // A lit lamp over an empty or dropped filter would chart every machine
    // unasked: only a filter the table holds counts.
    if (!lit || !machines.isFiltered() || machines.filterText().trimmed().isEmpty()) {
        context().prompt.message(tr("Vyberte nebo vyfiltrujte nějaké stroje!"),
                                 core::Prompt::Icon::Warning);
        return std::nullopt;
    }
    // The list's own filter text and options are compiled into SQL with its values, so the trend
    // query selects by the same condition as the list. A filter that fails to compile is shown as
    // an error and ends the fill.
    try {
        const auto compiled =
            machines.filterCompiler()(machines.filterText(), machines, machines.filterOptions());
        return downtime::MachineScope::filtered({compiled->sql(), compiled->values()});
    } catch (const std::exception &error) {
        context().prompt.error(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

// Follows the order of choice in scopeOf: 4 ticked machines give the count 4 even if a filter is
// on, and the filter text appears just when nothing is ticked.
QString TfrmGrafyOstel::filterTitle(ui::forms::DatasetGrid &grid) const
{
    const int picked = grid.SelectedRows().count();
    if (picked == 0 && grid.dataset().isFiltered())
        return tr("filtr stroje: ") + grid.dataset().filterText();
    return tr("výběr strojů celkem: ") + QString::number(picked);
}

// The first tab: downtime by repair type for the machine now current.

void TfrmGrafyOstel::buildRepairTypes()
{
    ChartTab &t = addTab(tr("Prostoje TypOpr1"), 10, {}, false);
    // This tab depends on the machine now current in the list, and moving in that list does not
    // call markChanged, so its result is not kept as still valid between calculations.
    t.readsEveryTime = true;
    cbTypOpr = new QComboBox(t.page);
    cbTypOpr->setObjectName(u"cbTypOpr"_s);
    for (int level = 1; level <= downtime::DowntimeByRepairType::levels; ++level)
        cbTypOpr->addItem(u"TypOpr"_s + QString::number(level));
    t.inputs->addWidget(cbTypOpr);
    t.inputs->addWidget(new QLabel(tr("Stroje"), t.page));
    SMDBGrid2 = new ui::forms::DatasetGrid(*m_machines1, context().prompt, t.page);
    SMDBGrid2->setObjectName(u"SMDBGrid2"_s);
    SMDBGrid2->setColumns(
        {{u"EvidCislo"_s, QT_TR_NOOP("Evid.č."), 10}, {u"Nazev"_s, QT_TR_NOOP("Název"), 20}},
        "statistics::TfrmGrafyOstel");
    t.inputs->addWidget(SMDBGrid2, 1);
    t.inputs->addLayout(machineListButtons(context(), t.page, *SMDBGrid2, u"1"_s));
    gridTypOpr = readOnlyGrid(t.page, u"gridTypOpr1"_s);
    t.below->addWidget(gridTypOpr);
    // Progress is not used, as this is a single read for one machine. The result is true even
    // after a database error, because fillForCurrentMachine has then shown the message and emptied
    // the bars.
    t.fill = [this](const downtime::FillProgress &) {
        m_barsOpen = true;
        fillForCurrentMachine();
        return true;
    };
    // Labels, legend texts, values, marks and colours are filled in the same pass, so entry i of
    // each belongs to m_bars[i]. drill relies on the same order.
    t.draw = [this] {
        charts::ChartPicture picture;
        picture.title = downtime::DowntimeByRepairType::titleOf(m_query) + u'\n' + tr("stroj: ")
            + m_query.machine + u" ("_s + m_machines1->field(u"Nazev"_s).asString() + u')';
        for (const downtime::TypeDowntime &bar : m_bars) {
            picture.labels << bar.label;
            picture.legendTexts << downtime::DowntimeByRepairType::legendOfLabel(bar.label);
            picture.bars.push_back(bar.hours);
            picture.marks << hoursText(bar.hours);
            picture.barColours << colourOf(bar.colour);
        }
        picture.legend = tab(0).legend->isChecked();
        return picture;
    };
    // m_barsOpen is set by the first calculation, so browsing the machines before it reads
    // nothing. After it, each move of the current machine reads again, but not while another tab
    // is shown.
    connect(m_machines1.get(), &core::data::Dataset::currentChanged, this, [this] {
        if (m_barsOpen && tabs()->currentIndex() == 0)
            fillForCurrentMachine();
    });
    // Also the way back from a drill: the refill builds a new query at the level chosen in
    // cbTypOpr.
    connect(SMDBGrid2, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            [this] { fillForCurrentMachine(); });
    // Table rows and chart bars both follow m_bars, so one index serves both handlers.
    connect(gridTypOpr, &QTableWidget::cellDoubleClicked, this, [this](int row) { drill(row); });
    connect(t.chart, &MtbfChartView::pointDoubleClicked, this, [this](int bar) { drill(bar); });
    // Connected after the items were added, since adding the first one already changes the current
    // index and would start a calculation during the build.
    connect(cbTypOpr, &QComboBox::currentIndexChanged, this, [this] { recalculate(tab(0)); });
}

// Reads the bars for the current machine at the level of the combo box. Resetting the whole query
// also forgets the drilled path, so a new machine, level or date starts at the top again.
void TfrmGrafyOstel::fillForCurrentMachine()
{
    ChartTab &t = tab(0);
    m_query = {};
    m_query.machine = m_machines1->field(u"EvidCislo"_s).asString();
    m_query.from = t.from->date();
    m_query.to = t.to->date();
    // The box lists its levels from 1 up, so index 0 is level 1.
    m_query.level = cbTypOpr->currentIndex() + 1;
    tabs()->setTabText(0, tr("Prostoje ") + cbTypOpr->currentText());
    try {
        m_bars = downtime::DowntimeByRepairType(context().connection).read(m_query);
        ++m_reads;
    } catch (const core::db::DbError &error) {
        // The old bars go as well, so that the new query's title does not stand over the previous
        // machine's figures.
        context().prompt.error(error.userText());
        m_bars.clear();
    }
    showBars();
}

// Goes one level deeper into the double-clicked bar and reads again. An index outside the bars is
// ignored, which covers a double click after the bars were emptied.
void TfrmGrafyOstel::drill(int row)
{
    if (row < 0 || row >= int(m_bars.size()))
        return;
    // Only level 1 drills, and no further than level 3.
    if (cbTypOpr->currentIndex() != 0
        || m_query.level >= downtime::DowntimeByRepairType::drillLevels)
        return;
    // The first step starts the path afresh and later steps add to it. A double click on code A at
    // level 1 gives the path A at level 2, then one on B gives A, B at level 3, where the test
    // above stops.
    if (!m_query.drilled)
        m_query.parentCodes.clear();
    // The code has to be taken before the read below, which replaces m_bars and with it the
    // meaning of row.
    m_query.parentCodes << m_bars[std::size_t(row)].code;
    m_query.drilled = true;
    ++m_query.level;
    m_bars = downtime::DowntimeByRepairType(context().connection).read(m_query);
    ++m_reads;
    showBars();
}

// Writes m_bars into the table under the heading of the level now shown, which after a drill
// differs from the one in cbTypOpr, and then has the chart drawn from the same bars.
void TfrmGrafyOstel::showBars()
{
    const QString level = u"TypOpr"_s + QString::number(m_query.level);
    gridTypOpr->clear();
    // clear also removes the header texts, so the headings are set again each time.
    gridTypOpr->setColumnCount(4);
    gridTypOpr->setHorizontalHeaderLabels(
        {level, tr("Název ") + level, tr("Prostoj"), tr("Počet akcí")});
    gridTypOpr->setRowCount(int(m_bars.size()));
    for (int i = 0; i < int(m_bars.size()); ++i) {
        const downtime::TypeDowntime &bar = m_bars[std::size_t(i)];
        auto *code = cell(bar.code, false);
        QFont bold = code->font();
        bold.setBold(true);
        code->setFont(bold);
        code->setForeground(Qt::blue);
        gridTypOpr->setItem(i, 0, code);
        gridTypOpr->setItem(i, 1, cell(bar.name, false));
        gridTypOpr->setItem(i, 2, cell(hoursText(bar.hours)));
        gridTypOpr->setItem(i, 3, cell(QString::number(bar.actions)));
    }
    redraw(tab(0));
}

// The second tab: the trend of up to ten level-1 repair types.

void TfrmGrafyOstel::buildTypeTrend()
{
    ChartTab &t = addTab(tr("Trend prostojů podle TypOpr1"), 5, u"lPocetHodnot2"_s, true);
    rgSumObdobi = radioGroup(t.page, t.inputs, tr("sumarizační období"),
                             {tr("Týden"), tr("Měsíc"), tr("Rok")}, 2, u"rgSumObdobi"_s);
    rgYvalue = radioGroup(t.page, t.inputs, QString(), {tr("doba prostrojů"), tr("počet akcí")}, 0,
                          u"rgYvalue"_s);
    cbSumGraf = new QCheckBox(tr("sumarizační graf"), t.page);
    cbSumGraf->setObjectName(u"cbSumGraf"_s);
    t.inputs->addWidget(cbSumGraf);
    auto *typesLabel = new QLabel(tr(" TypOpr1 [0]"), t.page);
    t.inputs->addWidget(typesLabel);
    gridTypOpr1all = new QListWidget(t.page);
    gridTypOpr1all->setObjectName(u"gridTypOpr1all"_s);
    gridTypOpr1all->setSelectionMode(QAbstractItemView::MultiSelection);
    // A failed read shows its message and leaves the list with what was read up to then; the rest
    // of the tab is still built.
    try {
        auto rows =
            context().connection.select(u"SELECT Typ1, Nazev, Color FROM TypOpr1 ORDER BY Typ1"_s);
        while (rows->next()) {
            auto *item = new QListWidgetItem(
                rows->value(0).toString() + u"  "_s + rows->value(1).toString(), gridTypOpr1all);
            // The code, name and colour travel with the item, so the fill takes them from there
            // and does not have to split the displayed text.
            item->setData(Qt::UserRole, rows->value(0).toString());
            item->setData(Qt::UserRole + 1, rows->value(1).toString());
            item->setData(Qt::UserRole + 2, rows->value(2).toInt());
        }
    } catch (const core::db::DbError &error) {
        context().prompt.error(error.userText());
    }
    t.inputs->addWidget(gridTypOpr1all, 1);
    t.inputs->addWidget(machinePicker(t.page, gridStrojeAll, btnFiltr, u"gridStrojeAll"_s), 1);
    gridSumPr = readOnlyGrid(t.page, u"gridSumPr"_s);
    t.below->addWidget(gridSumPr);

    // Refuses a choice over the limit by unselecting the current item. That emits the signal
    // again, and once the count is within the limit the nested call updates the label and marks
    // the change, which is why this call just returns.
    connect(gridTypOpr1all, &QListWidget::itemSelectionChanged, this, [this, typesLabel] {
        const QList<QListWidgetItem *> chosen = gridTypOpr1all->selectedItems();
        if (chosen.size() > downtime::RepairTypeTrend::maxTypes) {
            context().prompt.message(downtime::RepairTypeTrend::typesRefusal(int(chosen.size())),
                                     core::Prompt::Icon::Warning);
            QListWidgetItem *last = gridTypOpr1all->currentItem();
            if (last && last->isSelected())
                last->setSelected(false);
            return;
        }
        typesLabel->setText(tr(" TypOpr1 [%1]").arg(chosen.size()));
        markChanged();
    });
    connect(rgSumObdobi, &QButtonGroup::idClicked, this, [this] { markChanged(); });
    // The trend table holds both hours and numbers of actions and drawTypeTrend picks one, so the
    // measure is not marked as a change the way the period is. The tab test keeps a change made
    // while another tab is shown from starting a calculation.
    for (QButtonGroup *group : {rgYvalue})
        connect(group, &QButtonGroup::idClicked, this, [this] {
            if (tabs()->currentIndex() == 1)
                recalculate(tab(1));
        });
    connect(cbSumGraf, &QCheckBox::toggled, this, [this] {
        if (tabs()->currentIndex() == 1)
            recalculate(tab(1));
    });
    // An empty text means there is no objection. The lamp is enough here; scopeOf looks again at
    // fill time whether the table really holds a filter.
    t.check = [this]() -> QString {
        const int chosen = int(gridTypOpr1all->selectedItems().size());
        if (pickedMachines(*gridStrojeAll).isEmpty() && !btnFiltr->lit())
            return tr("Vyberte nebo vyfiltrujte nějaké stroje!");
        return downtime::RepairTypeTrend::typesRefusal(chosen);
    };
    t.fill = [this](const downtime::FillProgress &progress) {
        const std::optional<downtime::MachineScope> scope =
            scopeOf(*gridStrojeAll, btnFiltr->lit());
        if (!scope)
            return false;
        // The order of m_types fixes the slots: hours[k] and actions[k] in each row of the trend
        // belong to m_types[k], and m_typeColours runs in step with it.
        m_types.clear();
        m_typeColours.clear();
        for (QListWidgetItem *item : gridTypOpr1all->selectedItems()) {
            m_types << item->data(Qt::UserRole).toString();
            // Negative stored values become 0. Each type therefore has a value here, so colourOf
            // does not return its invalid colour for this tab.
            m_typeColours << qint32(std::max(0, item->data(Qt::UserRole + 2).toInt()));
        }
        try {
            auto table = downtime::RepairTypeTrend(context().connection)
                             .read(m_types, *scope, tab(1).from->date(), tab(1).to->date(),
                                   kindOf(rgSumObdobi->checkedId(), false), progress);
            // Counted before the result is tested, so a read that returned no table counts too.
            ++m_reads;
            if (!table)
                return false;
            m_trend2 = std::move(table);
        } catch (const core::db::DbError &error) {
            context().prompt.error(error.userText());
            return false;
        }
        // Taken at fill time, so a later redraw names the machines the figures were read for, even
        // if the ticks have changed since.
        m_trend2Machines = filterTitle(*gridStrojeAll);
        return true;
    };
    t.draw = [this] { return drawTypeTrend(); };
}

// Builds the chart and the table from m_trend2 without reading. Without a result, or with one that
// has no rows, it returns an empty picture.
charts::ChartPicture TfrmGrafyOstel::drawTypeTrend()
{
    charts::ChartPicture picture;
    if (!m_trend2 || m_trend2->isEmpty())
        return picture;
    ChartTab &t = tab(1);
    const bool counts = rgYvalue->checkedId() == 1;
    picture.title = tr("Trend prostojů podle TypOpr1 - ") + checkedText(*rgYvalue) + u'\n'
        + m_trend2Machines + u'\n' + tr("sumarizační období") + u": "_s + checkedText(*rgSumObdobi)
        + u" ["_s + t.from->text() + u" - "_s + t.to->text() + u']';
    const auto &rows = m_trend2->rows();
    for (const downtime::TrendRow &row : rows)
        picture.labels << row.key;
    const bool summary = cbSumGraf->isChecked();
    // With three types and the sum line ticked the chart has three bar sets and one line; as a
    // summary graph it has the line alone, whatever the sum line box says.
    if (!summary)
        for (int k = 0; k < int(m_types.size()); ++k) {
            charts::ChartBarSet set{m_types[k], {}, colourOf(m_typeColours[k])};
            for (const downtime::TrendRow &row : rows)
                set.values.push_back(counts ? double(row.actions[std::size_t(k)])
                                            : row.hours[std::size_t(k)]);
            picture.barSets.push_back(std::move(set));
        }
    if (summary || t.sumLine->isChecked()) {
        charts::ChartLine sum{charts::ChartLineKind::Summary, u"Sum"_s, {}, Qt::red, true};
        for (const downtime::TrendRow &row : rows)
            sum.values.push_back(counts ? double(row.actionsSum) : row.hoursSum);
        picture.lines.push_back(std::move(sum));
    }
    // A summary graph holds a single line, so the boxes for the sum line and the legend have
    // nothing to switch and are hidden.
    t.sumLine->setVisible(!summary);
    picture.legend = !summary && t.legend->isChecked();
    t.legend->setVisible(!summary);
    // The table shows hours and actions side by side whichever measure the chart uses, so it needs
    // no choice of its own.
    trendGrid(*gridSumPr, *m_trend2, int(m_types.size()), true);
    return picture;
}

// Serves both trend tabs. With counts there are 2 × slots + 3 columns, so three types give 9:
// period, 3 hours, their sum, 3 actions, their sum. Without counts there are slots + 2, so a plain
// summary has 2. The flag also decides whether headings come from m_types or m_slots3, and slots
// must not exceed the entries held in a row.
void TfrmGrafyOstel::trendGrid(QTableWidget &grid, const downtime::TrendTable &table, int slots,
                               bool counts)
{
    QStringList titles{tr("Sum.období")};
    for (int k = 0; k < slots; ++k)
        titles << (counts ? u'[' + m_types[k] + u']' : m_slots3[k]);
    titles << tr("Sum doby prostojů");
    if (counts) {
        for (int k = 0; k < slots; ++k)
            titles << u'[' + m_types[k] + u"] akcí"_s;
        titles << tr("Sum počtu akcí");
    }
    grid.clear();
    grid.setColumnCount(int(titles.size()));
    grid.setHorizontalHeaderLabels(titles);
    grid.setRowCount(int(table.rows().size()));
    for (int i = 0; i < int(table.rows().size()); ++i) {
        const downtime::TrendRow &row = table.rows()[std::size_t(i)];
        // One running index fills the cells in the same order as the titles were collected above;
        // a column added to one has to be added to the other.
        int column = 0;
        grid.setItem(i, column++, cell(row.key, counts));
        for (int k = 0; k < slots; ++k)
            grid.setItem(i, column++, cell(hoursText(row.hours[std::size_t(k)])));
        grid.setItem(i, column++, cell(hoursText(row.hoursSum)));
        if (counts) {
            for (int k = 0; k < slots; ++k)
                grid.setItem(i, column++, cell(QString::number(row.actions[std::size_t(k)])));
            grid.setItem(i, column++, cell(QString::number(row.actionsSum)));
        }
    }
}

// The third tab: the trend by machines or by a stop point's subtree.

void TfrmGrafyOstel::buildMachineTrend()
{
    ChartTab &t =
        addTab(tr("Trend prostojů podle Strojů/Bodů odstávky"), 5, u"lPocetHodnot3"_s, true);
    rgSumObdobi3 =
        radioGroup(t.page, t.inputs, tr("sumarizační období"),
                   {tr("Den"), tr("Týden"), tr("Měsíc"), tr("Rok")}, 2, u"rgSumObdobi3"_s);
    TypGrafu3 = radioGroup(t.page, t.inputs, QString(), {tr("sloupcový"), tr("spojnicový")}, 0,
                           u"TypGrafu3"_s);
    cbSumGraf3 = new QCheckBox(tr("sumarizační graf"), t.page);
    cbSumGraf3->setObjectName(u"cbSumGraf3"_s);
    t.inputs->addWidget(cbSumGraf3);
    PageControl2 = new QTabWidget(t.page);
    PageControl2->addTab(machinePicker(t.page, gridStrojeAll3, btnFiltr3, u"gridStrojeAll3"_s),
                         tr("Stroje"));
    auto *points = new QWidget(PageControl2);
    auto *pointsLayout = new QVBoxLayout(points);
    DBTreeView1 = new QTreeWidget(points);
    DBTreeView1->setObjectName(u"DBTreeView1"_s);
    DBTreeView1->setHeaderHidden(true);
    pointsLayout->addWidget(DBTreeView1, 1);
    auto *treeButtons = new QHBoxLayout;
    auto *collapse = new QPushButton(tr("Sbalit"), points);
    auto *expand = new QPushButton(tr("Rozbalit"), points);
    treeButtons->addWidget(collapse);
    treeButtons->addWidget(expand);
    pointsLayout->addLayout(treeButtons);
    PageControl2->addTab(points, tr("Body odstávky"));
    t.inputs->addWidget(PageControl2, 2);
    gridSumPr3 = readOnlyGrid(t.page, u"gridSumPr3"_s);
    t.below->addWidget(gridSumPr3);
    auto *tableButtons = new QHBoxLayout;
    btnTabulkaExport = new QPushButton(tr("tabulka"), t.page);
    btnTabulkaExport->setObjectName(u"btnTabulkaExport"_s);
    btnTabulkaExport->setToolTip(tr("Export tabulky"));
    btnTabulkaTisk = new QPushButton(tr("tabulka"), t.page);
    btnTabulkaTisk->setObjectName(u"btnTabulkaTisk"_s);
    btnTabulkaTisk->setToolTip(tr("Tisk tabulky"));
    tableButtons->addWidget(btnTabulkaExport);
    tableButtons->addWidget(btnTabulkaTisk);
    tableButtons->addStretch();
    t.below->addLayout(tableButtons);
    auto *pointsNavigator = new ui::forms::DatasetNavigator(*m_points, context().prompt, points);
    pointsNavigator->setObjectName(u"DBNavigatorBody"_s);
    using Button = ui::forms::DatasetNavigator::Button;
    pointsNavigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post, Button::Refresh});
    // Position 1 puts the navigator between the tree and the row of collapse and expand buttons
    // already in the layout.
    pointsLayout->insertWidget(1, pointsNavigator);
    // The first fill is called by hand; later ones come from resetDone.
    fillStopPoints();

    // Tree and table follow each other: a move in the table selects the node, and a chosen node
    // locates its record. The circle ends in showCurrentPoint, which does nothing when the node is
    // already current.
    connect(m_points.get(), &core::data::Dataset::currentChanged, this,
            &TfrmGrafyOstel::showCurrentPoint);
    connect(m_points.get(), &core::data::Dataset::resetDone, this, &TfrmGrafyOstel::fillStopPoints);
    connect(DBTreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item && !m_fillingPoints)
            m_points->locate(u"Bod_ID"_s, {m_pointItems.key(item)});
    });
    connect(collapse, &QPushButton::clicked, DBTreeView1, &QTreeWidget::collapseAll);
    connect(expand, &QPushButton::clicked, DBTreeView1, &QTreeWidget::expandAll);
    connect(DBTreeView1, &QTreeWidget::currentItemChanged, this, [this] { markChanged(); });
    connect(rgSumObdobi3, &QButtonGroup::idClicked, this, [this] { markChanged(); });
    connect(TypGrafu3, &QButtonGroup::idClicked, this, [this] { markChanged(); });
    // The page decides whether machines or a stop point define the read, so a switch counts as a
    // change. The summary box is hidden for stop points because fillMachineTrend always reads
    // those as one total.
    connect(PageControl2, &QTabWidget::currentChanged, this, [this](int page) {
        markChanged();
        cbSumGraf3->setVisible(page == 0);
        if (page == 1)
            DBTreeView1->collapseAll();
    });
    // Leaving the summary gives each machine its own slot again, so a selection over the limit is
    // dropped whole instead of choosing which machines to keep.
    connect(cbSumGraf3, &QCheckBox::toggled, this, [this](bool ticked) {
        if (!ticked && gridStrojeAll3->SelectedRows().count() > downtime::MachineTrend::maxMachines)
            gridStrojeAll3->UnSelectAllClick();
        markChanged();
    });
    connect(t.chart, &MtbfChartView::pointDoubleClicked, this, &TfrmGrafyOstel::showPeriodRow);
    connect(btnTabulkaExport, &QPushButton::clicked, this, &TfrmGrafyOstel::exportPeriodTable);
    connect(btnTabulkaTisk, &QPushButton::clicked, this, &TfrmGrafyOstel::printPeriodTable);
    // Each page has its own condition: stop points need a current node, machines need ticks or a
    // lit filter. The summary leaves before the limit on the number of machines is asked.
    t.check = [this]() -> QString {
        if (PageControl2->currentIndex() == 1)
            return DBTreeView1->currentItem() ? QString() : tr("Vyberte bod odstávky!");
        const int picked = gridStrojeAll3->SelectedRows().count();
        if (picked == 0 && !btnFiltr3->lit())
            return tr("Vyberte nebo vyfiltrujte nějaké stroje!");
        if (cbSumGraf3->isChecked())
            return {};
        return downtime::MachineTrend::machinesRefusal(picked, btnFiltr3->lit());
    };
    t.fill = [this](const downtime::FillProgress &progress) { return fillMachineTrend(progress); };
    t.draw = [this] { return drawMachineTrend(); };
}

// Rebuilds the tree from the stop point table in two passes: first a node for each record, then
// the links between them. Runs once during the build and again after each reset of the table.
void TfrmGrafyOstel::fillStopPoints()
{
    // A refresh keeps the node shown; the walk over the records moves no node.
    const qint64 shown =
        DBTreeView1->currentItem() ? m_pointItems.key(DBTreeView1->currentItem(), -1) : -1;
    // Without the blocker, clearing the tree and choosing a node would run the currentItemChanged
    // handlers, which move the table's record and mark the tab as changed.
    const QSignalBlocker quiet(DBTreeView1);
    // The walk below moves the table's record, and the flag makes showCurrentPoint ignore those
    // moves. The scope guard lowers it on whichever way the method is left.
    m_fillingPoints = true;
    const auto done = qScopeGuard([this] { m_fillingPoints = false; });
    // The map holds plain pointers to nodes that the tree owns and deletes in clear, so both are
    // emptied together. The id of the shown node was taken above, while the map could still give
    // it.
    m_pointItems.clear();
    DBTreeView1->clear();
    QList<std::pair<qint64, QTreeWidgetItem *>> parents;
    qint64 current = -1;
    core::data::runShowingErrors(&context().prompt, [&] {
        for (m_points->first(); !m_points->eof(); m_points->next()) {
            auto *item =
                new QTreeWidgetItem(QStringList{m_points->field(u"Nazev"_s).asString() + u" - "_s
                                                + m_points->field(u"Kod"_s).asString()});
            // The code is kept for the stop point scope and the parent id to recognise a top node;
            // fillMachineTrend reads both from the item.
            item->setData(0, Qt::UserRole, m_points->field(u"Kod"_s).asString());
            const qint64 parent = m_points->field(u"BodParent_ID"_s).asLargeInt();
            item->setData(0, Qt::UserRole + 1, parent);
            m_pointItems.insert(m_points->field(u"Bod_ID"_s).asLargeInt(), item);
            parents.push_back({parent, item});
        }
        // The walk leaves the table past its last record, so it is brought back to the point shown
        // before, or to the first one if that point is gone.
        if (shown < 0 || !m_points->locate(u"Bod_ID"_s, {shown}))
            m_points->first();
        if (!m_points->eof())
            current = m_points->field(u"Bod_ID"_s).asLargeInt();
    });
    // Linked after the walk, when the map holds all nodes read. Parent 0 means a top node, and a
    // node whose parent id is not in the map also goes to the top level, so it stays visible and
    // gets an owner.
    for (const auto &[parent, item] : parents) {
        QTreeWidgetItem *above = parent == 0 ? nullptr : m_pointItems.value(parent);
        if (above)
            above->addChild(item);
        else
            DBTreeView1->addTopLevelItem(item);
    }
    // Sorted by the displayed text, name first, so the order of the records does not show in the
    // tree.
    DBTreeView1->sortItems(0, Qt::AscendingOrder);
    // The tree shows its table's record, as a bound tree does.
    if (QTreeWidgetItem *item = m_pointItems.value(current))
        DBTreeView1->setCurrentItem(item);
}

// The navigator moves the stop points' record; the tree shows it.
void TfrmGrafyOstel::showCurrentPoint()
{
    if (m_fillingPoints || m_points->recordCount() == 0)
        return;
    if (QTreeWidgetItem *item = m_pointItems.value(m_points->field(u"Bod_ID"_s).asLargeInt());
        item && item != DBTreeView1->currentItem())
        DBTreeView1->setCurrentItem(item);
}

// Reads the trend for the stop point's subtree or the chosen machines, depending on the page. A
// false result leaves the previous trend in place; true means there is something new to draw, even
// if that is nothing.
bool TfrmGrafyOstel::fillMachineTrend(const downtime::FillProgress &progress)
{
    ChartTab &t = tab(2);
    downtime::MachineScope scope;
    const bool points = PageControl2->currentIndex() == 1;
    // Kept as they were until the read succeeds: a refused or stopped fill
    // leaves the previous table with its machines and title.
    bool perMachine = false;
    QStringList machineSlots;
    QString lines;
    downtime::MachineTrend trend(context().connection);
    if (points) {
        // Needs a current node; t.check returns a refusal when there is none.
        QTreeWidgetItem *node = DBTreeView1->currentItem();
        // A top node is known by its stored parent id, not by its place in the tree, so a node put
        // at the top level because its parent was not found still gets a scope of its own codes.
        // For a real top node the scope stays as constructed, without codes.
        const bool top = node->data(0, Qt::UserRole + 1).toLongLong() == 0;
        if (!top) {
            QStringList codes;
            // A std::function because the lambda calls itself. It takes a node before its
            // children: A with children B and C, where B has a child D, gives A, B, D, C.
            std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *item) {
                codes << item->data(0, Qt::UserRole).toString();
                for (int i = 0; i < item->childCount(); ++i)
                    walk(item->child(i));
            };
            walk(node);
            scope = downtime::MachineScope::ofStopPoints(codes);
        }
        const int machines = trend.machineCount(scope);
        if (machines == 0) {
            // Said rather than shown as an empty chart.
            context().prompt.message(tr("Bod odstávky nemá přiřazené žádné stroje."),
                                     core::Prompt::Icon::Warning);
            // Here the old trend is dropped and the fill counts as done, so the draw returns an
            // empty picture instead of the previous stop point's chart.
            m_trend3.reset();
            return true;
        }
        lines = tr("Trend prostojů podle Bodů odstávky") + u'\n' + tr("Bod odstávky: ")
            + node->text(0) + u'\n' + tr("Strojů celkem: ") + QString::number(machines);
    } else {
        const std::optional<downtime::MachineScope> picked =
            scopeOf(*gridStrojeAll3, btnFiltr3->lit());
        if (!picked)
            return false;
        scope = *picked;
        // The summary box counts for machines alone; for stop points perMachine keeps its false
        // from above.
        perMachine = !cbSumGraf3->isChecked();
        if (perMachine)
            machineSlots = scope.machines;
        lines = tr("Trend prostojů podle Strojů") + u'\n' + filterTitle(*gridStrojeAll3);
    }
    try {
        auto table = trend.read(scope, perMachine, t.from->date(), t.to->date(),
                                kindOf(rgSumObdobi3->checkedId(), true), progress);
        ++m_reads;
        if (!table)
            return false;
        // The table, its slots and its title lines change together and after the read, so the
        // draw, the export and the print do not combine one result with the names of another.
        m_trend3 = std::move(table);
        m_perMachine3 = perMachine;
        m_slots3 = machineSlots;
        m_trend3Lines = lines;
    } catch (const core::db::DbError &error) {
        context().prompt.error(error.userText());
        return false;
    }
    return true;
}

// Draws what fillMachineTrend stored, as bars or lines, and refills the table below. The period in
// the title comes from the controls, while the machines or the stop point come from the lines kept
// at fill time.
charts::ChartPicture TfrmGrafyOstel::drawMachineTrend()
{
    charts::ChartPicture picture;
    if (!m_trend3 || m_trend3->isEmpty())
        return picture;
    ChartTab &t = tab(2);
    const bool lines = TypGrafu3->checkedId() == 1;
    picture.title = m_trend3Lines + u'\n' + tr("sumarizační období") + u": "_s
        + checkedText(*rgSumObdobi3) + u" ["_s + t.from->text() + u" - "_s + t.to->text() + u']';
    const auto &rows = m_trend3->rows();
    for (const downtime::TrendRow &row : rows)
        picture.labels << row.key;
    // Without a split by machines there are no slots, so the loop adds nothing and the total alone
    // makes up the chart.
    const int slots = m_perMachine3 ? int(m_slots3.size()) : 0;
    for (int k = 0; k < slots; ++k) {
        std::vector<double> values;
        for (const downtime::TrendRow &row : rows)
            values.push_back(row.hours[std::size_t(k)]);
        if (lines) {
            charts::ChartLine line{
                charts::ChartLineKind::Machine, m_slots3[k], {}, slotLineColour(k)};
            for (double v : values)
                line.values.push_back(v);
            picture.lines.push_back(std::move(line));
        } else {
            picture.barSets.push_back({m_slots3[k], values, slotBarColour(k)});
        }
    }
    // The total is the whole content of a summary, so the sum line box has a say just when
    // machines are shown separately.
    const bool total = !m_perMachine3 || t.sumLine->isChecked();
    if (total) {
        // Three cases: beside machine bars the total is a line so that it stands out from them, in
        // a line chart it is a line as well, and a bar chart of the total alone gets one set of
        // bars.
        if (lines || m_perMachine3) {
            charts::ChartLine sum{charts::ChartLineKind::Optional, u"Sum"_s, {}, Qt::red};
            for (const downtime::TrendRow &row : rows)
                sum.values.push_back(row.hoursSum);
            picture.lines.push_back(std::move(sum));
        } else {
            picture.barSets.push_back({u"Sum"_s, {}, Qt::red});
            for (const downtime::TrendRow &row : rows)
                picture.barSets.back().values.push_back(row.hoursSum);
        }
    }
    t.sumLine->setVisible(m_perMachine3);
    t.legend->setVisible(m_perMachine3);
    picture.legend = m_perMachine3 && t.legend->isChecked();
    trendGrid(*gridSumPr3, *m_trend3, slots, false);
    // trendGrid writes a general heading for the period column, so the name of the chosen period
    // replaces it afterwards; the other order would lose it.
    gridSumPr3->horizontalHeaderItem(0)->setText(checkedText(*rgSumObdobi3));
    return picture;
}

// Chart points and table rows both follow m_trend3, so the index is used as it is. It is tested
// against the trend because a fill may have dropped it.
void TfrmGrafyOstel::showPeriodRow(int point)
{
    if (m_trend3 && point >= 0 && point < int(m_trend3->rows().size()))
        gridSumPr3->selectRow(point);
}

// Copies the trend into a dataset in memory that lives just for this call. The number of slots is
// worked out as in drawMachineTrend, so the rows match the columns of the grid passed along with
// them.
void TfrmGrafyOstel::exportPeriodTable()
{
    if (!m_trend3 || m_trend3->isEmpty())
        return;
    core::data::MemDataset rows(u"rxMemGraf3"_s);
    TrendTablePrint::fillRows(rows, *m_trend3, m_perMachine3 ? int(m_slots3.size()) : 0);
    exportRows(context(), rows, *gridSumPr3, this);
}

// Prints the result shown, with headings read from the grid and the title from the chart. Does
// nothing when there is no printing service or no trend.
void TfrmGrafyOstel::printPeriodTable()
{
    reporting::ReportingServices *prints = reporting::printsOf(context());
    if (!prints || !m_trend3 || m_trend3->isEmpty())
        return;
    core::data::MemDataset rows(u"rxMemGraf3"_s);
    TrendTablePrint::fillRows(rows, *m_trend3, m_perMachine3 ? int(m_slots3.size()) : 0);
    // Taken from the grid after drawing, so the first caption is the chosen period and the number
    // of captions follows the slots shown.
    QStringList captions;
    for (int i = 0; i < gridSumPr3->columnCount(); ++i)
        captions << gridSumPr3->horizontalHeaderItem(i)->text();
    core::data::runShowingErrors(&context().prompt, [&] {
        TrendTablePrint::print(*prints, rows, captions, tab(2).chart->picture().title);
    });
}

// The base class stores its part first. The keys here have to match the ones the constructor
// reads, where the ids are turned back into buttons by choose. The summary box of the second tab
// is not among them, so it starts unticked.
void TfrmGrafyOstel::storeSettings()
{
    ChartScreen::storeSettings();
    settings().setValue(u"rgSumObdobi.ItemIndex"_s, rgSumObdobi->checkedId());
    settings().setValue(u"rgYvalue.ItemIndex"_s, rgYvalue->checkedId());
    settings().setValue(u"cbSumLinie.Checked"_s, tab(1).sumLine->isChecked());
    settings().setValue(u"rgSumObdobi3.ItemIndex"_s, rgSumObdobi3->checkedId());
    settings().setValue(u"TypGrafu3.ItemIndex"_s, TypGrafu3->checkedId());
    settings().setValue(u"cbSumGraf3.Checked"_s, cbSumGraf3->isChecked());
}

} // namespace statistics
