/*
 * Compares machines on one tab and Typ3 groups on the other over the months or years of a common
 * date range, with costs, duration and number of maintenance jobs as measures. check() refuses
 * unsuitable input and stores the list of periods, fill() reads the rows for the picked keys, and
 * draw() fills the grid and builds one bar set per period, so the three have to run in that order.
 * Changes to the selection, filter or kind of period just mark the result as outdated. A change of
 * measure can be drawn from the rows already read.
 */
#include "statistics/forms/TfrmGrafyKestra.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/WorkloadGrid.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/ResultRows.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using charts::ComparisonMeasure;
using charts::ComparisonRow;

// The colours of the period series 1 to 12.
QColor periodColour(int slot)
{
    // The slot counts from 0. The remainder keeps the index inside the twelve colours, so slot 12
    // would be red again.
    static const QList<QColor> colours = {Qt::red,
                                          Qt::green,
                                          Qt::blue,
                                          Qt::magenta,
                                          Qt::yellow,
                                          Qt::cyan,
                                          QColor(0x80, 0, 0),
                                          Qt::black,
                                          QColor(0xC0, 0xC0, 0xC0),
                                          QColor(0xFF, 0x80, 0),
                                          QColor(0x80, 0x80, 0),
                                          Qt::white};
    return colours[slot % colours.size()];
}

constexpr int slots = ComparisonRow::slots;

} // namespace

TfrmGrafyKestra::TfrmGrafyKestra(core::AppContext &context, QWidget *owner)
    : ChartScreen(context, u"frmGrafyKestra"_s, owner)
{
    setWindowTitle(tr("Grafy Kestra"));
    core::data::DataModules &modules = ui::forms::dataModules(context);
    // The dataset has to be open before buildTab(0), which builds the machine grid and the filter
    // buttons on it. It is set read-only first, as this list is just for picking.
    m_machines = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"Stroje"_s), u"tblStrojeAll"_s);
    m_machines->setIndexName(u"byEvidCisloAsc"_s);
    m_machines->setFilterCompiler(modules.context().filterCompiler);
    m_machines->setReadOnly(true);
    m_machines->open();
    buildTab(0);
    buildTab(1);
    restoreSettings();
    // The Typ3 tab keeps its period kind, measure and values per page.
    if (QAbstractButton *b =
            side[1].rgSumObdobi->button(settings().value(u"rgSumObdobi2"_s, 1).toInt()))
        b->setChecked(true);
    // button() returns null for an id the group does not have, so an unusable stored number leaves
    // the choice as it is. The fallbacks are the year for the kind of period and costs for the
    // measure.
    if (QAbstractButton *b = side[1].rgYvalue->button(settings().value(u"rgYvalue2"_s, 0).toInt()))
        b->setChecked(true);
    // Both tabs compare the same period.
    for (int i = 0; i < 2; ++i) {
        // The tabs are connected both ways. This does not go round in circles, because QDateEdit
        // emits dateChanged only when the date really differs.
        ChartTab &here = tab(i);
        ChartTab &other = tab(1 - i);
        connect(here.from, &QDateEdit::dateChanged, other.from, &QDateEdit::setDate);
        connect(here.to, &QDateEdit::dateChanged, other.to, &QDateEdit::setDate);
    }
    // The connections carry later changes only. This makes the tabs equal from the start, with the
    // first tab's dates winning.
    tab(1).from->setDate(tab(0).from->date());
    tab(1).to->setDate(tab(0).to->date());
    markChanged();
}

// Defined here because the unique_ptr needs the complete TableDataset type to delete it, and this
// is where its header is included.
TfrmGrafyKestra::~TfrmGrafyKestra() = default;

void TfrmGrafyKestra::buildTab(int index)
{
    const bool machines = index == 0;
    ChartTab &t = addTab(machines ? tr("Graf (porovnání - Stroje)") : tr("Graf (porovnání - Typ3)"),
                         5, machines ? QString() : u"lPocetHodnot2"_s, false);
    Side &s = side[index];
    const QString n = machines ? QString() : u"2"_s;
    s.rgSumObdobi = radioBox(t.page, t.inputs, tr("sumarizační období"), {tr("Měsíc"), tr("Rok")},
                             u"rgSumObdobi"_s + n, true);
    // The year is the starting choice, the same as the fallback the constructor uses for the
    // second tab.
    s.rgSumObdobi->button(1)->setChecked(true);
    s.rgYvalue =
        radioBox(t.page, t.inputs, QString(), {tr("Náklady"), tr("Trvání"), tr("Počet údržeb")},
                 u"rgYvalue"_s + n, false);
    s.cbSumGraf = new QCheckBox(tr("sumarizační graf"), t.page);
    s.cbSumGraf->setObjectName(u"cbSumGraf"_s + n);
    t.inputs->addWidget(s.cbSumGraf);
    t.inputs->addWidget(machines ? machinePicker(t.page) : typ3Picker(t.page), 1);
    // Fixes the grid's layout: the key, then one block of period columns each for costs, duration
    // and count, then the three sums, then two more columns for machines. With 12 slots the blocks
    // are 1 to 12, 13 to 24 and 25 to 36, and the sums 37 to 39. fillGrid() relies on exactly this
    // order.
    QStringList titles{machines ? tr("Evid.č.") : u"Typ3"_s};
    for (int k = 1; k <= slots; ++k)
        titles << u"Naklady%1"_s.arg(k, 2, 10, QChar(u'0'));
    for (int k = 1; k <= slots; ++k)
        titles << u"Trvani%1"_s.arg(k, 2, 10, QChar(u'0'));
    for (int k = 1; k <= slots; ++k)
        titles << u"Poc%1"_s.arg(k, 2, 10, QChar(u'0'));
    titles << u"NakladySum"_s << u"TrvaniSum"_s << u"PocSum"_s;
    if (machines)
        titles << tr("Název") << tr("Jiné Evid.č.");
    s.gridGraf = workloadgrid::make(t.page, u"gridGraf"_s + QString::number(index + 1), titles);
    // The period columns stay hidden until fillGrid() knows how many periods there are and puts
    // their names in the headings.
    for (int c = 1; c <= 3 * slots; ++c)
        s.gridGraf->setColumnHidden(c, true);
    t.below->addWidget(s.gridGraf, 1);

    // Months and years need different sums from the database, so the old rows no longer fit; the
    // new read waits for the next calculation.
    connect(s.rgSumObdobi, &QButtonGroup::idClicked, this, [this] { markChanged(); });
    // Each row holds costs, hours and counts side by side, so another measure needs no new read.
    connect(s.rgYvalue, &QButtonGroup::idClicked, this, [this, index] {
        if (tabs()->currentIndex() == index)
            recalculate(tab(index)); // nothing changed: a redraw
    });
    // Switching the summary starts from an empty selection. The signal is clicked and not toggled,
    // so setting the box from code does not drop the selection.
    connect(s.cbSumGraf, &QCheckBox::clicked, this, [this, index] {
        if (tabs()->currentIndex() != index)
            return;
        markChanged();
        if (index == 0)
            gridStrojeAll->UnSelectAllClick();
        else
            gridTyp3all->clearSelection();
    });
    // check() must run before the other two, as it stores the periods that fillGrid() and draw()
    // use.
    t.check = [this, index] { return check(index); };
    t.fill = [this, index](const downtime::FillProgress &progress) {
        return fill(index, progress);
    };
    t.draw = [this, index] { return draw(index); };
}

// Builds the machine list with ticks, its filter buttons and the counter of ticked machines. Every
// change of ticks updates the counter and marks the result as outdated.
QWidget *TfrmGrafyKestra::machinePicker(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    side[0].counter = new QLabel(tr(" Stroje [0]"), box);
    side[0].counter->setStyleSheet(u"background: yellow;"_s);
    layout->addWidget(side[0].counter);
    gridStrojeAll = new ui::forms::DatasetGrid(*m_machines, context().prompt, box);
    gridStrojeAll->setObjectName(u"gridStrojeAll"_s);
    gridStrojeAll->setColumns({{u"EvidCislo"_s, QT_TR_NOOP("Evid.č."), 10},
                               {u"Nazev"_s, QT_TR_NOOP("Název"), 20},
                               {u"JineEvidCislo"_s, QT_TR_NOOP("Jiné Evid.č."), 10}},
                              "statistics::TfrmGrafyKestra");
    gridStrojeAll->setTickable(true);
    layout->addWidget(gridStrojeAll, 1);
    btnFiltr = new ui::forms::FilterButtons(context(), box,
                                            {.lamp = u"btnFiltr"_s,
                                             .stored = u"btnStoredFilters"_s,
                                             .storedCaption = {},
                                             .withStored = true,
                                             .inputFiltersOffered = false});
    btnFiltr->setList(*m_machines, gridStrojeAll);
    if (btnFiltr->storedButton())
        btnFiltr->storedButton()->setToolTip(tr("Otevřít předdefinované filtry"));
    layout->addLayout(btnFiltr->row());
    layout->addLayout(machineListButtons(context(), box, *gridStrojeAll, {}));
    // fill() uses the filter just when no machine is ticked, so ticks left from before would make
    // the new filter have no effect.
    connect(btnFiltr, &ui::forms::FilterButtons::filterChosen, this, [this] {
        gridStrojeAll->UnSelectAllClick();
        markChanged();
    });
    connect(gridStrojeAll, &ui::forms::TSMDBGrid::changeSelection, this, [this] {
        side[0].counter->setText(tr(" Stroje [%1]").arg(picked(0).size()));
        markChanged();
    });
    return box;
}

QWidget *TfrmGrafyKestra::typ3Picker(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    side[1].counter = new QLabel(tr(" Typ3 [0]"), box);
    side[1].counter->setStyleSheet(u"background: yellow;"_s);
    layout->addWidget(side[1].counter);
    gridTyp3all = new QListWidget(box);
    gridTyp3all->setObjectName(u"gridTyp3all"_s);
    gridTyp3all->setSelectionMode(QAbstractItemView::MultiSelection);
    // A failed read shows its message and leaves the list without further entries; the screen
    // still opens.
    try {
        auto rows = context().connection.select(u"SELECT Typ3, Nazev FROM Typ3 ORDER BY Typ3"_s);
        while (rows->next()) {
            auto *item = new QListWidgetItem(
                rows->value(0).toString() + u"  "_s + rows->value(1).toString(), gridTyp3all);
            // The item's text joins the code and the name, so the bare code is kept beside it for
            // picked() to return.
            item->setData(Qt::UserRole, rows->value(0).toString());
        }
    } catch (const core::db::DbError &error) {
        context().prompt.error(error.userText());
    }
    layout->addWidget(gridTyp3all, 1);
    btnOznacitVse = new QPushButton(tr("Označit vše"), box);
    btnOznacitVse->setObjectName(u"LMDDockLabel1"_s);
    layout->addWidget(btnOznacitVse);
    connect(btnOznacitVse, &QPushButton::clicked, gridTyp3all, &QListWidget::selectAll);
    connect(gridTyp3all, &QListWidget::itemSelectionChanged, this, [this] {
        side[1].counter->setText(tr(" Typ3 [%1]").arg(picked(1).size()));
        markChanged();
    });
    return box;
}

// Returns the machine numbers or Typ3 codes chosen on the tab. An empty list does not mean
// nothing: it stands for everything, or on the machines' tab for whatever the filter lets through.
QStringList TfrmGrafyKestra::picked(int index) const
{
    QStringList keys;
    if (index == 0) {
        keys = gridStrojeAll->tickedValues(u"EvidCislo"_s);
    } else {
        for (QListWidgetItem *item : gridTyp3all->selectedItems())
            keys << item->data(Qt::UserRole).toString();
    }
    return keys;
}

bool TfrmGrafyKestra::monthly(int index) const
{
    return side[index].rgSumObdobi->checkedId() == 0;
}

ComparisonMeasure TfrmGrafyKestra::measure(int index) const
{
    // The button ids are cast straight to the measure, so the order of the buttons and of the enum
    // must agree. checkedId() is -1 when no button is checked, which the maximum turns into the
    // first measure.
    return ComparisonMeasure(std::max(0, side[index].rgYvalue->checkedId()));
}

// Returns the first refusal found, or an empty text when the calculation may go on. The dates are
// tested before the periods are made from them, and the Typ3 tab also has a test on the number of
// picks and the summary box.
QString TfrmGrafyKestra::check(int index)
{
    const ChartTab &t = tab(index);
    const QString dates = charts::PeriodComparison::datesRefusal(t.from->date(), t.to->date());
    if (!dates.isEmpty())
        return dates;
    if (index == 1) {
        const QString typ3 = charts::PeriodComparison::typ3Refusal(int(picked(1).size()),
                                                                   side[1].cbSumGraf->isChecked());
        if (!typ3.isEmpty())
            return typ3;
    }
    // The periods are kept in a local until the last test has passed, so a refusal leaves the
    // stored ones matching the rows of the last read.
    const QStringList periods =
        charts::PeriodComparison::periods(t.from->date(), t.to->date(), monthly(index));
    const QString refusal =
        charts::PeriodComparison::periodsRefusal(int(periods.size()), monthly(index));
    if (!refusal.isEmpty())
        return refusal;
    // The grid's columns follow the periods at once.
    side[index].periods = periods;
    return {};
}

// Reads the rows for the picked keys, or for the filtered machines, into the side. A false result
// leaves the previous rows and selection line in place.
bool TfrmGrafyKestra::fill(int index, const downtime::FillProgress &progress)
{
    Side &s = side[index];
    const ChartTab &t = tab(index);
    charts::ComparisonScope scope;
    scope.kind = index == 0 ? charts::ComparisonKind::Machines : charts::ComparisonKind::Typ3;
    scope.picked = picked(index);
    scope.summary = s.cbSumGraf->isChecked();
    // Ticked machines win over the filter, which counts only on the machines' tab, with nothing
    // ticked and a text that is not blank.
    const bool filtered = index == 0 && scope.picked.isEmpty() && m_machines->isFiltered()
        && !m_machines->filterText().trimmed().isEmpty();
    try {
        if (filtered) {
            // The filter's text is compiled into SQL and its values, so the comparison is limited
            // by the same condition as the list. This stands inside the try, so an exception from
            // it is shown as a message.
            const auto compiled = m_machines->filterCompiler()(
                m_machines->filterText(), *m_machines, m_machines->filterOptions());
            scope.machines =
                downtime::MachineScope::filtered({compiled->sql(), compiled->values()});
        }
        auto rows = charts::PeriodComparison(context().connection)
                        .read(scope, t.from->date(), t.to->date(), monthly(index), progress);
        ++m_reads;
        // A read may end without a result and without an exception; the old rows then stay, and
        // false is returned.
        if (!rows)
            return false;
        s.rows = std::move(*rows);
    } catch (const core::db::DbError &error) {
        context().prompt.error(error.userText());
        return false;
    } catch (const std::exception &error) {
        // This handler comes after the one for DbError, which has a text of its own for the user.
        context().prompt.error(QString::fromUtf8(error.what()));
        return false;
    }
    const qsizetype count = scope.picked.size();
    // The line is put together at the time of the read, so the chart's title describes the rows it
    // shows even if the selection changes before a redraw.
    if (index == 0)
        s.selectionLine = filtered ? tr("filtr stroje: ") + m_machines->filterText()
            : count == 0           ? tr("výběr strojů celkem: Vše")
                                   : tr("výběr strojů celkem: ") + QString::number(count);
    else
        s.selectionLine = count == 0 ? tr("výběr Typ3 celkem: Vše")
                                     : tr("výběr Typ3 celkem: ") + QString::number(count);
    return true;
}

void TfrmGrafyKestra::fillGrid(int index)
{
    Side &s = side[index];
    const int n = int(s.periods.size());
    for (int k = 0; k < slots; ++k) {
        const bool shown = k < n;
        const QString label = shown ? s.periods[k] : QString();
        // The same period's column in each of the three blocks: with 12 slots, period 2 (the
        // third) has columns 3, 15 and 27.
        const int columns[] = {1 + k, 1 + slots + k, 1 + 2 * slots + k};
        const QString captions[] = {tr("Náklady[%1]").arg(label), tr("Trvání[%1]").arg(label),
                                    tr("Počet údržeb[%1]").arg(label)};
        for (int m = 0; m < 3; ++m) {
            // Set for each slot in both directions, so going from five periods to three hides the
            // two that are left over.
            s.gridGraf->setColumnHidden(columns[m], !shown);
            if (shown)
                s.gridGraf->horizontalHeaderItem(columns[m])->setText(captions[m]);
        }
    }
    QList<QStringList> rows;
    for (const ComparisonRow &row : s.rows) {
        // The cells follow the titles from buildTab(). Values are written for all slots, hidden
        // ones too, because leaving some out would move the sums into the wrong columns.
        QStringList cells{row.key};
        for (int k = 0; k < slots; ++k)
            cells << QLocale().toCurrencyString(row.costs[std::size_t(k)]);
        for (int k = 0; k < slots; ++k)
            cells << workloadgrid::number(row.hours[std::size_t(k)]);
        for (int k = 0; k < slots; ++k)
            cells << QString::number(row.counts[std::size_t(k)]);
        cells << QLocale().toCurrencyString(row.sum(ComparisonMeasure::Costs))
              << workloadgrid::number(row.sum(ComparisonMeasure::Hours))
              << QString::number(qint64(row.sum(ComparisonMeasure::Count)));
        if (index == 0)
            cells << row.name << row.otherNumber;
        rows << cells;
    }
    workloadgrid::fill(*s.gridGraf, rows);
    // Runs after the fill, as it needs the cells to exist. The key stands out in bold blue, and on
    // the machines' tab every second row is tinted.
    for (int r = 0; r < s.gridGraf->rowCount(); ++r) {
        QFont bold = s.gridGraf->font();
        bold.setBold(true);
        s.gridGraf->item(r, 0)->setFont(bold);
        s.gridGraf->item(r, 0)->setForeground(Qt::blue);
        if (index == 0 && r % 2 == 1)
            for (int c = 0; c < s.gridGraf->columnCount(); ++c)
                s.gridGraf->item(r, c)->setBackground(QColor(0xF0, 0xFB, 0xFF));
    }
}

// Fills the grid as well as building the picture, and is therefore not const. The grid comes
// first, so a result without rows still empties it before the empty picture is returned.
charts::ChartPicture TfrmGrafyKestra::draw(int index)
{
    Side &s = side[index];
    const ChartTab &t = tab(index);
    fillGrid(index);
    s.gridGraf->setFocus();
    charts::ChartPicture picture;
    if (s.rows.empty())
        return picture;
    const ComparisonMeasure chosen = measure(index);
    const QString measureText = s.rgYvalue->checkedButton()->text();
    picture.title = (index == 0 ? tr("Porovnání strojů - ") : tr("Porovnání Typ3 - ")) + measureText
        + u'\n' + s.selectionLine + u'\n' + tr("sumarizační období") + u": "_s
        + s.rgSumObdobi->checkedButton()->text() + u" ["_s + t.from->text() + u" - "_s
        + t.to->text() + u']';
    for (const ComparisonRow &row : s.rows)
        picture.labels << row.key;
    // One bar set per period, with a value for each row in the order of the labels: three machines
    // over two years give two sets of three values. Just the periods in use are walked, not all
    // slots.
    for (int k = 0; k < int(s.periods.size()); ++k) {
        charts::ChartBarSet set;
        set.title = s.periods[k];
        set.colour = periodColour(k);
        for (const ComparisonRow &row : s.rows)
            set.values.push_back(row.value(chosen, k));
        picture.barSets.push_back(std::move(set));
    }
    picture.setWidth = s.cbSumGraf->isChecked() ? 1.0 : 0.95;
    picture.setValuesShown = true;
    picture.legend = t.legend->isChecked();
    return picture;
}

// Adds the second tab's kind of period and measure to what the base class stores, as the button
// ids the constructor reads back under the same keys.
void TfrmGrafyKestra::storeSettings()
{
    ChartScreen::storeSettings();
    settings().setValue(u"rgSumObdobi2"_s, side[1].rgSumObdobi->checkedId());
    settings().setValue(u"rgYvalue2"_s, side[1].rgYvalue->checkedId());
}

} // namespace statistics
