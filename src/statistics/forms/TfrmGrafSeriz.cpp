/*
 * Builds a statistics screen with one chart over a grid, fed by the maintenance records that the
 * register's filter and the user's machine rights let through. The record condition is settled
 * once in the constructor; from then on choosing a calculation reads m_rows anew, while choosing a
 * measure only sorts and titles what was read. The grid shows m_rows in vector order, and the
 * chart draws either those rows or m_toolRows, the weeks of one picked tool. Since the drawing
 * callback takes its rows and title from members, these must be up to date before redraw is
 * called.
 */
#include "statistics/forms/TfrmGrafSeriz.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/WorkloadGrid.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/PrintState.h"
#include "ui/forms/ScreenServices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using workload::SetterCalculation;
using workload::SetterMeasure;
using workload::SetterRow;

core::data::TableDataset &registerList(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().fftUdrzbyAll;
}

// Blank filter text counts as no filter, even while filtering is switched on.
bool registerFiltered(core::AppContext &context)
{
    const core::data::TableDataset &list = registerList(context);
    return list.isFiltered() && !list.filterText().trimmed().isEmpty();
}

// The grid's columns: tool, week, then the six measures in their order.
constexpr int measureColumn = 2;

} // namespace

// Asks the user only when filtering is on but its text is blank. With filtering off, or with a
// real filter text, it returns true without a question.
bool TfrmGrafSeriz::mayOpen(core::AppContext &context)
{
    // Filtered by the rights alone, the register would hand over every record.
    const core::data::TableDataset &list = registerList(context);
    if (!list.isFiltered() || !list.filterText().trimmed().isEmpty())
        return true;
    return context.prompt.confirm(tr("Na provedených údržbách není aplikován žádný filtr!")
                                  + u"\n\r"_s + tr("Přesto vstoupit?"));
}

TfrmGrafSeriz::TfrmGrafSeriz(core::AppContext &context, QWidget *owner)
    : ChartScreen(context, u"frmGrafSeriz"_s, owner)
{
    setWindowTitle(tr("Statistika práce seřizovačů"));
    ChartTab &t = addTab(tr("Seřizovači"), 10, {}, false);
    // Hiding the parent widget of the date field takes away everything else inside it too. The
    // period is not entered here, because the records come from the condition built further down.
    t.from->parentWidget()->hide();
    t.perPage->hide();
    t.perPageLabel->hide();
    t.targetUp->setVisible(true);
    // Runs at drawing time, not here, so it sees the radio buttons and rows as they are then. In
    // the calculation per tool and week it returns an empty picture until a tool has been picked.
    t.draw = [this]() -> charts::ChartPicture {
        const bool perToolAndWeek = calculation() == SetterCalculation::PerToolAndWeek;
        if (perToolAndWeek && !m_toolChart)
            return {};
        const std::vector<SetterRow> &shown = perToolAndWeek ? m_toolRows : m_rows;
        // The button's id is cast straight to the enumeration, so the captions of RadioGroup1 must
        // stay in the order of SetterMeasure.
        const auto measure = SetterMeasure(RadioGroup1->checkedId());
        charts::ChartPicture picture;
        picture.title = m_title;
        // The input for this number is hidden above, so it is fixed here.
        picture.perPage = 10;
        picture.legend = false;
        for (const SetterRow &row : shown) {
            // With one row per tool the tool tells the bars apart. Otherwise the week does, also
            // for a picked tool, whose rows differ by week.
            picture.labels << (calculation() == SetterCalculation::PerTool ? row.machine
                                                                           : row.week);
            picture.bars.push_back(row.value(measure));
            // Measures up to Tools are counts and get no decimals; the times after them get two.
            picture.marks << workloadgrid::number(row.value(measure),
                                                  measure <= SetterMeasure::Tools ? 0 : 2);
            picture.barColours << QColor(Qt::red);
        }
        return picture;
    };
    // The ids are cast to SetterCalculation, so this order matters too: A is PerWeek, B is PerTool
    // and C is PerToolAndWeek.
    RadioGroup2 =
        radioBox(t.page, t.inputs, tr("Výpočet"),
                 {tr("A: týdenní (1věta=1týden)"), tr("B: 1věta za 1ev.č. za celý soubor"),
                  tr("C: 1věta za 1ev.č. a týden")},
                 u"RadioGroup2"_s, false);
    RadioGroup1 =
        radioBox(t.page, t.inputs, tr("podle"),
                 {tr("Počet akcí"), tr("Počet různých nástrojů"), tr("Suma doby nasazování"),
                  tr("Prům.doba nasazení"), tr("Min.čas"), tr("Max.čas")},
                 u"RadioGroup1"_s, false);
    t.inputs->addStretch();
    DBGrid1 = workloadgrid::make(t.page, u"DBGrid1"_s,
                                 {tr("Evid.č."), tr("Týden"), tr("Počet akcí"),
                                  tr("Počet různých nástrojů"), tr("Sum doby nasazení"),
                                  tr("Prům.doba nasazení"), tr("Min.čas"), tr("Max.čas")});
    t.below->addWidget(DBGrid1, 1);
    auto *buttons = new QHBoxLayout;
    btnAktStroj = new QPushButton(tr("graf pro aktuální Evid.č."), t.page);
    btnAktStroj->setObjectName(u"btnAktStroj"_s);
    auto *exportButton = new QPushButton(tr("export"), t.page);
    exportButton->setObjectName(u"LMDButton5"_s);
    buttons->addWidget(btnAktStroj);
    buttons->addStretch();
    buttons->addWidget(exportButton);
    t.below->addLayout(buttons);

    // idClicked comes from clicks, not from setChecked, so checking a button in code starts no
    // calculation or redraw by itself.
    connect(RadioGroup2, &QButtonGroup::idClicked, this, &TfrmGrafSeriz::RadioGroup2Click);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, &TfrmGrafSeriz::RadioGroup1Click);
    connect(btnAktStroj, &QPushButton::clicked, this, &TfrmGrafSeriz::btnAktStrojClick);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The tool and week titles go back to the order of the walk.
        if (column > 1)
            return;
        workload::SetterWork::sortByOrder(m_rows);
        fillGrid();
        redraw(tab(0));
    });
    // The lambda calls this->context() because the plain name would mean the constructor's
    // parameter, which is not captured.
    connect(exportButton, &QPushButton::clicked, this,
            [this] { workloadgrid::exportRows(this->context(), *DBGrid1, this); });

    // The register's filter decides which records are the setters' work;
    // the user's machine rights always hold.
    core::modules::TDM &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    // Remembered for the screen's whole life, since both the record condition and the second title
    // line depend on it.
    m_registerFilter = registerFiltered(context);
    core::data::runShowingErrors(&context.prompt, [&] {
        if (m_registerFilter)
            m_records = workload::SqlCondition::ofFilter(registerList(context));
    });
    // Joined on whether or not a filter was taken over, so without one the rights alone limit the
    // records.
    m_records = m_records
        && workload::SqlCondition::machineRights(dm.loggedUserCode(),
                                                 dm.loggedUserIsAdministrator(),
                                                 u"Udrzby.EvidCisloStroje"_s);
    restoreSettings();
    // Opens with calculation A in the walk order, titled by its measure alone.
    DBGrid1->setColumnHidden(0, true);
    btnAktStroj->hide();
    calculate();
    m_title = tr("Počet akcí");
    fillGrid();
    redraw(tab(0));
}

TfrmGrafSeriz::~TfrmGrafSeriz() = default;

// With no button checked checkedId is -1, which is raised to 0 and so gives calculation A.
workload::SetterCalculation TfrmGrafSeriz::calculation() const
{
    return SetterCalculation(std::max(0, RadioGroup2->checkedId()));
}

// Reads the rows for the chosen calculation and drops the picked tool's rows, which belonged to
// the previous reading. Sorting, title, grid and chart are left to the caller.
void TfrmGrafSeriz::calculate()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        const core::services::WaitCursor wait;
        m_rows = workload::SetterWork(context().connection).read(calculation(), m_records);
    });
    m_toolRows.clear();
    m_toolChart = false;
}

// Fits the grid's columns to the calculation, then reads before RadioGroup1Click sorts, titles and
// shows the result. The count of different tools is shown only per week, as in the other two
// calculations a row stands for a single tool.
void TfrmGrafSeriz::RadioGroup2Click()
{
    const SetterCalculation chosen = calculation();
    DBGrid1->setColumnHidden(0, chosen == SetterCalculation::PerWeek);
    DBGrid1->setColumnHidden(1, chosen == SetterCalculation::PerTool);
    DBGrid1->setColumnHidden(3, chosen != SetterCalculation::PerWeek);
    btnAktStroj->setVisible(chosen == SetterCalculation::PerToolAndWeek);
    calculate();
    RadioGroup1Click();
}

// The common last step after a new calculation, measure or tool: it sorts both row sets, composes
// the title, and refreshes grid and chart without reading the database.
void TfrmGrafSeriz::RadioGroup1Click()
{
    const auto measure = SetterMeasure(RadioGroup1->checkedId());
    const bool perToolAndWeek = calculation() == SetterCalculation::PerToolAndWeek;
    workload::SetterWork::sortBy(m_rows, measure, perToolAndWeek);
    workload::SetterWork::sortBy(m_toolRows, measure, false);
    // Both title arrays are indexed by the measure and must follow the order of SetterMeasure.
    // QT_TR_NOOP only marks a text for translation; tr looks it up at use.
    static const char *const titles[] = {QT_TR_NOOP("Počet akcí"),
                                         QT_TR_NOOP("Počet různých nástrojů"),
                                         QT_TR_NOOP("Suma doby nasazování"),
                                         QT_TR_NOOP("Prům.doba nasazení"),
                                         "Min.čas",
                                         QT_TR_NOOP("Max.čas")};
    // Each text ends with an open bracket that is closed after the tool: measure 0 with tool 12
    // gives "Počet akcí [Evid.č.: 12]".
    static const char *const toolTitles[] = {QT_TR_NOOP("Počet akcí [Evid.č.: "),
                                             QT_TR_NOOP("Počet různých nástrojů [Evid.č.: "),
                                             QT_TR_NOOP("Suma doby nasazování [Evid.č.: "),
                                             QT_TR_NOOP("Prům.doba nasazení [Evid.č.: "),
                                             QT_TR_NOOP("Min.čas [Evid.č.: "),
                                             QT_TR_NOOP("Max.čas [Evid.č.: ")};
    const int index = int(measure);
    QString first;
    if (perToolAndWeek)
        first = tr(toolTitles[index]) + m_tool + u']';
    else
        first = measure == SetterMeasure::Minimum ? QString::fromUtf8(titles[index])
                                                  : tr(titles[index]);
    m_title = first + u'\n' + secondTitleLine();
    fillGrid();
    redraw(tab(0));
}

// Gives the print period as the second line only when print services exist, no register filter was
// taken over and the period is limited. In other cases it gives the filter's caption, which stays
// empty without print services.
QString TfrmGrafSeriz::secondTitleLine() const
{
    reporting::ReportingServices *prints = reporting::printsOf(context());
    const QString format = u"dd.MM.yyyy"_s;
    // A filter taken over from the register names the records, not a period.
    if (prints && !m_registerFilter && !prints->printState().wholePeriod())
        return tr("od : ") + prints->printState().DatumTiskOd.date().toString(format) + tr(" do : ")
            + prints->printState().DatumTiskDo.date().toString(format);
    return tr("Filtr : ") + (prints ? prints->filterCaptions().AktFiltrUdrzby : QString());
}

// Charts the weeks of the tool on the grid's current row. That row's number serves as an index
// into m_rows, so the grid must show the rows in exactly that order.
void TfrmGrafSeriz::btnAktStrojClick()
{
    const int current = DBGrid1->currentRow();
    if (current < 0 || current >= int(m_rows.size()))
        return;
    // Copied before RadioGroup1Click, which needs the tool for the title and may move the rows, so
    // that the index no longer points to it.
    m_tool = m_rows[std::size_t(current)].machine;
    m_toolRows = workload::SetterWork::rowsOfTool(m_rows, m_tool);
    m_toolChart = true;
    RadioGroup1Click();
    // The sort may have moved the rows: back on the tool's first one.
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].machine == m_tool) {
            DBGrid1->selectRow(int(r));
            break;
        }
}

// Must follow every change to the content or order of m_rows, because btnAktStrojClick relies on
// grid and vector matching row by row.
void TfrmGrafSeriz::fillGrid()
{
    QList<QStringList> rows;
    for (const SetterRow &row : m_rows)
        rows << QStringList{row.machine,
                            row.week,
                            QString::number(row.actions),
                            QString::number(row.tools),
                            workloadgrid::number(row.hours),
                            workloadgrid::number(row.average),
                            workloadgrid::number(row.minimum),
                            workloadgrid::number(row.maximum)};
    workloadgrid::fill(*DBGrid1, rows);
    // The checked id counts from the first measure column: id 3, the average, gives 2 + 3 = 5, the
    // column "Prům.doba nasazení".
    const int highlighted = measureColumn + RadioGroup1->checkedId();
    // The colours are set on the cells' items, so this has to come after the grid is filled. The
    // measures not chosen get the button colour, which also clears an earlier highlight.
    for (int r = 0; r < DBGrid1->rowCount(); ++r)
        for (int c = measureColumn; c < DBGrid1->columnCount(); ++c)
            DBGrid1->item(r, c)->setBackground(c == highlighted ? QColor(Qt::yellow)
                                                                : palette().button().color());
}

} // namespace statistics
