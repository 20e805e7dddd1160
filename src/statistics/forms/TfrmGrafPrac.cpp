/*
 * Shows one maintenance worker's hours or number of actions by day, week or month, as bars and as
 * a grid, with the single jobs of the chosen row beside it. recompute() reads m_rows and fixes the
 * period and grouping they belong to; showDetail() reads m_detail for the current row. Grid rows
 * and these two lists are matched by index alone, so a grid must be filled in the order of its
 * list and not be sorted by itself. From there a double-click leads to the maintenance register
 * and the button prints the list. Closing stores the period for the user.
 */
#include "statistics/forms/TfrmGrafPrac.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/WorkerListLayout.h"
#include "statistics/forms/WorkloadGrid.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "machines/history/RecordCall.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/UserPeriod.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using workload::WorkerHoursRow;
using workload::WorkGrouping;

// The key under which openRecord looks up and opens the maintenance register in the shell's
// screens.
const QString maintenanceScreen = u"TfrmUdrzby"_s;
const QString dateFormat = u"dd.MM.yyyy"_s;

QString hoursText(double hours)
{
    return workloadgrid::number(hours);
}

} // namespace

// The order of the steps matters: periodKindChosen and wireInputs need the grids and radio
// buttons, and restorePeriod comes after restoreSettings so that the user's own period has the
// last word on the dates.
TfrmGrafPrac::TfrmGrafPrac(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : ChartScreen(context, u"frmGrafPrac"_s, owner)
    , m_shell(shell)
{
    setWindowTitle(tr("Statistiky pracovníka údržby "));
    ChartTab &t = addTab(tr("Pracovník"), 31, {}, false);
    setUpChart(t);
    buildInputs(t);
    buildGrids(t);
    buildListButton(t);
    periodKindChosen();

    wireInputs();
    restoreSettings();
    restorePeriod(t);
    fillWorkers();
}

void TfrmGrafPrac::setUpChart(ChartTab &t)
{
    t.readsEveryTime = true;
    t.chart->setPannable(true);
    t.perPage->hide();
    t.perPageLabel->hide();
    // Hours are good above their target: only that line is offered.
    t.targetUp->setVisible(true);
    t.targetDown->setVisible(false);
    // The worker is tested before the dates: worker() gives 0 when no row is chosen, and there
    // would be nobody to read for.
    t.check = [this]() -> QString {
        if (worker() == 0)
            return tr("Vyberte pracovníka.");
        return workload::WorkerHours::periodRefusal(tab(0).from->date(), tab(0).to->date());
    };
    // The read reports no progress, so the callback is ignored.
    t.fill = [this](const downtime::FillProgress &) {
        recompute();
        return true;
    };
    t.draw = [this]() -> charts::ChartPicture {
        charts::ChartPicture picture;
        // With no rows the picture stays empty, without title or period.
        if (m_rows.empty())
            return picture;
        const bool hours = RadioGroup2->checkedId() == 0;
        const int row = grdUIS->currentRow();
        const QString name = row >= 0 ? grdUIS->item(row, 1)->text() : QString();
        // The dates are those of the last recompute(), not the ones in the inputs, so the title
        // fits the bars even after a date was edited.
        picture.title = measureTitle() + name + u'\n' + tr("od : ") + m_from.toString(dateFormat)
            + tr(" do : ") + m_to.toString(dateFormat);
        picture.perPage = 31;
        picture.legend = false;
        // Both measures are in the row, so switching between hours and actions needs a redraw and
        // no read. A day is labelled with its date, a week or month with the label it was read
        // with.
        for (const WorkerHoursRow &r : m_rows) {
            picture.labels << (m_computedGrouping == WorkGrouping::Day ? r.day.toString(dateFormat)
                                                                       : r.label);
            const double value = hours ? r.hours : r.actions;
            picture.bars.push_back(value);
            picture.marks << (hours ? hoursText(value) : QString::number(r.actions));
            picture.barColours << (hours ? QColor(0, 255, 0) : QColor(0, 0, 255));
        }
        return picture;
    };
}

// Builds the worker list, the choice of grouping and measure, and the value filter. The order of
// the radio captions matters: the ids of RadioGroup1 are cast to WorkGrouping, and id 0 of
// RadioGroup2 stands for hours throughout this screen.
void TfrmGrafPrac::buildInputs(ChartTab &t)
{
    auto *workers = new QGroupBox(tr("Pracovník"), t.page);
    auto *workerLayout = new QVBoxLayout(workers);
    DBFinderEdit = new QLineEdit(workers);
    DBFinderEdit->setObjectName(u"DBFinderEdit"_s);
    DBFinderEdit->setPlaceholderText(tr("Příjmení"));
    grdUIS = workloadgrid::make(workers, u"grdUIS"_s, {tr("Osobní č."), tr("Jméno")});
    // The hidden column carries the personal number that worker() reads back; the visible one is
    // the name that the finder and the titles use.
    grdUIS->setColumnHidden(0, true);
    workerLayout->addWidget(DBFinderEdit);
    workerLayout->addWidget(grdUIS, 1);
    t.inputs->addWidget(workers, 1);
    RadioGroup1 = radioBox(t.page, t.inputs, tr("perioda"), {tr("Den"), tr("Týden"), tr("Měsíc")},
                           u"RadioGroup1"_s, true);
    RadioGroup2 = radioBox(t.page, t.inputs, tr("Zobrazit"), {tr("Hodiny"), tr("Počet akcí")},
                           u"RadioGroup2"_s, true);
    auto *filter = new QHBoxLayout;
    cbFiltr = new QCheckBox(tr("filtr"), t.page);
    cbFiltr->setObjectName(u"cbFiltr"_s);
    cbZnamenko = new QComboBox(t.page);
    cbZnamenko->setObjectName(u"cbZnamenko"_s);
    // The chosen text itself goes to applyFilter as the operator, so these items are data and not
    // captions to translate.
    cbZnamenko->addItems({u"="_s, u">"_s, u"<"_s, u"<>"_s, u">="_s, u"<="_s});
    eHodnota = new QDoubleSpinBox(t.page);
    eHodnota->setObjectName(u"eHodnota"_s);
    eHodnota->setDecimals(1);
    eHodnota->setRange(0, 100000);
    eHodnota->setSingleStep(0.1);
    // No signal of these three is connected in wireInputs; a change takes effect with the next
    // recompute().
    filter->addWidget(cbFiltr);
    filter->addWidget(cbZnamenko);
    filter->addWidget(eHodnota);
    t.inputs->addLayout(filter);
}

void TfrmGrafPrac::buildGrids(ChartTab &t)
{
    // Other methods address these columns by number: periodKindChosen hides among 0 to 3,
    // highlightMeasure colours 4 and 5, and printList reads 0, 2 and 3.
    DBGrid1 = workloadgrid::make(
        t.page, u"DBGrid1"_s,
        {QString(), tr("Datum"), tr("Týden"), tr("Měsíc"), tr("Hodiny"), tr("Počet akcí")});
    grdDen =
        workloadgrid::make(t.page, u"grdDen"_s, {tr("Evid.č."), tr("Druh údržby"), tr("Hodiny")});
    // Has the same columns as grdDen but another double-click: from here the screen closes before
    // the register opens. periodKindChosen shows one of the two at a time.
    grdTydenMesic = workloadgrid::make(t.page, u"grdTydenMesic"_s,
                                       {tr("Evid.č."), tr("Druh údržby"), tr("Hodiny")});
    grdTydenMesic->setToolTip(tr("Dvojklik - odskok na provedenou údržbu"));
    grdTydenMesic->hide();
    auto *grids = new QHBoxLayout;
    grids->addWidget(DBGrid1, 3);
    grids->addWidget(grdDen, 2);
    grids->addWidget(grdTydenMesic, 2);
    t.below->addLayout(grids, 1);
}

void TfrmGrafPrac::buildListButton(ChartTab &t)
{
    auto *buttons = new QHBoxLayout;
    seznam = new QPushButton(tr("seznam"), t.page);
    seznam->setObjectName(u"LMDButton1"_s);
    auto *layouts = new QMenu(seznam);
    QAction *edit = layouts->addAction(tr("Editace vlastní šablony"));
    QAction *reset = layouts->addAction(tr("Nastavit zpět původní šablonu"));
    seznam->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the button's own coordinates, while popup() expects global ones.
    connect(seznam, &QWidget::customContextMenuRequested, layouts,
            [this, layouts](const QPoint &at) { layouts->popup(seznam->mapToGlobal(at)); });
    buttons->addStretch();
    buttons->addWidget(seznam);
    t.below->addLayout(buttons);
    connect(seznam, &QPushButton::clicked, this, &TfrmGrafPrac::printList);
    connect(edit, &QAction::triggered, this, [this] {
        // The call registers the report if it is not known yet, so the editor finds its template.
        // A result also proves that the print services exist, which is why the next line does not
        // test them again.
        if (listReport())
            reporting::printsOf(this->context())->frmTisky().editTemplate(WorkerListLayout::key);
    });
    connect(reset, &QAction::triggered, this, [this] {
        if (reporting::ReportingServices *prints = reporting::printsOf(this->context()))
            prints->frmTisky().resetTemplate(WorkerListLayout::key);
    });
}

void TfrmGrafPrac::wireInputs()
{
    // textEdited comes from typing only, not from setText(). The first name that starts with the
    // text is selected, upper and lower case alike, which starts a recalculation for that worker;
    // without a match the selection stays.
    connect(DBFinderEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
        for (int r = 0; r < grdUIS->rowCount(); ++r)
            if (grdUIS->item(r, 1)->text().startsWith(text, Qt::CaseInsensitive)) {
                grdUIS->selectRow(r);
                return;
            }
    });
    connect(grdUIS->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // A new worker recomputes once both dates are set.
        if (tab(0).from->date().isValid() && tab(0).to->date().isValid()
            && tab(0).from->date() <= tab(0).to->date())
            recalculate(tab(0));
    });
    // The columns are switched before the recalculation, so the new rows appear in a grid already
    // laid out for their grouping.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] {
        periodKindChosen();
        recalculate(tab(0));
    });
    // The rows already hold both measures, so this only moves the highlight and redraws the chart.
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] {
        highlightMeasure();
        redraw(tab(0));
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmGrafPrac::showDetail);
    // The flag tells openRecord whether to close this screen first: not for a day's row, but for a
    // week's or month's.
    connect(grdDen, &QTableWidget::cellDoubleClicked, this, [this] { openRecord(*grdDen, false); });
    connect(grdTydenMesic, &QTableWidget::cellDoubleClicked, this,
            [this] { openRecord(*grdTydenMesic, true); });
}

void TfrmGrafPrac::restorePeriod(ChartTab &t)
{
    // The user's period, or today when he has none.
    core::modules::TDM &dm = ui::forms::dataModules(this->context()).get<core::modules::TDM>();
    const QDate today = this->context().clock.now().date();
    // Today is set before the stored period is read, so it stays when nothing is stored or the
    // read fails.
    t.from->setDate(today);
    t.to->setDate(today);
    core::data::runShowingErrors(&this->context().prompt, [&] {
        reporting::UserPeriod period(ui::forms::dataModules(this->context()).context(),
                                     dm.loggedUserCode());
        if (const auto stored = period.read()) {
            t.from->setDate(stored->first.date());
            // The stored end may be missing; then the period runs until today.
            if (stored->second.isValid())
                t.to->setDate(stored->second.date());
        }
    });
}

TfrmGrafPrac::~TfrmGrafPrac() = default;

// Returns the personal number of the current row, or 0 for no row, which t.check takes as "no
// worker chosen".
qint64 TfrmGrafPrac::worker() const
{
    const int row = grdUIS->currentRow();
    return row >= 0 ? grdUIS->item(row, 0)->text().toLongLong() : 0;
}

void TfrmGrafPrac::fillWorkers()
{
    // Maintenance workers; a restricted user sees those of his worker rights.
    core::modules::TDM &dm = ui::forms::dataModules(context()).get<core::modules::TDM>();
    // The restriction needs both: the user's worker filter switched on and no administrator
    // rights.
    const bool restricted = m_shell.filters.user().jeFiltrPrac && !dm.loggedUserIsAdministrator();
    QString sql = u"SELECT OsobniCislo, Prijmeni, Jmeno FROM Pracovnici WHERE JePracUdrzby = ?"_s;
    // The values must follow the order of the question marks: first the flag, then the user code
    // once the condition below is added.
    QVariantList values{true};
    if (restricted) {
        // EXISTS lists a worker once even if several rights rows match; a join would repeat him.
        sql += u" AND EXISTS (SELECT 1 FROM PracRights r WHERE r.KODUIS = ? AND r.OsobniCislo = "
               u"Pracovnici.OsobniCislo)"_s;
        values << dm.loggedUserCode();
    }
    sql += u" ORDER BY Prijmeni, Jmeno"_s;
    QList<QStringList> rows;
    core::data::runShowingErrors(&context().prompt, [&] {
        auto found = context().connection.select(sql, values);
        while (found->next())
            rows << QStringList{found->value(0).toString(),
                                found->value(1).toString() + u' ' + found->value(2).toString()};
    });
    // The list stands on its first worker, as a list does; nothing is
    // computed until the user asks.
    const QSignalBlocker quiet(grdUIS->selectionModel());
    workloadgrid::fill(*grdUIS, rows);
    // An empty list is left without a current row; worker() then returns 0 and the check asks for
    // a worker.
    if (grdUIS->rowCount() > 0)
        grdUIS->selectRow(0);
}

workload::WorkGrouping TfrmGrafPrac::grouping() const
{
    // checkedId() is -1 when nothing is checked; that counts as grouping by day.
    return WorkGrouping(std::max(0, RadioGroup1->checkedId()));
}

// Fits the grids to the chosen grouping: a day shows weekday and date, a week or month its one
// label column. It looks at the radio buttons, while the data follow m_computedGrouping, so a
// recalculation has to come after it, as in wireInputs.
void TfrmGrafPrac::periodKindChosen()
{
    const WorkGrouping kind = grouping();
    DBGrid1->setColumnHidden(0, kind != WorkGrouping::Day);
    DBGrid1->setColumnHidden(1, kind != WorkGrouping::Day);
    DBGrid1->setColumnHidden(2, kind != WorkGrouping::Week);
    DBGrid1->setColumnHidden(3, kind != WorkGrouping::Month);
    grdDen->setVisible(kind == WorkGrouping::Day);
    grdTydenMesic->setVisible(kind != WorkGrouping::Day);
}

// Ends with a colon and a space because the chart title and the printed title put the worker's
// name right after it.
QString TfrmGrafPrac::measureTitle() const
{
    return RadioGroup2->checkedId() == 0 ? tr("Vykázané hodiny pracovníka : ")
                                         : tr("Počet provedených akcí pracovníka : ");
}

void TfrmGrafPrac::recompute()
{
    // The period and grouping are noted once here. The chart title, showDetail and the printed
    // list use these copies, so they keep to the rows on show when the inputs change later.
    m_from = tab(0).from->date();
    m_to = tab(0).to->date();
    m_computedGrouping = grouping();
    core::data::runShowingErrors(&context().prompt, [this] {
        m_rows = workload::WorkerHours(context().connection)
                     .read(worker(), m_from, m_to, m_computedGrouping);
    });
    // The filter works on m_rows itself and before the grid is filled, so the bars, the grid and
    // the printed hours all see the same rows. It tests the measure chosen at this moment.
    if (cbFiltr->isChecked())
        workload::WorkerHours::applyFilter(m_rows,
                                           {RadioGroup2->checkedId() == 0
                                                ? workload::WorkMeasure::Hours
                                                : workload::WorkMeasure::Actions,
                                            cbZnamenko->currentText(), eHodnota->value()});
    QList<QStringList> rows;
    for (const WorkerHoursRow &r : m_rows)
        rows << QStringList{r.day.isValid()
                                ? QLocale().dayName(r.day.dayOfWeek(), QLocale::ShortFormat)
                                : QString(),
                            r.day.toString(dateFormat),
                            m_computedGrouping == WorkGrouping::Week ? r.label : QString(),
                            m_computedGrouping == WorkGrouping::Month ? r.label : QString(),
                            hoursText(r.hours),
                            QString::number(r.actions)};
    {
        // Filling changes the current row, which would start showDetail on a half-filled grid. The
        // inner block ends the silence before a row is selected.
        const QSignalBlocker quiet(DBGrid1->selectionModel());
        workloadgrid::fill(*DBGrid1, rows);
    }
    highlightMeasure();
    if (!m_rows.empty())
        DBGrid1->selectRow(0);
    // Called directly as well, because an empty result selects no row and sends no signal; the
    // details of the former worker must still be cleared.
    showDetail();
}

// Marks the column the chart draws from and gives the other one the plain colour again. It counts
// on an item in both cells of each row, so it must run after the grid is filled, as in
// recompute().
void TfrmGrafPrac::highlightMeasure()
{
    const int measure = RadioGroup2->checkedId() == 0 ? 4 : 5;
    for (int r = 0; r < DBGrid1->rowCount(); ++r)
        for (int c : {4, 5})
            DBGrid1->item(r, c)->setBackground(c == measure ? QColor(Qt::yellow)
                                                            : palette().button().color());
}

void TfrmGrafPrac::showDetail()
{
    // Cleared first, so that no row, or a failed read, leaves an empty detail grid and not the
    // jobs of the row before.
    m_detail.clear();
    const int row = DBGrid1->currentRow();
    // The grid row is the index into m_rows; the upper bound guards against a grid that holds more
    // rows than the list.
    if (row >= 0 && row < int(m_rows.size())) {
        const WorkerHoursRow &chosen = m_rows[std::size_t(row)];
        // timeRows looks the period up by label. For a day the label is built from the date by
        // labelOf; a week or month carries it in the row.
        const QString label = m_computedGrouping == WorkGrouping::Day
            ? workload::WorkerHours::labelOf(chosen.day, WorkGrouping::Day)
            : chosen.label;
        core::data::runShowingErrors(&context().prompt, [&] {
            m_detail = workload::WorkerHours(context().connection)
                           .timeRows(worker(), m_from, m_to, m_computedGrouping, label);
        });
    }
    QList<QStringList> rows;
    for (const workload::WorkerTimeRow &r : m_detail)
        rows << QStringList{r.machine, r.kind, hoursText(r.hours)};
    // The target follows the grouping of the data, not the radio button. openRecord finds the job
    // by row number, so the rows must keep the order of m_detail.
    workloadgrid::fill(m_computedGrouping == WorkGrouping::Day ? *grdDen : *grdTydenMesic, rows);
}

// Opens the maintenance register on the job of the grid's current row. A day's row opens it over
// this screen; a week's or month's row needs the record found first, then closes the screen.
void TfrmGrafPrac::openRecord(const QTableWidget &grid, bool closeFirst)
{
    const int row = grid.currentRow();
    if (row < 0 || row >= int(m_detail.size()))
        return;
    const workload::WorkerTimeRow &r = m_detail[std::size_t(row)];
    core::data::TableDataset &records =
        ui::forms::dataModules(context()).get<core::modules::TDM>().fftUdrzbyAll;
    // Stays false when opening or searching fails, so an error ends like a record that was not
    // found.
    bool found = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!records.isActive())
            records.open();
        // Machine, kind and number together name the record; the search ignores upper and lower
        // case. It moves the current row of the dataset held by TDM, not of a private copy.
        found =
            records.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, {r.machine, r.kind, r.number},
                           core::data::LocateOptions{.caseInsensitive = true});
    });
    // Built before done(), while the row it is taken from is certainly still there.
    const QString call =
        machines::history::recordCall(r.machine, r.kind, QString::number(r.number));
    if (!closeFirst) {
        // A day's row: the register drops its own filter when that hides the
        // record, and says so when its rights still hide it.
        if (m_shell.screens.contains(maintenanceScreen))
            m_shell.screens.open(maintenanceScreen, call);
        return;
    }
    // The warning comes before closing, so the user keeps this screen and its selection when the
    // filter hides the record.
    if (!found) {
        context().prompt.warning(tr("Na provedených údržbách je aplikován filtr.") + u"\n\r"_s
                                 + tr("Požadovaná údržba není v tomto filtru zahrnuta!"));
        return;
    }
    done(QDialog::Accepted);
    if (m_shell.screens.contains(maintenanceScreen))
        m_shell.screens.open(maintenanceScreen, call);
}

// Returns the worker list's report, registering the built-in one on first use; later calls find it
// by its key. The result is null only when there are no print services.
reporting::Report *TfrmGrafPrac::listReport() const
{
    reporting::ReportingServices *prints = reporting::printsOf(context());
    if (!prints)
        return nullptr;
    reporting::TfrmTisky &known = prints->frmTisky();
    if (reporting::Report *report = known.reportForKey(WorkerListLayout::key))
        return report;
    return &known.registerReport(u"rVykPrac"_s, WorkerListLayout::builtIn());
}

void TfrmGrafPrac::printList()
{
    reporting::ReportingServices *prints = reporting::printsOf(context());
    // Hides the method of the same name, hence this->worker() further down: this is a row of the
    // grid, that is the personal number.
    const int worker = grdUIS->currentRow();
    // Without print services, computed rows or a chosen worker there is nothing to print, and the
    // click is ignored.
    if (!prints || m_rows.empty() || worker < 0)
        return;
    using core::schema::FieldType;
    // The fields are declared before open(). This dataset is the main list, one record per line of
    // the grid.
    core::data::MemDataset list(u"RxMemoryData1"_s);
    list.declareField(u"CalcDen"_s, FieldType::String, 4);
    list.declareField(u"Datum"_s, FieldType::Date);
    list.declareField(u"Tyden"_s, FieldType::String, 12);
    list.declareField(u"Mesic"_s, FieldType::String, 12);
    list.declareField(u"Hodiny"_s, FieldType::Float);
    list.declareField(u"PocAkci"_s, FieldType::Integer);
    list.open();
    double hours = 0;
    for (int r = 0; r < DBGrid1->rowCount(); ++r) {
        // Grid row and list index are the same here. The weekday and the labels are taken from the
        // grid's text, the figures from the row, so they are not rounded by the display.
        const WorkerHoursRow &row = m_rows[std::size_t(r)];
        list.append();
        list[u"CalcDen"_s] = DBGrid1->item(r, 0)->text();
        // Rows of weeks and months have no valid day, and their date field stays empty.
        if (row.day.isValid())
            list[u"Datum"_s] = row.day;
        list[u"Tyden"_s] = DBGrid1->item(r, 2)->text();
        list[u"Mesic"_s] = DBGrid1->item(r, 3)->text();
        list[u"Hodiny"_s] = row.hours;
        list[u"PocAkci"_s] = row.actions;
        list.post();
        // Sums the printed hours for the cost below: rows of 7.5 and 8 hours give 15.5, and at a
        // rate of 200 the cost is 3100.
        hours += row.hours;
    }
    // After the appends the dataset stands on its last record; printing has to start from the
    // first.
    list.first();
    // Detail lines under the days. The dataset stays open but empty for weeks and months, so the
    // report finds its second source in either case.
    core::data::MemDataset days(WorkerListLayout::dayRows);
    days.declareField(u"Datum"_s, FieldType::Date);
    days.declareField(u"IDstroje"_s, FieldType::String, 15);
    days.declareField(u"NazevLookUp"_s, FieldType::String, 50);
    days.declareField(u"IDprof"_s, FieldType::String, 25);
    days.declareField(u"StredLookUp"_s, FieldType::String, 10);
    days.declareField(u"Hodiny"_s, FieldType::Float);
    days.declareField(u"IntNaklCalc"_s, FieldType::Float);
    days.open();
    const QString title = measureTitle() + grdUIS->item(worker, 1)->text();
    const QString period =
        tr("od : ") + m_from.toString(dateFormat) + tr(" do : ") + m_to.toString(dateFormat);
    core::data::runShowingErrors(&context().prompt, [&] {
        const workload::WorkerHours source(context().connection);
        // Only a day's line has time rows under it.
        if (m_computedGrouping == WorkGrouping::Day)
            for (const workload::WorkerDayRow &r : source.dayRows(this->worker(), m_from, m_to)) {
                days.append();
                days[u"Datum"_s] = r.day;
                days[u"IDstroje"_s] = r.machine;
                days[u"NazevLookUp"_s] = r.machineName;
                days[u"IDprof"_s] = r.kind;
                days[u"StredLookUp"_s] = r.costCentre;
                days[u"Hodiny"_s] = r.hours;
                days[u"IntNaklCalc"_s] = r.internalCost;
                days.post();
            }
        const double cost = hours * source.hourlyRate(this->worker());
        // Cannot be null here, as the print services were tested at the start.
        reporting::Report *report = listReport();
        reporting::DatasetReportData lines(list);
        reporting::DatasetReportData dayLines(days);
        report->setData(&lines);
        report->setSource(WorkerListLayout::dayRows, &dayLines);
        // The cost and the period are not in the datasets, so they are put in just before their
        // elements print. Both are captured by value.
        report->events.beforeElement.insert(
            WorkerListLayout::internalCost,
            [cost](reporting::BandPrint &, reporting::ElementPrint &e) { e.value = cost; });
        report->events.beforeElement.insert(
            WorkerListLayout::periodLine,
            [period](reporting::BandPrint &, reporting::ElementPrint &e) { e.text = period; });
        for (const QString &name : WorkerListLayout::blankWhenZero)
            report->events.beforeElement.insert(
                name, [](reporting::BandPrint &, reporting::ElementPrint &e) {
                    if (e.value.toDouble() == 0)
                        e.text.clear();
                });
        // The report stays registered after this call, while the datasets and handlers are meant
        // for one print. The guard is declared after lines and dayLines and so runs before they
        // are destroyed, also when print() throws; the report is not left with pointers to them.
        const auto putBack = qScopeGuard([report] {
            report->setData(nullptr);
            report->setSource(WorkerListLayout::dayRows, nullptr);
            report->events.beforeElement.remove(WorkerListLayout::internalCost);
            report->events.beforeElement.remove(WorkerListLayout::periodLine);
            for (const QString &name : WorkerListLayout::blankWhenZero)
                report->events.beforeElement.remove(name);
        });
        reporting::PrintJob job;
        job.report = report;
        job.title = title;
        prints->print(job);
    });
}

// QDialog's accept() and reject() both end here, so the period is stored whichever way the screen
// is closed, openRecord's included.
void TfrmGrafPrac::done(int result)
{
    // While a fill is running the request to close is ignored, and the data being read keep their
    // screen.
    if (filling())
        return;
    // The period stays the user's for the next opening of this or another screen.
    core::modules::TDM &dm = ui::forms::dataModules(context()).get<core::modules::TDM>();
    core::data::runShowingErrors(&context().prompt, [&] {
        reporting::UserPeriod period(ui::forms::dataModules(context()).context(),
                                     dm.loggedUserCode());
        // Both ends are stored as the start of their day; restorePeriod uses only the date part.
        period.writeFrom(tab(0).from->date().startOfDay());
        period.writeTo(tab(0).to->date().startOfDay());
    });
    ChartScreen::done(result);
}

} // namespace statistics
