/*
 * Shows failure reports as charts and tables on four tabs: weekly or daily counts, a monthly
 * cumulation, a monthly cut and counts per machine. btnPrepocetClick reads the grouped counts
 * under the user's filter and rights, shapes them for the current tab and keeps them in m_result,
 * with m_resultTab telling whose they are. fillGrid and pictureOf read from there and treat
 * another tab's result as empty. The machine tab has its own path from btnPocetHlasClick into
 * m_machines, which survives a change of tab. From a machine, the failure report register can be
 * opened, limited to that machine and the counted period.
 */
#include "statistics/forms/TfrmGrafHlas.h"

#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/MtbfTabTools.h"
#include "statistics/forms/UserSourceFilter.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/FilterExpression.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/filter/FilterError.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/services/forms/WaitCursor.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using reports::CountRow;

const QString form = u"frmGrafHlas"_s;
const QString reportRegister = u"TfrmHlaseni"_s;
// Names the installation whose monthly cumulation shows the "%" of resolved
// among new reports of each month.
const QString ratioSeriesSetting = u"FailureReports/RatioSeriesInstallation"_s;
// The cumulation grid's "%" column.
constexpr int ratioColumn = 3;

// One value Y for every chart with a target line, for the program's life.
double &targetValue()
{
    static double value = 0;
    return value;
}

QString dayText(QDate day)
{
    return QLocale().toString(day, QLocale::ShortFormat);
}

// A missing value gives an empty text and not "0.00 %", so a share that could not be worked out is
// told apart from a real zero.
QString percentText(const std::optional<double> &value)
{
    return value ? QLocale().toString(*value, 'f', 2) + u" %"_s : QString();
}

// A share with at most one decimal ("0.# %").
QString shareText(const std::optional<double> &value)
{
    if (!value)
        return {};
    // Rounding to tenths comes first, and the decimal is shown only if one is left: 66.67 becomes
    // 66.7 and keeps it, while 50.02 becomes 50 and prints without one.
    const double tenths = std::round(*value * 10.0) / 10.0;
    return QLocale().toString(tenths, 'f', tenths == std::round(tenths) ? 0 : 1) + u" %"_s;
}

QTableWidgetItem *numberCell(double value, int decimals = 0)
{
    return figureCell(QLocale().toString(value, 'f', decimals));
}

// The reports of one machine made in a period of whole days, as the register
// of failure reports requires them beside its own filter.
class MachineReportsInPeriod final : public core::data::FilterExpression
{
public:
    // The last day belongs to the period, so the end is the start of the day after it and is
    // compared with "<". A period from 1 to 31 March runs from the start of 1 March up to, but not
    // including, the start of 1 April. Without a period both times stay invalid, which the other
    // methods read as no time limit.
    MachineReportsInPeriod(QString machine, std::optional<std::pair<QDate, QDate>> period)
        : m_machine(std::move(machine))
    {
        if (period) {
            m_from = period->first.startOfDay();
            m_end = period->second.addDays(1).startOfDay();
        }
    }

    // The question marks must match values() in number and order: machine, start and end with a
    // period, the machine alone without one. Both methods branch on m_from for this reason.
    QString sql() const override
    {
        return m_from.isValid() ? u"EvidCislo = ? AND Kdy >= ? AND Kdy < ?"_s : u"EvidCislo = ?"_s;
    }
    QVariantList values() const override
    {
        return m_from.isValid() ? QVariantList{m_machine, m_from, m_end} : QVariantList{m_machine};
    }
    // The same condition as sql(), tested on a record in memory. A change to one has to be made in
    // the other as well, or the two would choose different records.
    bool matches(const core::data::Dataset &record) const override
    {
        if (record[u"EvidCislo"_s].asString() != m_machine)
            return false;
        if (!m_from.isValid())
            return true;
        const QDateTime made = record[u"Kdy"_s].asDateTime();
        return made >= m_from && made < m_end;
    }

private:
    QString m_machine;
    // Invalid when no period was chosen; m_end then has no meaning either.
    QDateTime m_from;
    QDateTime m_end;
};

// Takes a required condition off a list once the window showing it hides
// (closed by the user, or before it is destroyed).
class ConditionOnView : public QObject
{
public:
    // The window is the parent, so this object goes with it at the latest. The condition is kept
    // to recognise it later on the list, and wasFiltered is the list's state from before the
    // condition was set. The list is held by reference and must outlive the window.
    ConditionOnView(QWidget &window, core::data::TableDataset &list,
                    std::shared_ptr<const core::data::FilterExpression> condition, bool wasFiltered)
        : QObject(&window)
        , m_list(list)
        , m_condition(std::move(condition))
        , m_wasFiltered(wasFiltered)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            // Acts on its own condition alone. If the list has been given another one in the
            // meantime, that one and its filtering stay untouched.
            if (m_list.requiredCondition() == m_condition) {
                m_list.setRequiredCondition(nullptr);
                m_list.setFiltered(m_wasFiltered);
            }
            // The work is done once, at the first hiding. deleteLater is needed because the object
            // is still inside its own event handler.
            watched->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    core::data::TableDataset &m_list;
    std::shared_ptr<const core::data::FilterExpression> m_condition;
    bool m_wasFiltered;
};

} // namespace

// Controls and tabs are built first, and the stored settings go into them afterwards. The tab
// signal is connected after the stored tab has been set, so the closing call to tabChanged is what
// prepares the first view, whether or not the index changed.
TfrmGrafHlas::TfrmGrafHlas(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_shell(shell)
    , m_settings(context.registry, form)
{
    setObjectName(form);
    setWindowTitle(tr("Týdenní/měsíční přehled Hlášení"));
    setMinimumSize(1055, 646);
    core::data::DataModules &modules = ui::forms::dataModules(context);
    // A dataset of its own over Hlaseni, used for the filter dialog and the rights. The register
    // shows fftHlaseniAll, so choosing a filter here does not change what the register lists.
    m_reports = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"Hlaseni"_s), u"tblHlaseni"_s);
    m_reports->setFilterCompiler(modules.context().filterCompiler);
    m_reports->setReadOnly(true);
    // Held as a function in a member, so the way of asking can be replaced. A cancelled input
    // returns the initial text, which means the former value is taken again.
    askTarget = [this](const QString &initial) {
        return m_context.prompt.input(QString(), tr("Y value"), initial).value_or(initial);
    };

    auto *layout = new QVBoxLayout(this);
    auto *top = new QWidget(this);
    layout->addWidget(top);
    buildControls(top);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    layout->addWidget(PageControl1, 1);
    buildTab(Weekly, tr("Týdenní"));
    buildTab(Cumulation, tr("Měsíční kumulace"));
    buildTab(Cut, tr("Měsíční řez"));
    buildTab(PerMachine, tr("Počet hlášení dle strojů"));

    // Any stored value other than 1 selects button 0, the line chart, so button() is asked only
    // for ids that exist. setChecked does not emit idClicked, so nothing is drawn yet.
    RadioGroup2->button(m_settings.value(u"RadioGroup2"_s, 0).toInt() == 1 ? 1 : 0)
        ->setChecked(true);
    // A stored tick emits toggled, and the handler reaches for m_grids[Weekly]. The tabs must
    // therefore have been built by this point.
    eOdsunuta->setChecked(m_settings.value(u"eOdsunuta"_s, false).toBool());
    const QFont title = m_settings.titleFont();
    const QFont label = m_settings.labelFont();
    for (MtbfChartView *chart : m_charts) {
        chart->setTitleFont(title);
        chart->setLabelFont(label);
    }
    // A stored index beyond the last tab, or a negative one, is brought to the nearest existing
    // tab.
    PageControl1->setCurrentIndex(
        std::clamp(m_settings.value(u"PageControl1"_s, 0).toInt(), 0, int(PerMachine)));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { tabChanged(); });
    tabChanged();
}

TfrmGrafHlas::~TfrmGrafHlas() = default;

void TfrmGrafHlas::opened(const core::ScreenCall &)
{
    // One window for the program: closing only hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TfrmGrafHlas::buildControls(QWidget *top)
{
    auto *row = new QHBoxLayout(top);
    auto *recalc = new QGroupBox(tr("Přepočet"), top);
    recalc->setObjectName(u"gbPrepocet"_s);
    auto *recalcRow = new QHBoxLayout(recalc);
    ui::forms::FilterLook look;
    look.lamp = u"btnFiltr1"_s;
    look.withStored = false;
    auto *filter = new ui::forms::FilterButtons(m_context, this, look);
    // The filter is tried out when it is set: userSourceFilter is called just to see whether it
    // throws, and its result is dropped. An unreadable filter is reported and refused, and
    // m_filterText keeps its former value. btnPrepocetClick builds the real condition from the
    // text later.
    filter->setList(
        *m_reports, nullptr,
        [this](const ui::filters::FilterResult &result) {
            try {
                userSourceFilter(m_shell, *m_reports, result.Filter, RightsOf::Reports);
            } catch (const core::filter::FilterError &error) {
                m_context.prompt.error(error.userText());
                return false;
            }
            m_filterText = result.Filter;
            return true;
        },
        [this] { m_filterText.clear(); });
    btnFiltr1 = filter->lamp();
    btnFiltr1->setText(tr("Filtr"));
    recalcRow->addWidget(btnFiltr1);
    btnPrepocet = new QPushButton(tr("Přepočet"), recalc);
    btnPrepocet->setObjectName(u"btnPrepocet"_s);
    recalcRow->addWidget(btnPrepocet);
    row->addWidget(recalc);
    btnPocetHlas = new QPushButton(tr("Přepočet"), top);
    btnPocetHlas->setObjectName(u"btnPocetHlas"_s);
    row->addWidget(btnPocetHlas);

    auto *type = new QGroupBox(tr("Typ grafu"), top);
    type->setObjectName(u"gbTypGrafu"_s);
    auto *typeRow = new QHBoxLayout(type);
    RadioGroup2 = new QButtonGroup(type);
    const QStringList kinds{tr("Čárový"), tr("Sloupcový")};
    for (int i = 0; i < kinds.size(); ++i) {
        auto *button = new QRadioButton(kinds[i], type);
        RadioGroup2->addButton(button, i);
        typeRow->addWidget(button);
    }
    row->addWidget(type);
    auto *checks = new QVBoxLayout;
    eOdsunuta = new QCheckBox(tr("+Odsunutá (nezapočítávat do sum nevyřízených)"), top);
    eOdsunuta->setObjectName(u"eOdsunuta"_s);
    eDenni = new QCheckBox(tr("Denní"), top);
    eDenni->setObjectName(u"eDenni"_s);
    checks->addWidget(eOdsunuta);
    checks->addWidget(eDenni);
    row->addLayout(checks);

    auto *numbers = new QVBoxLayout;
    // The label gets the name of its box with "lbl" in front, for example lbleMaxY, and tabChanged
    // finds it by that name. The range is set before the value because a QSpinBox cuts a value to
    // its current range.
    const auto spin = [&](const QString &name, const QString &caption, int low, int high,
                          int value) {
        auto *line = new QHBoxLayout;
        auto *label = new QLabel(caption, top);
        label->setObjectName(u"lbl"_s + name);
        auto *edit = new QSpinBox(top);
        edit->setObjectName(name);
        edit->setRange(low, high);
        edit->setValue(value);
        line->addWidget(label);
        line->addWidget(edit);
        numbers->addLayout(line);
        return edit;
    };
    ePocetHodnot = spin(u"ePocetHodnot"_s, tr("Hodnot na stránce grafu"), 1, 100, 10);
    eMaxY = spin(u"eMaxY"_s, tr("Max osy Y"), 0, 10000, 0);
    eMinY = spin(u"eMinY"_s, tr("Min osy Y"), 0, 10000, 0);
    // Usable once a computation gave the axis its range.
    eMaxY->setEnabled(false);
    eMinY->setEnabled(false);
    row->addLayout(numbers);

    auto *buttons = new QVBoxLayout;
    const auto button = [&](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, top);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    btnUlozit = button(u"btnUlozit"_s, tr("uložit"));
    btnSeznam = button(u"btnSeznam"_s, tr("seznam"));
    btnGraf = button(u"btnGraf"_s, tr("graf"));
    btnExport = button(u"btnExport"_s, tr("Export"));
    row->addLayout(buttons);
    row->addStretch();

    connect(btnPrepocet, &QPushButton::clicked, this, &TfrmGrafHlas::btnPrepocetClick);
    connect(btnPocetHlas, &QPushButton::clicked, this, &TfrmGrafHlas::btnPocetHlasClick);
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { draw(Weekly); });
    // The table column follows the tick at once. The chart series follows m_resultPostponed, so it
    // changes with the next computation.
    connect(eOdsunuta, &QCheckBox::toggled, this,
            [this](bool on) { m_grids[Weekly]->setColumnHidden(3, !on); });
    connect(ePocetHodnot, &QSpinBox::valueChanged, this, [this] {
        for (MtbfChartView *chart : m_charts)
            chart->setPerPage(ePocetHodnot->value());
    });
    connect(eMaxY, &QSpinBox::valueChanged, this, &TfrmGrafHlas::axisEdited);
    connect(eMinY, &QSpinBox::valueChanged, this, &TfrmGrafHlas::axisEdited);
    connect(btnSeznam, &QPushButton::clicked, this, &TfrmGrafHlas::seznamClick);
    connect(btnGraf, &QPushButton::clicked, this,
            [this] { m_charts[PageControl1->currentIndex()]->print(); });
    connect(btnUlozit, &QPushButton::clicked, this,
            [this] { m_charts[PageControl1->currentIndex()]->saveImage(); });
    // Exports the table as it is displayed, by copying its texts into an in-memory dataset whose
    // fields are c0, c1 and so on by column. A missing cell becomes an empty text, and a table
    // without rows exports nothing.
    connect(btnExport, &QPushButton::clicked, this, [this] {
        const Tab tab = Tab(PageControl1->currentIndex());
        if (m_grids[tab]->rowCount() == 0)
            return;
        core::data::MemDataset rows(u"rxVyrHlas"_s);
        using core::data::FieldType;
        const QTableWidget &grid = *m_grids[tab];
        for (int column = 0; column < grid.columnCount(); ++column)
            rows.declareField(u"c"_s + QString::number(column), FieldType::String, 100);
        rows.open();
        for (int r = 0; r < grid.rowCount(); ++r) {
            rows.append();
            for (int column = 0; column < grid.columnCount(); ++column)
                rows[u"c"_s + QString::number(column)] =
                    grid.item(r, column) ? grid.item(r, column)->text() : QString();
            rows.post();
        }
        MtbfTabTools(m_context, m_shell, *this).exportRows(rows, grid);
    });
}

// Builds one page with the chart above the table and enters both in m_charts and m_grids. The
// constructor has to call it in the order of Tab, since the index the page gets in the tab widget
// is cast back to Tab in the other methods.
void TfrmGrafHlas::buildTab(Tab tab, const QString &caption)
{
    auto *page = new QWidget(PageControl1);
    auto *layout = new QVBoxLayout(page);
    auto *chart = new MtbfChartView(page);
    chart->setObjectName(u"DBChart"_s + QString::number(int(tab) + 1));
    chart->previousButton()->setToolTip(tr("Posun na předchozí stránku"));
    chart->nextButton()->setToolTip(tr("Posun na další stránku"));
    layout->addWidget(chart, 3);
    auto *grid = new QTableWidget(page);
    grid->setObjectName(u"DBGrid"_s + QString::number(int(tab) + 1));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    layout->addWidget(grid, 2);
    m_charts[tab] = chart;
    m_grids[tab] = grid;
    connect(chart, &MtbfChartView::pageTurned, this,
            [this, tab](int first) { pageTurned(tab, first); });
    // Every chart pans but the weekly bars (set as the weekly chart is drawn);
    // a panned chart of periods keeps no page buttons for the screen's life.
    chart->setPannable(true);
    if (tab != PerMachine)
        connect(chart, &MtbfChartView::panned, this, [chart] {
            chart->previousButton()->hide();
            chart->nextButton()->hide();
        });

    auto *menu = new QMenu(chart);
    // The chosen font goes to all four charts together, so the first chart can stand for the rest
    // when the fonts are stored. The connections below copy this lambda, which is a local of this
    // method.
    const auto pickFont = [this](bool title) {
        MtbfTabTools tools(m_context, m_shell, *this);
        tools.pickFont(title, {m_charts[0], m_charts[1], m_charts[2], m_charts[3]});
        m_settings.setTitleFont(m_charts[0]->titleFont());
        m_settings.setLabelFont(m_charts[0]->labelFont());
    };
    connect(menu->addAction(tr("Title Font")), &QAction::triggered, this,
            [pickFont] { pickFont(true); });
    connect(menu->addAction(tr("Label Font")), &QAction::triggered, this,
            [pickFont] { pickFont(false); });
    // The three tabs of counts get the target line items. The machine tab gets double clicks
    // instead, and its m_up and m_down are not filled here.
    if (tab != PerMachine) {
        menu->addSeparator();
        m_up[tab] = menu->addAction(tr("Target line (OK Up)"));
        m_down[tab] = menu->addAction(tr("Target line (OK Down)"));
        for (QAction *item : {m_up[tab], m_down[tab]})
            item->setCheckable(true);
        connect(m_up[tab], &QAction::triggered, this,
                [this, tab](bool ticked) { targetClicked(tab, charts::TargetKind::Up, ticked); });
        connect(m_down[tab], &QAction::triggered, this,
                [this, tab](bool ticked) { targetClicked(tab, charts::TargetKind::Down, ticked); });
    } else {
        // Table row r and chart point r both stand for m_machines[r], because fillGrid and
        // pictureOf go through the vector in order. Sorting the table by itself would break that
        // link. The range checks cover positions that have no machine behind them.
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int r) {
            if (r >= 0 && r < int(m_machines.size()))
                OtevriHlaseniStroje(m_machines[std::size_t(r)].EvidCislo);
        });
        connect(chart, &MtbfChartView::pointDoubleClicked, this, [this](int point) {
            if (point < 0 || point >= int(m_machines.size()))
                return;
            m_grids[PerMachine]->selectRow(point);
            OtevriHlaseniStroje(m_machines[std::size_t(point)].EvidCislo);
        });
    }
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart, &QWidget::customContextMenuRequested, menu,
            [menu, chart](const QPoint &at) { menu->popup(chart->mapToGlobal(at)); });
    PageControl1->addTab(page, caption);
}

// Fits the controls to the current tab. The machine tab redraws the counts it already has, while
// the other tabs drop m_result, so that entering one of them asks for a new computation.
void TfrmGrafHlas::tabChanged()
{
    const Tab tab = Tab(PageControl1->currentIndex());
    const bool perMachine = tab == PerMachine;
    btnPocetHlas->setVisible(perMachine);
    // Hiding the group box around btnPrepocet takes the filter button along with it. The chart
    // type buttons below are reached through their parent box in the same way.
    for (QWidget *control :
         std::initializer_list<QWidget *>{btnPrepocet->parentWidget(), eMaxY, eMinY, btnSeznam})
        control->setVisible(!perMachine);
    for (const QString &name : {u"lbleMaxY"_s, u"lbleMinY"_s})
        if (auto *label = findChild<QLabel *>(name))
            label->setVisible(!perMachine);
    const bool weekly = tab == Weekly;
    RadioGroup2->button(0)->parentWidget()->setVisible(weekly);
    eOdsunuta->setVisible(weekly);
    eDenni->setVisible(weekly);
    if (perMachine) {
        draw(PerMachine);
        return;
    }
    // Entering a tab of counts empties them.
    m_result = {};
    fillGrid(tab);
    draw(tab);
}

// Computes the counts for the current tab and shows them in table and chart. If the filter or the
// reading throws, m_result and m_resultTab keep their former values, as both are assigned after
// those steps.
void TfrmGrafHlas::btnPrepocetClick()
{
    const Tab tab = Tab(PageControl1->currentIndex());
    if (tab == PerMachine || m_computing)
        return;
    // While this is set, a second start is refused and pageTurned ignores the charts.
    m_computing = true;
    const core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const reports::SourceFilter filter =
            userSourceFilter(m_shell, *m_reports, m_filterText, RightsOf::Reports);
        const auto groups = reports::ReportCounts(m_context.connection).read(filter);
        const int perPage = ePocetHodnot->value();
        // Both ticks are stored along with the result, so the day or week labels and the postponed
        // series describe the counts as they were computed, even when the user changes a tick
        // afterwards.
        m_resultPostponed = eOdsunuta->isChecked();
        m_resultDaily = eDenni->isChecked();
        if (tab == Weekly)
            m_result =
                reports::ReportCounts::weekly(groups, m_resultPostponed, m_resultDaily, perPage);
        else if (tab == Cumulation)
            m_result = reports::ReportCounts::monthlyCumulation(groups, perPage, m_ratioSeries);
        else
            m_result = reports::ReportCounts::monthlyCut(groups, perPage);
        m_resultTab = tab;
    });
    m_computing = false;
    // The axis from 0 to the greatest value of the three main series.
    int top = 0;
    // A weekly row with 5 new, 3 resolved and 12 unresolved reports contributes 12, and the
    // greatest contribution becomes the top of the axis. The cumulation includes its percentages,
    // rounded to whole numbers, because they are drawn against the same axis; a missing one counts
    // as 0. The percentage of the monthly cut has the right axis and takes no part.
    for (const CountRow &row : m_result.rows) {
        if (tab == Weekly)
            top = std::max(top, reports::Max3(row.NovaHlas, row.VyrizHlas, row.NevyrHlas));
        else if (tab == Cumulation)
            top = std::max({top,
                            reports::Max3(row.PocetHlasCelkem, row.PocetVyrHlasCelkem,
                                          int(std::lround(row.ProcVyrHlasCelkem.value_or(0)))),
                            m_ratioSeries ? int(std::lround(row.Pomer1().value_or(0))) : 0});
        else
            top = std::max(top,
                           reports::Max3(row.NovaHlas, row.VyrizHlasAktMes, row.VyrizHlasMinMes));
    }
    {
        // With the boxes enabled, each setValue would call axisEdited and draw the chart, the
        // first time with one end of the axis still old. The blockers leave the drawing to the
        // single call at the end.
        const QSignalBlocker blockMax(eMaxY);
        const QSignalBlocker blockMin(eMinY);
        eMaxY->setValue(top);
        eMinY->setValue(0);
    }
    eMaxY->setEnabled(true);
    eMinY->setEnabled(true);
    fillGrid(tab);
    // Every chart shows its last page.
    const int pages = charts::ChartPaging{ePocetHodnot->value(), int(m_result.rows.size())}.pages();
    // Pages are counted from 0, so of three pages the one with index 2 is drawn. Without rows the
    // page stays at 0 and does not become -1.
    draw(tab, std::max(0, pages - 1));
}

// Describes a tab's chart from the stored counts and the state of the controls. It changes nothing
// itself, so draw can call it as often as it needs.
charts::ChartPicture TfrmGrafHlas::pictureOf(Tab tab) const
{
    charts::ChartPicture picture;
    picture.perPage = ePocetHodnot->value();
    if (tab == PerMachine) {
        picture.title = PageControl1->tabText(PerMachine);
        for (const reports::MachineCount &count : m_machines) {
            picture.labels << count.EvidCislo;
            picture.bars.push_back(double(count.Pocet));
            picture.marks << QString::number(count.Pocet);
        }
        return picture;
    }
    // Counts that belong to another tab are not shown here: the picture goes back without labels
    // and series.
    if (m_resultTab != tab)
        return picture;
    // value picks one figure out of a CountRow, so one helper serves all the series. Every set
    // gets exactly one value per row, in row order, which keeps the values in step with the
    // labels.
    const auto series = [&](const QString &title, const QColor &colour, auto value) {
        charts::ChartBarSet set{title, {}, colour};
        for (const CountRow &row : m_result.rows)
            set.values.push_back(double(value(row)));
        return set;
    };
    for (const CountRow &row : m_result.rows)
        picture.labels << (tab != Weekly       ? row.Mesic
                               : m_resultDaily ? dayText(row.Den)
                                               : row.Tyden);
    std::vector<charts::ChartBarSet> sets;
    if (tab == Weekly) {
        picture.title = m_resultDaily ? tr("Denní přehled Hlášení") : tr("Týdenní přehled Hlášení");
        sets.push_back(series(tr("Nová"), Qt::red, [](const CountRow &r) { return r.NovaHlas; }));
        sets.push_back(
            series(tr("Vyřízená"), Qt::green, [](const CountRow &r) { return r.VyrizHlas; }));
        if (m_resultPostponed)
            sets.push_back(
                series(tr("Odsunutá"), Qt::yellow, [](const CountRow &r) { return r.OdsunHlas; }));
        sets.push_back(
            series(tr("Nevyřízená"), Qt::blue, [](const CountRow &r) { return r.NevyrHlas; }));
    } else if (tab == Cumulation) {
        picture.title = tr("Měsíční kumulace");
        sets.push_back(series(tr("Nová"), Qt::red, [](const CountRow &r) { return r.NovaHlas; }));
        sets.push_back(
            series(tr("Vyřízená"), Qt::green, [](const CountRow &r) { return r.VyrizHlas; }));
        sets.push_back(
            series(tr("Nevyřízená"), Qt::blue, [](const CountRow &r) { return r.NevyrHlas; }));
        sets.push_back(series(tr("Počet hlášení celkem"), Qt::darkRed,
                              [](const CountRow &r) { return r.PocetHlasCelkem; }));
        sets.push_back(series(tr("Počet vyřízených celkem"), Qt::darkGreen,
                              [](const CountRow &r) { return r.PocetVyrHlasCelkem; }));
        // The values of this line are optional, so a month without a percentage stays without a
        // value and is not turned into 0.
        charts::ChartLine share{
            charts::ChartLineKind::Optional, tr("Procento vyřízených"), {}, Qt::magenta};
        for (const CountRow &row : m_result.rows)
            share.values.push_back(row.ProcVyrHlasCelkem);
        picture.lines.push_back(share);
        if (m_ratioSeries) {
            charts::ChartLine ratio{charts::ChartLineKind::Optional, tr("%"), {}, Qt::darkCyan};
            for (const CountRow &row : m_result.rows)
                ratio.values.push_back(row.Pomer1());
            picture.lines.push_back(ratio);
        }
    } else {
        picture.title = tr("Měsíční řez");
        sets.push_back(series(tr("Nová"), Qt::red, [](const CountRow &r) { return r.NovaHlas; }));
        sets.push_back(series(tr("Vyřízená v akt.měsíci z pořízených v akt.měsíci"), Qt::green,
                              [](const CountRow &r) { return r.VyrizHlasAktMes; }));
        sets.push_back(series(tr("Vyřízená z min.měsíců"), Qt::darkGreen,
                              [](const CountRow &r) { return r.VyrizHlasMinMes; }));
        charts::ChartLine share{
            charts::ChartLineKind::Optional, tr("% vyřízených"), {}, Qt::magenta};
        // The share has its own axis on the right, so a percentage is not measured against the
        // numbers of reports.
        share.rightAxis = true;
        for (const CountRow &row : m_result.rows)
            share.values.push_back(row.ProcVyrizAktMes);
        picture.lines.push_back(share);
        picture.rightTitle = tr("% vyřízených");
    }
    if (!m_filterText.isEmpty())
        picture.title += u'\n' + m_filterText;
    // The weekly series are put together as bar sets in either case and turned into lines here
    // when the first chart type is chosen. Titles and colours are thus given in one place for both
    // types.
    const bool lines = tab == Weekly && RadioGroup2->checkedId() == 0;
    if (lines) {
        for (const charts::ChartBarSet &set : sets) {
            charts::ChartLine line{charts::ChartLineKind::Optional, set.title, {}, set.colour};
            for (double value : set.values)
                line.values.push_back(value);
            picture.lines.push_back(line);
        }
    } else {
        picture.barSets = std::move(sets);
    }
    picture.legend = true;
    // The ends of the axis are fixed only while the box is enabled. It is disabled before the
    // first computation, and targetClicked disables it for a moment to get an automatic axis.
    if (eMaxY->isEnabled()) {
        picture.axisMin = eMinY->value();
        picture.axisMax = eMaxY->value();
    }
    picture.target = m_targets[tab];
    return picture;
}

void TfrmGrafHlas::draw(Tab tab, std::optional<int> page)
{
    MtbfChartView *chart = m_charts[tab];
    const charts::ChartPicture picture = pictureOf(tab);
    chart->setVisible(!picture.isEmpty());
    if (picture.isEmpty())
        return;
    // The current page is read before the new picture is set and shown again after it, so a redraw
    // without a page keeps the user's place.
    const int shown = page.value_or(chart->page());
    if (tab == Weekly)
        chart->setPannable(RadioGroup2->checkedId() == 0);
    chart->setPicture(picture);
    chart->showPage(shown);
}

// Sets the headings on every call, because the first weekly column changes between day and week.
// Row r shows element r of the counts, and pageTurned and the machine double clicks depend on that
// order.
void TfrmGrafHlas::fillGrid(Tab tab)
{
    QTableWidget *grid = m_grids[tab];
    grid->clearContents();
    if (tab == PerMachine) {
        grid->setColumnCount(3);
        grid->setHorizontalHeaderLabels({tr("Evid.č."), tr("Název"), tr("Počet hlášení celkem")});
        grid->setRowCount(int(m_machines.size()));
        for (int r = 0; r < int(m_machines.size()); ++r) {
            const reports::MachineCount &count = m_machines[std::size_t(r)];
            grid->setItem(r, 0, figureCell(count.EvidCislo, false));
            grid->setItem(r, 1, figureCell(count.Nazev, false));
            grid->setItem(r, 2, numberCell(double(count.Pocet)));
        }
        return;
    }
    // The expression yields a temporary vector, a copy of the rows or an empty one, and the const
    // reference keeps it alive to the end of the method. Counts of another tab therefore give a
    // table with headings and no rows.
    const std::vector<CountRow> &rows =
        m_resultTab == tab ? m_result.rows : std::vector<CountRow>{};
    grid->setRowCount(int(rows.size()));
    if (tab == Weekly) {
        grid->setColumnCount(5);
        grid->setHorizontalHeaderLabels({m_resultDaily ? tr("Den") : tr("Týden"), tr("Nová"),
                                         tr("Vyřízená"), tr("Odsunutá"), tr("Nevyřízená")});
        grid->setColumnHidden(3, !eOdsunuta->isChecked());
        for (int r = 0; r < int(rows.size()); ++r) {
            const CountRow &row = rows[std::size_t(r)];
            grid->setItem(r, 0, figureCell(m_resultDaily ? dayText(row.Den) : row.Tyden, false));
            grid->setItem(r, 1, numberCell(row.NovaHlas));
            grid->setItem(r, 2, numberCell(row.VyrizHlas));
            grid->setItem(r, 3, numberCell(row.OdsunHlas));
            grid->setItem(r, 4, numberCell(row.NevyrHlas));
        }
    } else if (tab == Cumulation) {
        grid->setColumnCount(9);
        grid->setHorizontalHeaderLabels({tr("Měsíc"), tr("Nová"), tr("Vyřízená"), tr("%"),
                                         tr("Nevyřízená"), tr("Počet hlášení celkem"),
                                         tr("Počet vyřízených celkem"), tr("Procento vyřízených"),
                                         tr("Reakční doba(hod)")});
        // The column is hidden and not left out, so the numbers of the columns after it are the
        // same with and without the ratio.
        grid->setColumnHidden(ratioColumn, !m_ratioSeries);
        for (int r = 0; r < int(rows.size()); ++r) {
            const CountRow &row = rows[std::size_t(r)];
            grid->setItem(r, 0, figureCell(row.Mesic, false));
            grid->setItem(r, 1, numberCell(row.NovaHlas));
            grid->setItem(r, 2, numberCell(row.VyrizHlas));
            grid->setItem(r, ratioColumn, figureCell(shareText(row.Pomer1())));
            grid->setItem(r, 4, numberCell(row.NevyrHlas));
            grid->setItem(r, 5, numberCell(row.PocetHlasCelkem));
            grid->setItem(r, 6, numberCell(row.PocetVyrHlasCelkem));
            grid->setItem(r, 7, figureCell(percentText(row.ProcVyrHlasCelkem)));
            grid->setItem(r, 8, figureCell(QLocale().toString(row.ReDoba, 'f', 2) + u" h"_s));
        }
    } else {
        grid->setColumnCount(5);
        grid->setHorizontalHeaderLabels({tr("Měsíc"), tr("Nová"),
                                         tr("Vyřízená v akt.měsíci z pořízených v akt.měsíci"),
                                         tr("% vyřízených"), tr("Vyřízená z min.měsíců")});
        for (int r = 0; r < int(rows.size()); ++r) {
            const CountRow &row = rows[std::size_t(r)];
            grid->setItem(r, 0, figureCell(row.Mesic, false));
            grid->setItem(r, 1, numberCell(row.NovaHlas));
            grid->setItem(r, 2, numberCell(row.VyrizHlasAktMes));
            grid->setItem(r, 3, figureCell(percentText(row.ProcVyrizAktMes)));
            grid->setItem(r, 4, numberCell(row.VyrizHlasMinMes));
        }
    }
    grid->resizeColumnsToContents();
}

// Follows the chart to another page: the first row of that page is selected in the table, and the
// top of the axis goes to the page's own maximum. The machine tab and counts of another tab have
// no such maxima and are passed over.
void TfrmGrafHlas::pageTurned(Tab tab, int firstPoint)
{
    if (tab == PerMachine || m_resultTab != tab || m_computing)
        return;
    m_grids[tab]->selectRow(firstPoint);
    // The chart counts its pages from 0 and PageMax from 1, so chart page 2 looks for the entry
    // with Page 3. If there is none, the axis stays as it is.
    const int page = m_charts[tab]->page() + 1;
    for (const reports::PageMax &extremes : m_result.pages)
        if (extremes.Page == page) {
            eMaxY->setValue(extremes.Max); // redraws the chart on the same page
            return;
        }
}

// Runs for values typed by the user and for those set by pageTurned. A disabled eMaxY means that
// the axis is not fixed, and the change then draws nothing.
void TfrmGrafHlas::axisEdited()
{
    const Tab tab = Tab(PageControl1->currentIndex());
    if (tab != PerMachine && eMaxY->isEnabled())
        draw(tab);
}

// Keeps Up and Down exclusive on each tab and the target in m_targets in step with the ticks.
// Unticking removes the target; ticking asks for the value, offering the one last used on any
// chart.
void TfrmGrafHlas::targetClicked(Tab tab, charts::TargetKind kind, bool ticked)
{
    QAction *item = kind == charts::TargetKind::Up ? m_up[tab] : m_down[tab];
    QAction *other = kind == charts::TargetKind::Up ? m_down[tab] : m_up[tab];
    item->setChecked(ticked);
    if (!ticked) {
        // The chart takes its automatic axis again.
        m_targets[tab] = {};
        // pictureOf fixes the axis only while eMaxY is enabled, so disabling the boxes around this
        // one draw gives a picture with a free axis. Enabling them afterwards lets the user fix it
        // again, from the next redraw on.
        const QSignalBlocker block(eMaxY);
        eMaxY->setEnabled(false);
        eMinY->setEnabled(false);
        draw(tab);
        eMaxY->setEnabled(true);
        eMinY->setEnabled(true);
        return;
    }
    // setChecked does not emit triggered, so clearing the other item does not call this method a
    // second time.
    other->setChecked(false);
    QString text = askTarget(charts::TargetLine::promptOf(targetValue()));
    // On the monthly cut a "%" puts the value on the percentage axis.
    const bool percent = tab == Cut && text.contains(u'%');
    // The sign has been noted above and must go before the number is read. On the monthly cut "80
    // %" gives 80 on the percentage axis; on the other tabs the same text gives a plain 80.
    text.remove(u'%');
    const std::optional<double> value = charts::numberOf(text.trimmed());
    if (!value) {
        targetValue() = 0;
        m_targets[tab] = {};
        return;
    }
    targetValue() = *value;
    m_targets[tab] = {kind, *value, percent};
    draw(tab);
}

// Counts the reports per machine for a period the user picks, then fills and draws the machine tab
// from the first page.
void TfrmGrafHlas::btnPocetHlasClick()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    std::optional<std::pair<QDate, QDate>> period;
    // Without a printing service there is nobody to ask for a period. An empty period means no
    // time limit, and the count then covers all reports the rights allow.
    if (prints)
        period = prints->choosePeriod(u"btnObecnyVyber"_s);
    const core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The rights always restrict the count; the screen's filter does not.
        const reports::SourceFilter rights =
            userSourceFilter(m_shell, *m_reports, {}, RightsOf::Reports);
        m_machines = period
            ? reports::ReportCounts(m_context.connection)
                  .perMachine(rights, period->first, period->second)
            : reports::ReportCounts(m_context.connection).perMachine(rights, {}, {});
        // Kept with the counts, so that a machine opened later from the table or chart lists the
        // reports of the same days that were counted.
        m_machinePeriod = period;
    });
    fillGrid(PerMachine);
    draw(PerMachine, 0);
}

// Opens the failure report register narrowed to one machine and to the period of the last count.
// The order matters: the rights are checked first, then the condition is put on the register's
// list, then the window is opened, and at the end a ConditionOnView is attached that removes the
// condition again.
void TfrmGrafHlas::OtevriHlaseniStroje(const QString &machine)
{
    const shell::UserFilterRights &user = m_shell.filters.user();
    if (!user.administrator) {
        // Only machines the user may see: the machine register's rights.
        core::data::DataModules &modules = ui::forms::dataModules(m_context);
        core::data::TableDataset machines(m_context.connection,
                                          modules.context().table(u"Stroje"_s), u"tblStroje"_s);
        machines.setFilterCompiler(modules.context().filterCompiler);
        // Starts as refused, so a query that fails counts as no right and the register stays
        // closed. An administrator skips this check altogether.
        bool allowed = false;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            const reports::SourceFilter rights =
                userSourceFilter(m_shell, machines, {}, RightsOf::Reports);
            // The question mark for the machine comes before those of the rights clause, so the
            // values are joined in that order. LOWER on both sides makes "a12" find "A12". A count
            // above 0 means that the machine exists and lies within the user's rights.
            allowed = m_context.connection
                          .scalar(u"SELECT COUNT(*) FROM Stroje WHERE LOWER(EvidCislo) = LOWER(?)"_s
                                      + rights.andClause(),
                                  QVariantList{machine} + rights.values)
                          .toLongLong()
                > 0;
        });
        if (!allowed) {
            m_context.prompt.message(u'[' + machine + u"] "_s + tr("Nemáte právo!"),
                                     core::Prompt::Icon::None);
            return;
        }
    }
    core::data::TableDataset &reports =
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftHlaseniAll;
    const auto condition = std::make_shared<MachineReportsInPeriod>(machine, m_machinePeriod);
    // Has to be read before setFiltered(true) below, as this is the state ConditionOnView
    // restores.
    const bool wasFiltered = reports.isFiltered();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!reports.isActive())
            reports.open();
        reports.setRequiredCondition(condition);
        reports.setFiltered(true);
    });
    if (!m_shell.screens.open(reportRegister))
        return;
    // The condition goes when the register's window goes out of sight.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == reportRegister && window->isVisible()) {
            // The watcher belongs to the window and deletes itself after the first hiding, so no
            // pointer to it is kept.
            new ConditionOnView(*window, reports, condition, wasFiltered);
            break;
        }
}

// Copies the counts into a dataset for the printed lists. The layouts in seznamClick find their
// columns by these field names, so a name changed here must be changed there too.
void TfrmGrafHlas::fillRows(core::data::MemDataset &rows) const
{
    using core::data::FieldType;
    rows.declareField(u"Tyden"_s, FieldType::String, 10);
    rows.declareField(u"Mesic"_s, FieldType::String, 10);
    for (const QString &name : {u"NovaHlas"_s, u"VyrizHlas"_s, u"OdsunHlas"_s, u"NevyrHlas"_s,
                                u"VyrizHlasAktMes"_s, u"VyrizHlasMinMes"_s})
        rows.declareField(name, FieldType::Integer);
    rows.declareField(u"ProcVyrizAktMes"_s, FieldType::Float);
    rows.open();
    for (const CountRow &row : m_result.rows) {
        rows.append();
        rows[u"Tyden"_s] = m_resultDaily ? QString() : row.Tyden;
        rows[u"Mesic"_s] = row.Mesic;
        rows[u"NovaHlas"_s] = row.NovaHlas;
        rows[u"VyrizHlas"_s] = row.VyrizHlas;
        rows[u"OdsunHlas"_s] = row.OdsunHlas;
        rows[u"NevyrHlas"_s] = row.NevyrHlas;
        rows[u"VyrizHlasAktMes"_s] = row.VyrizHlasAktMes;
        rows[u"VyrizHlasMinMes"_s] = row.VyrizHlasMinMes;
        // The field holds a plain number, so a missing share is written as 0.
        rows[u"ProcVyrizAktMes"_s] = row.ProcVyrizAktMes.value_or(0);
        rows.post();
    }
}

// Prints the counts on view as a list, under a separate layout key for each of the two tabs that
// have one. The filter text is added to the title, so the paper shows what was counted.
void TfrmGrafHlas::seznamClick()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    const Tab tab = Tab(PageControl1->currentIndex());
    // The monthly cumulation has no list.
    if (!prints || m_resultTab != tab || (tab != Weekly && tab != Cut) || m_result.rows.empty())
        return;
    core::data::MemDataset rows(u"rxVyrHlas"_s);
    fillRows(rows);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    QString title = tab == Weekly ? tr("Týdenní přehled hlášení") : tr("Měsíční řez");
    if (!m_filterText.isEmpty())
        title += u"   "_s + m_filterText;
    // The summary sums the new and resolved reports and gives the last
    // row's balance, which is already a running figure.
    const auto list = [&](const QString &key, const std::vector<reporting::ListColumn> &columns,
                          const QStringList &sums, const QStringList &last) {
        prints->printListLayout(rows, key, title, [&] {
            // The totals band is made from the finished layout, so the columns must be in place
            // first. For unresolved counts of 4, 6 and 5 the weekly list shows 5, the last row,
            // whereas new reports of 4, 6 and 5 add up to 15.
            reporting::ReportLayout layout = reporting::ListLayout::build(key, title, columns);
            layout.summary = reporting::ListLayout::totalsBand(layout, tr("Celkem :"), sums, last);
            return layout;
        });
    };
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (tab == Weekly)
            // Its own key: the worker statistics keep their list under "VykPrac",
            // and a report is kept per key for the whole session.
            list(u"VykPracHlas"_s,
                 {{u"Tyden"_s, tr("Týden"), 25, {}},
                  {u"NovaHlas"_s, tr("Nová"), 25, {}, right},
                  {u"VyrizHlas"_s, tr("Vyřízená"), 25, {}, right},
                  {u"NevyrHlas"_s, tr("Nevyřízená"), 25, {}, right},
                  {u"OdsunHlas"_s, tr("Odsunutá"), 25, {}, right}},
                 {u"NovaHlas"_s, u"VyrizHlas"_s, u"OdsunHlas"_s}, {u"NevyrHlas"_s});
        else
            list(u"VykPracMes"_s,
                 {{u"Mesic"_s, tr("Měsíc"), 25, {}},
                  {u"NovaHlas"_s, tr("Nová"), 25, {}, right},
                  {u"VyrizHlasAktMes"_s,
                   tr("Vyřízená v akt.měsíci z pořízených v akt.měsíci"),
                   55,
                   {},
                   right},
                  {u"ProcVyrizAktMes"_s, tr("% vyřízených"), 25, u"0.00 %"_s, right},
                  {u"VyrizHlasMinMes"_s, tr("Vyřízená z minulých měsíců"), 40, {}, right}},
                 {u"NovaHlas"_s, u"VyrizHlasAktMes"_s}, {u"VyrizHlasMinMes"_s});
    });
}

// Writes the settings that the constructor reads back, under the same names. The daily tick, the
// page size, the axis and the filter are not kept between runs; fonts are stored when they are
// picked.
void TfrmGrafHlas::storeSettings()
{
    m_settings.setValue(u"RadioGroup2"_s, RadioGroup2->checkedId());
    m_settings.setValue(u"PageControl1"_s, PageControl1->currentIndex());
    m_settings.setValue(u"eOdsunuta"_s, eOdsunuta->isChecked());
}

// The rule is asked at each showing, since one window is shown again and again. m_ratioSeries also
// decides whether the ratio is drawn and is passed to the monthly cumulation, so it must be set
// before the first count.
void TfrmGrafHlas::showEvent(QShowEvent *event)
{
    m_ratioSeries = core::modules::tdm2::installationRule(
        ui::forms::dataModules(m_context).get<core::modules::TDM>(), ratioSeriesSetting);
    m_grids[Cumulation]->setColumnHidden(ratioColumn, !m_ratioSeries);
    QDialog::showEvent(event);
}

// Closing hides this window without destroying it, so the settings are written here and not left
// to the destructor.
void TfrmGrafHlas::closeEvent(QCloseEvent *event)
{
    storeSettings();
    QDialog::closeEvent(event);
}

} // namespace statistics
