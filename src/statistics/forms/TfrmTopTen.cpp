/*
 * Ranks machines by one of five criteria and shows the result as a table beside a bar or pie
 * chart. Figures are read from the database by tally into m_machines; RadioGroup1Click turns them
 * into m_ranked and m_pieRows, and showRanked draws those, so changing the criterion needs no new
 * tally. A second path, ParetoTypOprav, reads a month by repair type and swaps both table and
 * chart. The shared report view supplies the filter for both paths. Showing the window queues
 * opening, and closing puts back the maintenance register's filter.
 */
#include "statistics/forms/TfrmTopTen.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmzak/JobScreens.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/history/MaintenanceRight.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/TableColumnLayout.h"
#include "statistics/overview/SourceCondition.h"
#include "statistics/topten/TopTenDrillDown.h"
#include "ui/forms/EscapeWatch.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QGroupBox>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using topten::Criterion;
using topten::MachineFigures;

// Serves as the object name and as the key of the stored settings, so a changed text would lose
// what users have saved.
const QString formName = u"frmTopTen"_s;
const QString listKey = u"rTopTen"_s;
const QString dateFormat = u"dd.MM.yyyy"_s;

// Two decimals with the separators of the default locale, for display; exports of the ranking use
// the numbers themselves through fillRows.
QString figureText(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// The caller passes the item on to setItem, which makes the table its owner. Clearing the edit
// flag keeps the tables read-only.
QTableWidgetItem *cell(const QString &text, bool number = true)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// The order matters: buildRight creates m_filter, which setList below needs, and buildCharts
// creates the grids and charts that the controls' handlers draw into.
TfrmTopTen::TfrmTopTen(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_context(context)
    , m_shell(shell)
    , m_settings(context.registry, formName)
    , m_tally(context.connection)
    , m_titleFont(u"Arial"_s, 8)
    , m_labelFont(u"Arial"_s, 8)
{
    setObjectName(formName);
    setWindowTitle(tr("TopTen"));
    setMinimumSize(919, 623);
    // Translates filter texts and the user's rights into SQL conditions; viewCondition and
    // machineVisible both depend on it.
    m_conditions = std::make_unique<overview::SourceCondition>(
        ui::forms::dataModules(context).context(), shell.filters.user());
    auto *layout = new QHBoxLayout(this);
    auto *left = new QWidget(this);
    buildCharts(left);
    layout->addWidget(left, 1);
    layout->addWidget(buildRight());

    // The period dialog's top-ten button filters the report view.
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
        prints->frmParamTisk().registerDataset(u"DMrep.fftUdrzbyAll2"_s, &view());
    // The report view starts unfiltered; the opening decides what it holds.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &records = view();
        records.setFiltered(false);
        records.setFilterText({});
        records.setFilterOptions({});
    });
    // The first callback applies a filter, the second removes it. Both switch the filter off
    // before touching text and options, so the view is never filtered by a mixture of old and new.
    // Both end in filterTaken, which counts again.
    m_filter->setList(
        view(), nullptr,
        [this](const ui::filters::FilterResult &result) {
            core::data::runShowingErrors(&m_context.prompt, [&] {
                core::data::TableDataset &records = view();
                records.setFiltered(false);
                records.setFilterText(result.Filter);
                records.setFilterOptions(result.FilterOptions);
                records.setFiltered(true);
            });
            filterTaken(result.Filter);
            return true;
        },
        [this] {
            core::data::TableDataset &records = view();
            records.setFiltered(false);
            records.setFilterText({});
            records.setFilterOptions({});
            filterTaken({});
        });
}

// Withdraws the registration made in the constructor by putting null under the same name, because
// the print services outlive this window.
TfrmTopTen::~TfrmTopTen()
{
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
        prints->frmParamTisk().registerDataset(u"DMrep.fftUdrzbyAll2"_s, nullptr);
}

// The dataset belongs to the TDMrep module and is shared with the reports, so a filter set here is
// seen there too.
core::data::TableDataset &TfrmTopTen::view() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDMrep>().fftUdrzbyAll2;
}

// Builds two stacks, one of tables and one of charts. The pages have to be switched together,
// which showRanked and showPareto do.
void TfrmTopTen::buildCharts(QWidget *left)
{
    auto *column = new QVBoxLayout(left);
    m_grids = new QStackedWidget(left);
    // The twelve columns have one fixed order, repeated in the headers, in the field names given
    // to restore and in the texts of showRanked. Columns 3 to 7 also follow the order of the
    // criteria, which the highlighting relies on.
    m_grid = new QTableWidget(0, 12, m_grids);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setToolTip(tr("Dvojklik - odskok na kartu stroje"));
    m_grid->setHorizontalHeaderLabels(
        {tr("Poř."), tr("Evid.č."), tr("Název"), tr("Počet oprav"), tr("Počet prev.údržeb"),
         tr("Suma Náklady"), tr("Suma Trvání"), tr("Suma Prostoje"), tr("Suma Trvání [min]"),
         tr("Suma Prostoje [min]"), tr("Bod odstávky"), tr("Nákl.středisko")});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { DBGrid1DblClick(row); });
    m_paretoGrid = new QTableWidget(0, 0, m_grids);
    m_paretoGrid->setObjectName(u"DBGrid2"_s);
    m_paretoGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Moving to another row redraws the chart for that machine. showPareto blocks this signal
    // while it rebuilds the table.
    connect(m_paretoGrid, &QTableWidget::currentCellChanged, this,
            [this](int row) { drawPareto(row); });
    m_grids->addWidget(m_grid);
    m_grids->addWidget(m_paretoGrid);
    const ui::grid::GridContext layouts = ui::forms::gridContext(m_context);
    const ui::grid::GridLayoutFolder folder(layouts.baseFolder, layouts.language, layouts.login);
    m_gridLayout = std::make_unique<TableColumnLayout>(*m_grid, u"TfrmTopTen"_s, folder);
    m_gridLayout->restore({u"Por"_s, u"EvidCislo"_s, u"Nazev"_s, u"PocOprav"_s, u"PocUdrzeb"_s,
                           u"SumNaklady"_s, u"SumTrvani"_s, u"SumProstoj"_s, u"SumTrvaniMin"_s,
                           u"SumProstojMin"_s, u"BodOdstavky"_s, u"NaklStredisko"_s});
    // Nothing is restored yet, since the columns of this table depend on the repair types found;
    // showPareto restores the layout once it knows them.
    m_paretoLayout = std::make_unique<TableColumnLayout>(*m_paretoGrid, u"TfrmTopTen"_s, folder);
    column->addWidget(m_grids, 1);

    m_charts = new QStackedWidget(left);
    m_bars = new MtbfChartView(m_charts);
    m_bars->setObjectName(u"DBChart1"_s);
    m_pie = new MtbfChartView(m_charts);
    m_pie->setObjectName(u"DBChart2"_s);
    m_paretoChart = new MtbfChartView(m_charts);
    m_paretoChart->setObjectName(u"DBChart3"_s);
    for (MtbfChartView *chart : {m_bars, m_pie, m_paretoChart}) {
        chart->setMinimumHeight(260);
        m_charts->addWidget(chart);
        chart->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    // Clicks are followed on the bar chart alone; pie slices and pareto bars lead nowhere.
    connect(m_bars, &MtbfChartView::pointClicked, this, &TfrmTopTen::DBChart1ClickSeries);
    column->addWidget(m_charts, 1);

    auto *menu = new QMenu(this);
    menu->setObjectName(u"pmFontSize"_s);
    // The reference points at the member itself, so the assignment below changes the window's
    // font. A chooser set in chooseFont stands in for the dialog, and a cancelled choice leaves
    // both font and settings as they are. Unlike the check boxes, fonts are stored at once.
    const auto pick = [this](bool title) {
        QFont &font = title ? m_titleFont : m_labelFont;
        const std::optional<QFont> chosen = chooseFont ? chooseFont(font) : [&] {
            bool ok = false;
            const QFont picked = QFontDialog::getFont(&ok, font, this);
            return ok ? std::optional<QFont>(picked) : std::nullopt;
        }();
        if (!chosen)
            return;
        font = *chosen;
        applyFonts();
        if (title)
            m_settings.setTitleFont(font);
        else
            m_settings.setLabelFont(font);
    };
    menu->addAction(tr("Title Font"), this, [pick] { pick(true); });
    menu->addAction(tr("Label Font"), this, [pick] { pick(false); });
    menu->addSeparator();
    m_targetUp = menu->addAction(tr("Target line (OK Up)"));
    m_targetDown = menu->addAction(tr("Target line (OK Down)"));
    for (QAction *item : {m_targetUp, m_targetDown})
        item->setCheckable(true);
    // The signal triggered comes from the user's choice and not from setChecked, so
    // RadioGroup1Click and targetLine can clear the ticks without starting another target line.
    connect(m_targetUp, &QAction::triggered, this,
            [this](bool on) { targetLine(charts::TargetKind::Up, on); });
    connect(m_targetDown, &QAction::triggered, this,
            [this](bool on) { targetLine(charts::TargetKind::Down, on); });
    for (MtbfChartView *chart : {m_bars, m_pie, m_paretoChart})
        connect(chart, &QWidget::customContextMenuRequested, this,
                [this, menu, chart](const QPoint &at) {
                    // The target line is drawn on the bar chart alone, so its two items disappear
                    // from the menu of the other charts. RadioGroup1Click decides which one is
                    // visible for the bars.
                    const bool bars = m_charts->currentWidget() == m_bars;
                    if (!bars) {
                        m_targetUp->setVisible(false);
                        m_targetDown->setVisible(false);
                    }
                    menu->popup(chart->mapToGlobal(at));
                });
}

QWidget *TfrmTopTen::buildRight()
{
    auto *right = new QWidget(this);
    auto *column = new QVBoxLayout(right);
    auto *recount = new QGroupBox(tr("Přepočet"), right);
    auto *recountRow = new QHBoxLayout(recount);
    ui::forms::FilterLook look;
    look.stored = u"LMDButton44"_s;
    m_filter = new ui::forms::FilterButtons(m_context, recount, look);
    recountRow->addLayout(m_filter->row());
    column->addWidget(recount);

    auto *criteria = new QGroupBox(tr("TopTen podle"), right);
    criteria->setObjectName(u"RadioGroup1"_s);
    auto *criteriaColumn = new QVBoxLayout(criteria);
    // The button ids 0 to 4 are cast straight to Criterion by criterion(), so the captions must
    // stay in the order of that enumeration.
    m_criterion = new QButtonGroup(criteria);
    const QString captions[] = {tr("Poruchovost"), tr("Počet prev.údržeb"), tr("Nákladovost"),
                                tr("Doba trvání"), tr("Doba prostoje")};
    for (int i = 0; i < 5; ++i) {
        auto *button = new QRadioButton(captions[i], criteria);
        button->setObjectName(u"Criterion"_s + QString::number(i));
        m_criterion->addButton(button, i);
        criteriaColumn->addWidget(button);
        if (i == 0) {
            auto *pareto = new QHBoxLayout;
            m_repairTypeBox = new QComboBox(criteria);
            m_repairTypeBox->setObjectName(u"cbTypOpravy"_s);
            // Index 0 stands for the plain ranking and index 1 for the pareto by repair type;
            // ParetoTypOprav and outputChart test these indexes, not the texts.
            m_repairTypeBox->addItems({QString(), u"TypOpr2"_s});
            m_year = new QComboBox(criteria);
            m_year->setObjectName(u"cbRok"_s);
            m_year->setEditable(true);
            for (int year = 2006; year <= 2030; ++year)
                m_year->addItem(QString::number(year));
            m_month = new QComboBox(criteria);
            m_month->setObjectName(u"cbMesic"_s);
            m_month->setEditable(true);
            for (int month = 1; month <= 12; ++month)
                m_month->addItem(QString::number(month));
            const QDate today = m_context.clock.now().date();
            m_year->setCurrentText(QString::number(today.year()));
            m_month->setCurrentText(QString::number(today.month()));
            m_paretoOk = new QPushButton(tr("OK"), criteria);
            m_paretoOk->setObjectName(u"LMDButton8"_s);
            for (QWidget *control :
                 std::initializer_list<QWidget *>{m_repairTypeBox, m_year, m_month, m_paretoOk})
                pareto->addWidget(control);
            criteriaColumn->addLayout(pareto);
        } else if (i == 3) {
            m_durationMinutes = new QCheckBox(tr("minuty"), criteria);
            m_durationMinutes->setObjectName(u"cbTrvaniMin"_s);
            m_plusDowntime = new QCheckBox(criteria);
            m_plusDowntime->setObjectName(u"cbPlusProstoj"_s);
            // This caption is reused as the name of the second bar set and as part of the chart
            // title.
            m_plusDowntime->setText(u"+ "_s + captions[4]);
            criteriaColumn->addWidget(m_durationMinutes);
            criteriaColumn->addWidget(m_plusDowntime);
        } else if (i == 4) {
            m_downtimeMinutes = new QCheckBox(tr("minuty"), criteria);
            m_downtimeMinutes->setObjectName(u"cbProstojMin"_s);
            criteriaColumn->addWidget(m_downtimeMinutes);
        }
    }
    m_criterion->button(0)->setChecked(true);
    // The signal idClicked follows a user's click and not setChecked. Code that selects a button
    // itself, such as opening, therefore has to call RadioGroup1Click afterwards.
    connect(m_criterion, &QButtonGroup::idClicked, this, &TfrmTopTen::RadioGroup1Click);
    // Going back to the empty entry shows the ranking at once, from rows already in memory.
    // Choosing the repair type waits for the OK button, because the month belongs to it and the
    // figures must be read.
    connect(m_repairTypeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index == 0)
            showRanked();
    });
    connect(m_paretoOk, &QPushButton::clicked, this, &TfrmTopTen::ParetoTypOprav);
    // A change matters only while its criterion is the chosen one; otherwise the tick is simply
    // read when the user gets there.
    for (QCheckBox *option : {m_durationMinutes, m_plusDowntime})
        connect(option, &QCheckBox::clicked, this, [this] {
            if (criterion() == Criterion::Duration)
                RadioGroup1Click();
        });
    connect(m_downtimeMinutes, &QCheckBox::clicked, this, [this] {
        if (criterion() == Criterion::Downtime)
            RadioGroup1Click();
    });
    criteria->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *criteriaMenu = new QMenu(criteria);
    m_runAtOpening = criteriaMenu->addAction(tr("Přepočet při spuštění"));
    m_runAtOpening->setCheckable(true);
    // Default for a first run; showEvent replaces it with the stored choice before opening reads
    // it.
    m_runAtOpening->setChecked(true);
    m_nameLabels = criteriaMenu->addAction(tr("Název místo Evid.č."));
    m_nameLabels->setCheckable(true);
    connect(m_nameLabels, &QAction::triggered, this, [this] { RadioGroup1Click(); });
    connect(criteria, &QWidget::customContextMenuRequested, this,
            [criteria, criteriaMenu](const QPoint &at) {
                criteriaMenu->popup(criteria->mapToGlobal(at));
            });
    column->addWidget(criteria);

    m_perType = new QCheckBox(tr("sum za Typ3"), right);
    m_perType->setObjectName(u"cbSumTyp3"_s);
    column->addWidget(m_perType);
    auto *chartType = new QGroupBox(tr("Typ grafu"), right);
    chartType->setObjectName(u"RadioGroup2"_s);
    auto *typeColumn = new QVBoxLayout(chartType);
    m_chartType = new QButtonGroup(chartType);
    const QString types[] = {tr("Sloupcový"), tr("Výsečový v %")};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(types[i], chartType);
        m_chartType->addButton(button, i);
        typeColumn->addWidget(button);
    }
    m_chartType->button(0)->setChecked(true);
    connect(m_chartType, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    // Sums per type are shown as bars only: the chart type box is hidden and set back to bars, or
    // a pie chosen earlier would remain with no visible way to leave it.
    connect(m_perType, &QCheckBox::clicked, this, [this, chartType](bool on) {
        chartType->setVisible(!on);
        if (on)
            m_chartType->button(0)->setChecked(true);
        core::services::WaitCursor wait;
        RadioGroup1Click();
    });
    column->addWidget(chartType);
    column->addStretch();
    // Ties each button's object name to its caption and action, so another output needs just one
    // more entry.
    const struct
    {
        const char *name;
        QString caption;
        std::function<void()> action;
    } outputs[] = {
        {"LMDButton1", tr("seznam"), [this] { printList(); }},
        {"LMDButton4", tr("graf"), [this] { printChart(); }},
        {"LMDButton5", tr("export"), [this] { exportTable(); }},
        {"LMDButton29", tr("uložit"), [this] { saveChart(); }},
    };
    for (const auto &output : outputs) {
        auto *button = new QPushButton(output.caption, right);
        button->setObjectName(QString::fromLatin1(output.name));
        connect(button, &QPushButton::clicked, this, output.action);
        column->addWidget(button);
    }
    return right;
}

Criterion TfrmTopTen::criterion() const
{
    // checkedId gives -1 when no button is checked; the lower bound turns that into the first
    // criterion instead of an invalid value.
    return Criterion(std::max(0, m_criterion->checkedId()));
}

topten::Ranking TfrmTopTen::ranking() const
{
    const Criterion chosen = criterion();
    // Each minutes box counts for its own criterion. With duration chosen, a tick at downtime
    // minutes has no effect, and counts and costs never use minutes.
    const bool minutes = (chosen == Criterion::Duration && m_durationMinutes->isChecked())
        || (chosen == Criterion::Downtime && m_downtimeMinutes->isChecked());
    return {chosen, minutes};
}

// Joins the view's filter, when it is on and not blank, with the user's rights to maintenance
// records. The rights are added in both cases, so an unfiltered view still counts just what the
// user may see. Both the ranking and the pareto read through this condition.
core::filter::SqlCondition TfrmTopTen::viewCondition() const
{
    core::data::TableDataset &records = view();
    core::filter::SqlCondition filter;
    if (records.isFiltered() && !records.filterText().trimmed().isEmpty())
        filter = m_conditions->textOf(overview::Source::Maintenance, records.filterText());
    return overview::allOf({filter, m_conditions->rightsOf(overview::Source::Maintenance)});
}

// A chosen period wins over the filter, so the second line of a title shows one of them and never
// both. It is empty when neither applies.
QString TfrmTopTen::periodLine() const
{
    const reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (const auto period = prints ? prints->chosenPeriod() : std::nullopt)
        return tr("od : ") + period->first.toString(dateFormat) + tr(" do : ")
            + period->second.toString(dateFormat);
    if (view().isFiltered() && !view().filterText().trimmed().isEmpty())
        return tr("Filtr : ") + m_filterDescription;
    return {};
}

// Returns whether the caller may go on, not whether the read succeeded. After an error, already
// shown, m_machines keeps its former figures and the result is true unless Escape was pressed.
bool TfrmTopTen::tally(bool escapeCloses)
{
    core::services::WaitCursor wait;
    ui::forms::EscapeWatch escape;
    std::optional<std::vector<MachineFigures>> rows;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The callback asks for the next step with true. Escape is polled only when escapeCloses
        // is set, which is the case for the count at opening.
        rows = m_tally.read(viewCondition(), [&](int) { return !escapeCloses || !escape.poll(); });
    });
    if (!rows)
        return !escape.pressed();
    // Replaced in one go after a complete read, so an interrupted one leaves no partial figures
    // behind.
    m_machines = std::move(*rows);
    return true;
}

// Runs from the event loop after each showing. It settles the filter and the period first, because
// the tally reads through them, and ranks and draws last.
void TfrmTopTen::opening()
{
    // Closed again before the opening came round: nothing to open.
    if (!isVisible())
        return;
    // With the recount switched off, the rows of the previous showing reappear; at the first
    // showing the list is empty.
    if (!m_runAtOpening->isChecked()) {
        m_filter->setLit(false);
        showRanked();
        return;
    }
    m_criterion->button(0)->setChecked(true);
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    core::modules::tdmzak::MaintenanceFilterView *register_ =
        ui::forms::dataModules(m_context).get<core::modules::TDMzak>().maintenanceFilter();
    const auto registerFilter = register_
        ? register_->maintenanceUserFilter()
        : core::modules::tdmzak::MaintenanceFilterView::UserFilter{};
    // Both belong to one showing and tell closeEvent what to put back, so they start afresh here.
    m_rememberedRegisterFilter.reset();
    m_drilledDown = false;
    core::data::TableDataset &records = view();
    // A filter lit in the maintenance register is taken over into the report view and remembered.
    // Yes to the question adds a period through the dialog; no clears a period left from earlier,
    // which would otherwise appear in the title.
    if (registerFilter.lit && !registerFilter.text.trimmed().isEmpty()) {
        m_rememberedRegisterFilter = registerFilter.text;
        m_filter->setLit(true);
        m_filterDescription = registerFilter.text;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            records.setFiltered(false);
            records.setFilterText(registerFilter.text);
            records.setFiltered(true);
        });
        const bool withPeriod = m_context.prompt.confirm(
            tr("Je aplikován tento filtr: ") + registerFilter.text + u"\n\r"_s
            + tr("Připojit k filtru ještě podmínku od - do ?"));
        if (!withPeriod && prints)
            prints->frmParamTisk().clearPeriod();
        else if (prints)
            prints->choosePeriod(u"btnTopTen"_s);
    } else if (prints) {
        prints->choosePeriod(u"btnTopTen"_s);
        // The filter button is lit for a chosen period. Without one it goes dark only if the view
        // holds no filter text, so an existing filter stays visible to the user.
        if (prints->chosenPeriod())
            m_filter->setLit(true);
        else if (records.filterText().trimmed().isEmpty())
            m_filter->setLit(false);
    }
    // Escape closes the window, but from a timer, so that this method has returned before
    // closeEvent runs. The flag tells closeEvent to leave the register's filter alone, which this
    // showing has not changed.
    if (!tally(true)) {
        m_aborted = true;
        QTimer::singleShot(1, this, [this] { close(); });
        return;
    }
    // The stored fonts were loaded in showEvent; here they reach the charts, before the first
    // drawing.
    applyFonts();
    if (m_perType->isChecked())
        m_chartType->button(0)->setChecked(true);
    RadioGroup1Click();
}

void TfrmTopTen::PrepocetTopTen()
{
    if (tally(false))
        RadioGroup1Click();
}

// The period is cleared before the recount, since periodLine prefers a period and the new titles
// would otherwise not mention the filter just taken.
void TfrmTopTen::filterTaken(const QString &description)
{
    m_filterDescription = description;
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
        prints->frmParamTisk().clearPeriod();
    PrepocetTopTen();
}

// Criteria measured in time carry their unit, the others do not. With duration, downtime added and
// minutes ticked, the bar title reads "TopTen DOBA TRVÁNÍ + Doba prostoje [min]"; the pie leaves
// the downtime out because it draws a single figure per machine.
QString TfrmTopTen::criterionTitle(bool pie) const
{
    const topten::Ranking rank = ranking();
    const QString unit = rank.minutes ? u" [min]"_s : u" ["_s + tr("hod") + u']';
    switch (rank.criterion) {
    case Criterion::Repairs:
        return pie ? tr("TopTen PORUCHOVOST/počet oprav v %/")
                   : tr("TopTen PORUCHOVOST/počet oprav/");
    case Criterion::Others:
        return pie ? tr("TopTen POČET PREV.ÚDRŽEB v %") : tr("TopTen POČET PREV.ÚDRŽEB");
    case Criterion::Costs: return pie ? tr("TopTen NÁKLADOVOST v %") : tr("TopTen NÁKLADOVOST");
    case Criterion::Duration:
        if (!pie && m_plusDowntime->isChecked())
            return tr("TopTen DOBA TRVÁNÍ") + u' ' + m_plusDowntime->text() + unit;
        return (pie ? tr("TopTen DOBA TRVÁNÍ v %") : tr("TopTen DOBA TRVÁNÍ")) + unit;
    case Criterion::Downtime:
        return (pie ? tr("TopTen DOBA PROSTOJE v %") : tr("TopTen DOBA PROSTOJE")) + unit;
    }
    return {};
}

// Also heads the printed list, so paper and chart name the same criterion and period.
QString TfrmTopTen::barTitle() const
{
    const QString line = periodLine();
    return criterionTitle(false) + (line.isEmpty() ? QString() : u"\n"_s + line);
}

// The common step after a change of criterion, unit, labels, grouping or figures. It works from
// m_machines and ends in showRanked, so m_ranked, m_pieRows and the screen change together.
void TfrmTopTen::RadioGroup1Click()
{
    // A target value set for one criterion means nothing for the next, so the line is dropped.
    // m_targetValue survives as the suggestion for the next prompt.
    m_target = {};
    m_targetUp->setChecked(false);
    m_targetDown->setChecked(false);
    // The count of preventive maintenance is judged good above the line, the other four criteria
    // below it, so one menu item is offered at a time.
    const bool up = criterion() == Criterion::Others;
    m_targetUp->setVisible(up);
    m_targetDown->setVisible(!up);
    const topten::Ranking rank = ranking();
    m_ranked = topten::TopTenTally::ranked(m_machines, rank);
    if (m_perType->isChecked()) {
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { m_ranked = m_tally.perType(m_ranked, rank); });
    }
    // Built after the grouping per type, so that the pie shows the same rows as the table.
    m_pieRows = topten::TopTenTally::pieList(m_ranked);
    // The pareto belongs to the repairs criterion, so it stays on screen while that one is chosen;
    // another criterion brings the ranking back.
    if (criterion() != Criterion::Repairs || !paretoShown())
        showRanked();
}

// The visible page is itself the state; there is no separate flag that could disagree with it.
bool TfrmTopTen::paretoShown() const
{
    return m_grids->currentWidget() == m_paretoGrid;
}

// Draws m_ranked and m_pieRows as they are and computes no ranking, so it can be called again just
// for a new target line or for leaving the pareto.
void TfrmTopTen::showRanked()
{
    const topten::Ranking rank = ranking();
    const bool perType = m_perType->isChecked();
    m_grids->setCurrentWidget(m_grid);
    m_grid->horizontalHeaderItem(1)->setText(perType ? tr("Typ3") : tr("Evid.č."));
    m_grid->setRowCount(int(m_ranked.size()));
    // Repairs to downtime in columns 3 to 7; the minutes two columns further.
    const int criterionColumn = 3 + int(rank.criterion) + (rank.minutes ? 2 : 0);
    for (int i = 0; i < int(m_ranked.size()); ++i) {
        const MachineFigures &r = m_ranked[std::size_t(i)];
        // Same order as the column headers set in buildCharts; the loop below pairs them by
        // position.
        const QString texts[] = {r.rank,
                                 r.key,
                                 r.name,
                                 QString::number(r.repairs),
                                 QString::number(r.others),
                                 figureText(r.costs),
                                 figureText(r.duration),
                                 figureText(r.downtime),
                                 QString::number(r.durationMinutes),
                                 QString::number(r.downtimeMinutes),
                                 r.shutdownPoint,
                                 r.costCentre};
        for (int column = 0; column < 12; ++column) {
            QTableWidgetItem *item = cell(texts[column], column >= 3 && column <= 9);
            // Marks the column the ranking is based on. Duration has the value 3 and lights column
            // 6, or column 8 in minutes; downtime has 4 and lights 7 or 9. The other figure
            // columns get the button colour.
            if (column >= 3 && column <= 9)
                item->setBackground(column == criterionColumn ? QColor(Qt::yellow)
                                                              : palette().button().color());
            m_grid->setItem(i, column, item);
        }
    }
    const bool pie = m_chartType->checkedId() == 1;
    const QString line = periodLine();
    const auto labelOf = [this](const MachineFigures &r) {
        return m_nameLabels->isChecked() ? r.name : r.key;
    };
    // The pie has its own row list and knows neither a target line nor a second set of bars, hence
    // the early return.
    if (pie) {
        std::vector<mtbf::PieSlice> slices;
        for (const MachineFigures &r : m_pieRows)
            slices.push_back({labelOf(r), topten::TopTenTally::figureOf(r, rank), {}});
        m_pie->setPie(slices, criterionTitle(true) + (line.isEmpty() ? QString() : u"\n"_s + line));
        m_charts->setCurrentWidget(m_pie);
        return;
    }
    mtbf::ChartPicture picture;
    picture.title = barTitle();
    picture.legend = false;
    picture.target = m_target;
    for (const MachineFigures &r : m_ranked) {
        const double value = topten::TopTenTally::figureOf(r, rank);
        // The rank text ends in a dot, so a label reads "1. (key)", or "1. (name)" when names are
        // switched on.
        picture.labels << r.rank + u" ("_s + labelOf(r) + u')';
        picture.bars.push_back(value);
        picture.marks << mtbf::MtbfCharts::markOf(value);
    }
    // A second bar beside each duration, in the same unit as the first, so both can be read on one
    // axis. The order of the rows stays that of the duration alone.
    if (rank.criterion == Criterion::Duration && m_plusDowntime->isChecked()) {
        charts::ChartBarSet downtime{m_plusDowntime->text(), {}, QColor(255, 165, 0)};
        for (const MachineFigures &r : m_ranked)
            downtime.values.push_back(rank.minutes ? double(r.downtimeMinutes) : r.downtime);
        picture.barSets.push_back(std::move(downtime));
    }
    m_bars->setPicture(picture);
    m_charts->setCurrentWidget(m_bars);
}

// Reads and shows the pareto for the typed month. Entry 0 of the box means no pareto and leads
// back to the ranking without a read.
void TfrmTopTen::ParetoTypOprav()
{
    if (m_repairTypeBox->currentIndex() == 0) {
        showRanked();
        return;
    }
    // Both boxes can be edited, so the typed text may be no valid month; it is refused before a
    // question is asked or a record read.
    const std::optional<topten::ParetoMonth> month =
        topten::ParetoMonth::of(m_year->currentText(), m_month->currentText());
    if (!month) {
        m_context.prompt.warning(topten::ParetoMonth::refusal());
        return;
    }
    // Without a filter on the view the month always applies. With one, the user decides whether
    // the month is added to it.
    bool withMonth = true;
    const core::data::TableDataset &records = view();
    if (records.isFiltered() && !records.filterText().trimmed().isEmpty())
        withMonth = m_context.prompt.confirm(
            tr("V souboru UDRZBY Je aplikován tento filtr: ") + records.filterText() + u"\n\r"_s
            + tr("Připojit k tomuto filtru ještě podmínku Rok - Měsíc ?"));
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_pareto = topten::ParetoRepairTypes(m_context.connection)
                       .read(viewCondition(), *month, withMonth);
        // Inside the guarded block, so after a failed read the table and chart keep what they
        // showed before.
        showPareto();
    });
}

// Rebuilds the table, whose number of columns depends on the data: eleven fixed ones, then three
// for each repair type after the first bucket. With three buckets that makes 11 + 2 * 3 = 17
// columns.
void TfrmTopTen::showPareto()
{
    QStringList titles{tr("Evid.č."),
                       tr("Název"),
                       u"Sum"_s,
                       u"SumSrov"_s,
                       u"VyrobniCas"_s,
                       u"SumSrov/VyrobniCas[%]"_s,
                       u"Typ2_Empty"_s,
                       u"Poradi_Typ2_Empty"_s,
                       u"Proc_Typ2_Empty"_s,
                       tr("Bod odstávky"),
                       tr("Nákl.středisko")};
    // The headers come from the buckets of the first row, so all rows have to carry the same
    // buckets in the same order. Bucket 0 is the empty type and already has its place among the
    // fixed columns, so the loop starts at 1.
    const std::vector<topten::TypeBucket> columns =
        m_pareto.empty() ? std::vector<topten::TypeBucket>{} : m_pareto.front().buckets;
    for (std::size_t i = 1; i < columns.size(); ++i)
        titles << u"Typ2_"_s + columns[i].code << u"Poradi_Typ2_"_s + columns[i].code
               << u"Proc_Typ2_"_s + columns[i].code;
    // The layout is kept by field; the translated titles name four of them.
    QStringList fields = titles;
    fields[0] = u"EvidCislo"_s;
    fields[1] = u"Nazev"_s;
    fields[9] = u"BodOdstavky"_s;
    fields[10] = u"NaklStredisko"_s;
    // The user's changes to the month shown so far go with the next month.
    m_paretoLayout->save();
    // Clearing and filling would otherwise report changes of the current cell and draw the chart
    // from a half-built table.
    m_paretoGrid->blockSignals(true);
    m_paretoGrid->clear();
    m_paretoGrid->setColumnCount(int(titles.size()));
    m_paretoGrid->setHorizontalHeaderLabels(titles);
    // Comes after the column count is set, because the layout is matched to columns that must
    // already exist.
    m_paretoLayout->restore(fields);
    m_paretoGrid->setRowCount(int(m_pareto.size()));
    const auto percentText = [](const std::optional<double> &value) {
        // A missing percentage stays blank, which keeps it apart from a real 0.00 %.
        return value ? figureText(*value) + u" %"_s : QString();
    };
    for (int i = 0; i < int(m_pareto.size()); ++i) {
        const topten::ParetoRow &row = m_pareto[std::size_t(i)];
        QStringList texts{row.machine,
                          row.name,
                          figureText(row.sum),
                          figureText(row.comparative),
                          figureText(row.production),
                          percentText(row.comparativeShare)};
        for (std::size_t b = 0; b < row.buckets.size(); ++b) {
            const topten::TypeBucket &bucket = row.buckets[b];
            const QStringList values{figureText(bucket.hours), QString::number(bucket.rank),
                                     percentText(bucket.percent)};
            // The first bucket fills columns 6 to 8 and is followed by shutdown point and cost
            // centre in 9 and 10, just as the headers have it. Later buckets append their three
            // values behind them.
            if (b == 0)
                texts << values << row.shutdownPoint << row.costCentre;
            else
                texts << values;
        }
        for (int column = 0; column < int(texts.size()); ++column)
            m_paretoGrid->setItem(i, column, cell(texts[column], column >= 2));
    }
    m_paretoGrid->blockSignals(false);
    m_grids->setCurrentWidget(m_paretoGrid);
    m_charts->setCurrentWidget(m_paretoChart);
    if (!m_pareto.empty())
        m_paretoGrid->setCurrentCell(0, 0);
    // Drawn explicitly because an empty result sends no cell change; -1 then replaces the previous
    // chart with a blank one.
    drawPareto(m_pareto.empty() ? -1 : 0);
}

// Draws one machine of m_pareto. A row outside the list, such as the -1 for no current cell, gives
// an empty chart, so callers need no check of their own.
void TfrmTopTen::drawPareto(int row)
{
    mtbf::ChartPicture picture;
    picture.legend = true;
    if (row < 0 || row >= int(m_pareto.size())) {
        m_paretoChart->setPicture(picture);
        return;
    }
    const topten::ParetoRow &shown = m_pareto[std::size_t(row)];
    const auto month = topten::ParetoMonth::of(m_year->currentText(), m_month->currentText());
    picture.title = month ? topten::ParetoRepairTypes::title(*month, shown.sum) : QString();
    // With no hours in total there is nothing to compare, so the title appears without bars.
    if (shown.sum == 0) {
        m_paretoChart->setPicture(picture);
        return;
    }
    picture.labels << shown.machine + u" ("_s + shown.name + u')';
    // Each figure is a bar set of its own with a single value under the one label, which gives it
    // its own colour and legend entry.
    picture.barSets.push_back({u"SumSrov"_s, {shown.comparative}, QColor(0, 128, 0)});
    picture.barSets.push_back({u"Sum"_s, {shown.sum}, QColor(0, 255, 0)});
    // The types follow in the order ranked() gives them. A type without a code appears as
    // Typ2_Empty, matching the table header, and one without a colour is grey.
    for (const topten::TypeBucket &bucket : shown.ranked())
        picture.barSets.push_back({u"Typ2_"_s + (bucket.code.isEmpty() ? u"Empty"_s : bucket.code),
                                   {bucket.hours},
                                   bucket.colour.value_or(QColor(128, 128, 128))});
    m_paretoChart->setPicture(picture);
}

// Counts the matching machines within the user's rights. For a type, one visible machine is
// enough. The key is passed as a bound value, and machine numbers are compared without regard to
// case.
bool TfrmTopTen::machineVisible(const QString &key, bool perType) const
{
    const core::filter::SqlCondition rights = m_conditions->rightsOf(overview::Source::Machines);
    const core::filter::SqlCondition own{perType ? u"Typ3 = ?"_s : u"LOWER(EvidCislo) = LOWER(?)"_s,
                                         {key}};
    const core::filter::SqlCondition where = overview::allOf({own, rights});
    return m_context.connection
               .scalar(u"SELECT COUNT(*) FROM Stroje WHERE "_s + where.sql, where.values)
               .toLongLong()
        > 0;
}

void TfrmTopTen::DBChart1ClickSeries(int bar)
{
    // Bars count from 0 and ranks are texts from "1.", so bar 2 looks for "3.". A bar with no such
    // rank opens nothing.
    const QString rank = QString::number(bar + 1) + u'.';
    const auto row = std::find_if(m_ranked.begin(), m_ranked.end(),
                                  [&rank](const MachineFigures &r) { return r.rank == rank; });
    if (row == m_ranked.end() || !machines::history::mayOpenMaintenance(m_context))
        return;
    const bool perType = m_perType->isChecked();
    const bool administrator = m_shell.filters.user().administrator;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Administrators skip the rights query; for others the refusal comes before the register
        // is opened, so its filter stays untouched.
        if (!administrator && !machineVisible(row->key, perType)) {
            m_context.prompt.message(
                u'[' + row->key + u"] "_s
                    + QCoreApplication::translate("TdtmLogin", "Nemáte právo!"),
                core::Prompt::Icon::None);
            return;
        }
        // The register's screen is opened first; if that fails, no filter is set.
        if (!m_shell.screens.open(u"TfrmUdrzby"_s))
            return;
        auto *register_ =
            ui::forms::dataModules(m_context).get<core::modules::TDMzak>().maintenanceFilter();
        if (!register_)
            return;
        // The drill-down carries the view's filter along, so the register can show the records
        // behind the bar rather than all those of the machine.
        const QString viewFilter = view().isFiltered() ? view().filterText() : QString();
        register_->setMaintenanceUserFilter(
            topten::TopTenDrillDown::filterOf(viewFilter, criterion(), row->key, perType));
        // Makes closeEvent replace the drill-down filter, even when the register had none before.
        m_drilledDown = true;
    });
}

void TfrmTopTen::DBGrid1DblClick(int row)
{
    // A double click needs a valid row and an enabled machine register item in the menu.
    if (row < 0 || row >= int(m_ranked.size()) || !m_shell.itemEnabled(u"mniStroje"_s))
        return;
    const QString key = m_ranked[std::size_t(row)].key;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_shell.filters.user().administrator && !machineVisible(key, false)) {
            m_context.prompt.message(
                u'[' + key + u"] "_s + QCoreApplication::translate("TdtmLogin", "Nemáte právo!"),
                core::Prompt::Icon::None);
            return;
        }
        // Opens the machine register at this key, directly on the detail tab.
        m_shell.screens.jump(machines::machineRegisterName,
                             {.key = key, .tab = machines::MachineTabs::Detail});
    });
}

// Handles the ticking and unticking of either item. The two exclude each other by hand, as they
// share no action group.
void TfrmTopTen::targetLine(charts::TargetKind kind, bool checked)
{
    QAction *other = kind == charts::TargetKind::Up ? m_targetDown : m_targetUp;
    other->setChecked(false);
    if (!checked) {
        m_target = {};
        showRanked();
        return;
    }
    // Cancelling the prompt counts as accepting the suggested value, so the item ticked by the
    // user still leads to an evaluated target.
    const QString initial = charts::TargetLine::promptOf(m_targetValue);
    const QString answer = m_context.prompt.input({}, tr("Y value"), initial).value_or(initial);
    m_target = charts::TargetLine::of(kind, answer);
    // An answer that yields no target also resets the suggestion to 0 for the next time.
    m_targetValue = m_target.kind == charts::TargetKind::None ? 0 : m_target.y;
    showRanked();
}

void TfrmTopTen::applyFonts()
{
    for (MtbfChartView *chart : {m_bars, m_pie, m_paretoChart}) {
        chart->setTitleFont(m_titleFont);
        chart->setLabelFont(m_labelFont);
    }
}

// The one place that decides which chart is meant; print, picture and export all ask here, so they
// agree with each other. The pareto needs all three signs: the repairs criterion, the repair type
// entry and the visible pareto table.
MtbfChartView *TfrmTopTen::outputChart() const
{
    if (criterion() == Criterion::Repairs && m_repairTypeBox->currentIndex() == 1 && paretoShown())
        return m_paretoChart;
    return m_chartType->checkedId() == 1 ? m_pie : m_bars;
}

void TfrmTopTen::printChart()
{
    outputChart()->print();
}

bool TfrmTopTen::saveChart()
{
    return outputChart()->saveImage();
}

// Copies the ranking into a memory table for print and export. Fields have to be declared before
// open, and each append is closed by a post. Figures keep their numeric types, so formats can be
// applied later.
void TfrmTopTen::fillRows(core::data::MemDataset &rows) const
{
    using core::data::FieldType;
    rows.declareField(u"Por"_s, FieldType::String, 5);
    rows.declareField(u"EvidCislo"_s, FieldType::String, 15);
    rows.declareField(u"Nazev"_s, FieldType::String, 50);
    rows.declareField(u"PocOprav"_s, FieldType::Integer);
    rows.declareField(u"PocUdrzeb"_s, FieldType::Integer);
    for (const QString &name : {u"SumNaklady"_s, u"SumTrvani"_s, u"SumProstoj"_s})
        rows.declareField(name, FieldType::Float);
    rows.declareField(u"SumTrvaniMin"_s, FieldType::Integer);
    rows.declareField(u"SumProstojMin"_s, FieldType::Integer);
    rows.declareField(u"BodOdstavky"_s, FieldType::String, 10);
    rows.declareField(u"NaklStredisko"_s, FieldType::String, 10);
    rows.open();
    for (const MachineFigures &r : m_ranked) {
        rows.append();
        rows[u"Por"_s].setValue(r.rank);
        rows[u"EvidCislo"_s].setValue(r.key);
        rows[u"Nazev"_s].setValue(r.name);
        rows[u"PocOprav"_s].setValue(qlonglong(r.repairs));
        rows[u"PocUdrzeb"_s].setValue(qlonglong(r.others));
        rows[u"SumNaklady"_s].setValue(r.costs);
        rows[u"SumTrvani"_s].setValue(r.duration);
        rows[u"SumProstoj"_s].setValue(r.downtime);
        rows[u"SumTrvaniMin"_s].setValue(qlonglong(r.durationMinutes));
        rows[u"SumProstojMin"_s].setValue(qlonglong(r.downtimeMinutes));
        rows[u"BodOdstavky"_s].setValue(r.shutdownPoint);
        rows[u"NaklStredisko"_s].setValue(r.costCentre);
        rows.post();
    }
}

void TfrmTopTen::printList()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    // Without the print services there is no list to print, and the button does nothing.
    if (!prints)
        return;
    core::data::MemDataset rows(u"RxMemoryData2"_s);
    fillRows(rows);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto centre = Qt::AlignCenter;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Prints eight of the twelve fields; minutes, shutdown point and cost centre are left to
        // the export. The second caption follows the per type box, as on screen.
        prints->printList(
            rows, listKey, barTitle(),
            {{u"Por"_s, tr("Poř."), 10, {}},
             {u"EvidCislo"_s, m_perType->isChecked() ? tr("Typ3") : tr("Evid.č."), 22, {}},
             {u"Nazev"_s, tr("Název"), 45, {}},
             {u"PocOprav"_s, tr("Počet oprav"), 16, {}, centre},
             {u"PocUdrzeb"_s, tr("Počet prev.údržeb"), 20, {}, centre},
             {u"SumNaklady"_s, tr("Suma náklady"), 22, u"0.00"_s, right},
             {u"SumTrvani"_s, tr("Suma trvání"), 20, u"0.00"_s, right},
             {u"SumProstoj"_s, tr("Suma prostoje"), 20, u"0.00"_s, right}});
    });
}

void TfrmTopTen::exportTable()
{
    // Asks outputChart, so the table exported is the one that belongs to the chart that would be
    // printed.
    const bool pareto = outputChart() == m_paretoChart;
    QTableWidget &grid = pareto ? *m_paretoGrid : *m_grid;
    core::data::MemDataset rows(pareto ? u"RxMemoryData4"_s : u"RxMemoryData2"_s);
    if (pareto) {
        // The number of pareto columns varies, so they get neutral names F0, F1 and so on, and
        // their texts are taken as displayed. The grid goes along to exportRows.
        for (int column = 0; column < grid.columnCount(); ++column)
            rows.declareField(u"F"_s + QString::number(column), core::data::FieldType::String, 100);
        rows.open();
        for (int row = 0; row < grid.rowCount(); ++row) {
            rows.append();
            // A cell without an item is skipped and its field stays unset.
            for (int column = 0; column < grid.columnCount(); ++column)
                if (const QTableWidgetItem *item = grid.item(row, column))
                    rows.field(u"F"_s + QString::number(column)).setValue(item->text());
            rows.post();
        }
    } else {
        fillRows(rows);
    }
    exportRows(m_context, rows, grid, this);
}

void TfrmTopTen::showEvent(QShowEvent *event)
{
    // Settings are read at the first showing only; afterwards the window keeps its own state
    // between closing and showing. setChecked sends no clicked signal, so restoring the boxes
    // starts no count.
    if (!m_restored) {
        m_restored = true;
        m_perType->setChecked(m_settings.value(u"cbSumTyp3"_s, false).toBool());
        m_runAtOpening->setChecked(m_settings.value(u"Prepocetprispusteni"_s, true).toBool());
        m_nameLabels->setChecked(m_settings.value(u"NazevmistoEvidc"_s, false).toBool());
        m_durationMinutes->setChecked(m_settings.value(u"cbTrvaniMin"_s, false).toBool());
        m_downtimeMinutes->setChecked(m_settings.value(u"cbProstojMin"_s, false).toBool());
        m_plusDowntime->setChecked(m_settings.value(u"cbPlusProstoj"_s, false).toBool());
        m_titleFont = m_settings.titleFont();
        m_labelFont = m_settings.labelFont();
        // For the same reason the chart type box has to be hidden here by hand; its usual handler
        // runs on clicks.
        m_chartType->button(0)->parentWidget()->setVisible(!m_perType->isChecked());
    }
    QWidget::showEvent(event);
    // The zero timer lets the show event finish first, so the window is on screen before opening
    // asks questions or counts.
    QTimer::singleShot(0, this, &TfrmTopTen::opening);
}

// The keys must match those read in showEvent. Fonts are missing here because they are stored when
// chosen.
void TfrmTopTen::storeSettings()
{
    m_settings.setValue(u"cbSumTyp3"_s, m_perType->isChecked());
    m_settings.setValue(u"Prepocetprispusteni"_s, m_runAtOpening->isChecked());
    m_settings.setValue(u"NazevmistoEvidc"_s, m_nameLabels->isChecked());
    m_settings.setValue(u"cbTrvaniMin"_s, m_durationMinutes->isChecked());
    m_settings.setValue(u"cbProstojMin"_s, m_downtimeMinutes->isChecked());
    m_settings.setValue(u"cbPlusProstoj"_s, m_plusDowntime->isChecked());
}

// Closing hides the window as well, so column changes are saved however it leaves the screen.
void TfrmTopTen::hideEvent(QHideEvent *event)
{
    m_gridLayout->save();
    m_paretoLayout->save();
    QWidget::hideEvent(event);
}

void TfrmTopTen::closeEvent(QCloseEvent *event)
{
    storeSettings();
    QWidget::closeEvent(event);
    // After Escape at opening the register still has its own filter, so there is nothing to put
    // back. The flag is cleared for the next showing.
    if (m_aborted) {
        m_aborted = false;
        return;
    }
    auto *register_ =
        ui::forms::dataModules(m_context).get<core::modules::TDMzak>().maintenanceFilter();
    // Puts back the filter found at opening, or an empty one if a drill-down set a filter where
    // none was taken over. If neither happened, the register is left alone, so a filter set there
    // in the meantime survives.
    if (register_ && (m_rememberedRegisterFilter || m_drilledDown))
        register_->setMaintenanceUserFilter(m_rememberedRegisterFilter.value_or(QString()));
    m_rememberedRegisterFilter.reset();
    m_drilledDown = false;
}

} // namespace statistics
