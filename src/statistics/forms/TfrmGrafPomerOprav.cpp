/*
 * Compares repairs with preventive maintenance in two periods, in a grid and a chart that both
 * follow the order of m_result.rows. btnPrepocetClick turns the period inputs and the two source
 * filters into a new m_result; NastavGraf, titleClicked and the measure buttons then work from
 * that result without another read. Sorting reorders the rows in place, so both grid and chart
 * must be redrawn after it. The constructor makes the sources, then the tab, then the widgets,
 * since the later steps use the earlier ones, and restores settings last. While m_computed is
 * false there is nothing to draw.
 */
#include "statistics/forms/TfrmGrafPomerOprav.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/WorkloadGrid.h"
#include "statistics/workload/RepairPreventiveRatio.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QFrame>
#include <QLabel>
#include <QScopeGuard>
#include <QProgressBar>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using workload::RatioFigures;
using workload::RatioPeriodKind;
using workload::RatioRow;
using workload::RatioView;

// The position in this array is the column number that cellValue, cellText and titleClicked work
// with, so a title put in the middle shifts their cases. Columns 2 to 13 and 15 to 22 alternate
// first and second period, 14 is a single total, and 23 to 26 hold both shares of the first period
// and then both of the second.
const char *const gridTitles[] = {
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Evid.č."),
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Název"),
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Počet oprav1"),
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Počet oprav2"),
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Počet prev.údržeb1"),
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Počet prev.údržeb2"),
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Suma ČH oprav1"),
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Suma ČH oprav2"),
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Suma ČH prev.údržeb1"),
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Suma ČH prev.údržeb2"),
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Poměr1 ČHoprav/ČHprev.údržeb"),
    QT_TRANSLATE_NOOP("statistics::TfrmGrafPomerOprav", "Poměr2 ČHoprav/ČHprev.údržeb"),
    "SumCHprostoje",
    "SumCHprostoje2",
    "PROSTOJsum",
    "MECHprostoj",
    "MECHprostoj2",
    "ELEprostoj",
    "ELEprostoj2",
    "SumTrvaniPrev1",
    "SumTrvaniPrev2",
    "SumTrvaniOprav1",
    "SumTrvaniOprav2",
    "%PM",
    "%CM",
    "%PM2",
    "%CM2",
};
// Taken from the array, now 27, so fillGrid makes as many cells in a row as there are titles.
constexpr int gridColumns = int(std::size(gridTitles));

// A cell's value; none where the period has no such figure.
std::optional<double> cellValue(const RatioRow &row, int column, double totalDowntime)
{
    // The total belongs to the whole result, not to a row, so it repeats down the column. Sorting
    // by this column finds all rows equal and leaves their order as it was.
    if (column == 14)
        return totalDowntime;
    // Gives the period index, 0 or 1, for the alternating columns. Column 7 gives 7 % 2 = 1,
    // column 15 gives (15 - 15) % 2 = 0 and column 20 gives (20 - 19) % 2 = 1. The blocks from 15
    // and 19 start on an odd number, so they need their own offset.
    const int period =
        column < 14 ? column % 2 : (column < 19 ? (column - 15) % 2 : (column - 19) % 2);
    // The four share columns go in twos by period instead of alternating: 23 and 24 give 0, 25 and
    // 26 give (25 - 23) / 2 = 1 and (26 - 23) / 2 = 1.
    const RatioFigures &f = row.periods[std::size_t(column >= 23 ? (column - 23) / 2 : period)];
    const bool repairs = f.fromRepairs;
    const bool preventive = f.fromPreventive;
    // Keeps "no record in this period" apart from a real zero: the first becomes an empty cell,
    // the second is printed as a number.
    const auto when = [](bool present, double value) {
        return present ? std::optional(value) : std::nullopt;
    };
    switch (column) {
    case 2:
    case 3: return when(repairs, f.repairs);
    case 4:
    case 5: return when(preventive, f.preventive);
    case 6:
    case 7: return when(repairs, f.repairHours);
    case 8:
    case 9: return when(preventive, f.preventiveHours);
    case 10:
    // The ratio is handed on as the result holds it, without the presence test the counts and
    // hours go through.
    case 11: return f.ratio;
    case 12:
    // Downtime can come from either kind of record, so one of the two is enough for a figure here
    // and in the mechanical and electrical columns.
    case 13: return when(repairs || preventive, f.downtime);
    case 15:
    case 16: return when(repairs || preventive, f.mechanical);
    case 17:
    case 18: return when(repairs || preventive, f.electrical);
    case 19:
    case 20: return when(preventive, f.preventiveDuration);
    case 21:
    case 22: return when(repairs, f.repairDuration);
    case 23:
    case 25: return f.preventiveShare();
    case 24:
    case 26: return f.correctiveShare();
    default: return std::nullopt;
    }
}

// Puts a value into the form of its column. The machine and name are answered first because
// cellValue knows figures only and returns nothing for columns 0 and 1.
QString cellText(const RatioRow &row, int column, double totalDowntime)
{
    if (column == 0)
        return row.machine;
    if (column == 1)
        return row.name;
    const std::optional<double> value = cellValue(row, column, totalDowntime);
    // A missing figure leaves the cell blank, not "0".
    if (!value)
        return {};
    // Columns 2 to 5 are counts kept as double; the cast drops any fraction, so 12.0 is shown as
    // "12".
    if (column >= 2 && column <= 5)
        return QString::number(qint64(*value));
    if (column >= 23)
        return workloadgrid::number(*value, 2) + u" %"_s;
    return workloadgrid::number(*value, 3);
}

} // namespace

TfrmGrafPomerOprav::TfrmGrafPomerOprav(core::AppContext &context, QWidget *owner)
    : ChartScreen(context, u"frmGrafPomer"_s, owner)
{
    setWindowTitle(tr("Graf - poměr oprav a preventivních údržeb (srovnání dvou období)"));
    setMinimumSize(861, 578);
    core::data::DataModules &modules = ui::forms::dataModules(context);
    // Two datasets on one table let repairs and preventive maintenance carry separate filters.
    // They are numbered from 1 (tblUdrzby1, tblUdrzby2) and must exist before buildOptions, which
    // attaches the filter buttons to them.
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        m_sources[i] = std::make_unique<core::data::TableDataset>(
            context.connection, modules.context().table(u"Udrzby"_s),
            u"tblUdrzby"_s + QString::number(i + 1));
        m_sources[i]->setFilterCompiler(modules.context().filterCompiler);
        m_sources[i]->setReadOnly(true);
    }
    ChartTab &t = addTab(tr("Poměr oprav"), 5, {}, false);
    t.readsEveryTime = true;
    // The periods are this screen's own: the frame's dates and values per
    // page stay hidden, each view has its page size.
    t.from->parentWidget()->hide();
    t.perPage->hide();
    t.perPageLabel->hide();
    t.targetUp->setVisible(true);
    // Runs at each redraw and reads the view, ticks and measure from the widgets at that moment.
    // The m_computed test comes first: it also keeps an early call away from widgets the
    // constructor makes further down.
    t.draw = [this]() -> charts::ChartPicture {
        if (!m_computed)
            return {};
        workload::RatioChartOptions options;
        options.view = RatioView(RadioGroup2->checkedId());
        options.first = CheckBox1->isChecked();
        options.second = CheckBox2->isChecked();
        options.measures = workload::RatioMeasures(RadioGroup1->checkedId());
        options.sumLines = cbSumy->isChecked();
        options.legend = tab(0).legend->isChecked();
        options.periodTitle = periodTitle();
        // These labels were fixed when the result was computed, so the series keep the names of
        // the periods they were read for.
        options.label1 = m_label1;
        options.label2 = m_label2;
        const auto captionOf = [](const core::data::TableDataset &source) {
            return source.filterText();
        };
        options.filterLines = workload::RatioCharts::filterLines(
            m_sources[0]->filterText(), captionOf(*m_sources[0]), btnFiltr1->lit(),
            m_sources[1]->filterText(), captionOf(*m_sources[1]), btnFiltr2->lit());
        return workload::RatioCharts::picture(m_result, options);
    };
    buildPeriods(t.inputs);
    buildOptions(t.inputs);
    t.inputs->addStretch();

    auto *sums = new QHBoxLayout;
    Sum1 = new QLabel(t.page);
    Sum1->setObjectName(u"Sum1"_s);
    Sum2 = new QLabel(t.page);
    Sum2->setObjectName(u"Sum2"_s);
    auto *measures = new QGroupBox(t.page);
    measures->setObjectName(u"RadioGroup1"_s);
    auto *measureRow = new QHBoxLayout(measures);
    RadioGroup1 = new QButtonGroup(measures);
    // The buttons get no text here because their meaning depends on the view; NastavGraf names
    // them. Their ids 0 to 2 are cast to RatioMeasures in t.draw, so the order must match that
    // type.
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(measures);
        RadioGroup1->addButton(button, i);
        measureRow->addWidget(button);
    }
    RadioGroup1->button(2)->setChecked(true);
    cbSumy = new QCheckBox(tr("zobrazit sumy"), t.page);
    cbSumy->setObjectName(u"cbSumy"_s);
    cbSumy->setChecked(true);
    sums->addWidget(Sum1);
    sums->addWidget(Sum2);
    sums->addWidget(measures);
    sums->addWidget(cbSumy);
    sums->addStretch();
    auto *exportButton = new QPushButton(tr("export"), t.page);
    exportButton->setObjectName(u"LMDButton5"_s);
    sums->addWidget(exportButton);
    t.below->addLayout(sums);
    Panel1 = new QFrame(t.page);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *panelRow = new QHBoxLayout(Panel1);
    P1 = new QProgressBar(Panel1);
    P1->setObjectName(u"P1"_s);
    P1->setRange(0, 100);
    // QProgressBar itself replaces %p with the percentage, so the text must reach it with that
    // mark intact and untouched by arg().
    P1->setFormat(tr("čekejte prosím...") + u" %p%"_s);
    Label14 = new QLabel(Panel1);
    Label14->setObjectName(u"Label14"_s);
    panelRow->addWidget(P1, 1);
    panelRow->addWidget(Label14);
    Panel1->hide();
    t.below->addWidget(Panel1);
    QStringList titles;
    for (const char *title : gridTitles)
        titles << tr(title);
    SMDBGrid1 = workloadgrid::make(t.page, u"SMDBGrid1"_s, titles);
    SMDBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *copy = new QAction(tr("Kopírovat Evid.č do clipboardu"), SMDBGrid1);
    SMDBGrid1->addAction(copy);
    t.below->addWidget(SMDBGrid1, 1);
    // The sums and the measure choice belong to two of the views; they stay hidden until
    // NastavGraf finds one of those chosen.
    for (QWidget *w : {static_cast<QWidget *>(Sum1), static_cast<QWidget *>(Sum2),
                       static_cast<QWidget *>(measures), static_cast<QWidget *>(cbSumy)})
        w->hide();

    // The connections use clicked and idClicked, which setChecked() does not emit. Restoring
    // settings and the resets in NastavGraf can therefore change buttons without starting a run or
    // a second redraw.
    connect(btnPrepocet, &QPushButton::clicked, this, &TfrmGrafPomerOprav::btnPrepocetClick);
    for (QCheckBox *tick : {CheckBox1, CheckBox2})
        connect(tick, &QCheckBox::clicked, this, &TfrmGrafPomerOprav::NastavGraf);
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] {
        // Forgets a title the user sorted by, so that NastavGraf puts the rows into the new view's
        // own order.
        m_sortColumn = -1;
        NastavGraf();
    });
    // Ticking or unticking the type-3 sum recomputes at once.
    connect(cbSumTyp3, &QCheckBox::clicked, this, &TfrmGrafPomerOprav::btnPrepocetClick);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { redraw(tab(0)); });
    connect(cbSumy, &QCheckBox::clicked, this, [this] { redraw(tab(0)); });
    connect(SMDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmGrafPomerOprav::titleClicked);
    connect(copy, &QAction::triggered, this, [this] {
        const int row = SMDBGrid1->currentRow();
        // With no current row currentRow() is -1 and the clipboard keeps what it had.
        if (row >= 0 && SMDBGrid1->item(row, 0))
            QApplication::clipboard()->setText(SMDBGrid1->item(row, 0)->text());
    });
    connect(exportButton, &QPushButton::clicked, this,
            [this] { workloadgrid::exportRows(this->context(), *SMDBGrid1, this); });

    // Restoring needs the widgets in place, so it follows all the building. The input filters come
    // after it, once both filter buttons have their source.
    restoreSettings();
    restoreOwnSettings();
    // The user's input filter of the performed maintenance on both sources.
    core::data::runShowingErrors(&context.prompt, [this] {
        btnFiltr1->applyInputFilter();
        btnFiltr2->applyInputFilter();
    });
}

// Defined here, where TableDataset is a complete type; the header only declares it, and the
// unique_ptr members could not delete it there.
TfrmGrafPomerOprav::~TfrmGrafPomerOprav() = default;

// Builds one row of inputs per kind of period, with the two periods side by side. The object names
// end in 1 or 2 and double as the setting keys in restoreOwnSettings and storeSettings, so
// renaming a widget loses its stored value.
void TfrmGrafPomerOprav::buildPeriods(QVBoxLayout *into)
{
    QWidget *page = tab(0).page;
    auto *box = new QGroupBox(tr("Období"), page);
    box->setObjectName(u"LMDGroupBox1"_s);
    auto *grid = new QGridLayout(box);
    Obdobi = new QButtonGroup(box);
    const QStringList kinds = {tr("Rok"), tr("Čtvrtletí"), tr("Měsíc"), tr("Týden"), tr("Od-Do")};
    const QStringList names = {u"rbRok"_s, u"rbCtvrtleti"_s, u"rbMesic"_s, u"rbTyden"_s,
                               u"rbOdDo"_s};
    for (int k = 0; k < kinds.size(); ++k) {
        auto *button = new QRadioButton(kinds[k], box);
        button->setObjectName(names[k]);
        // The id is the row number and kind() casts it to RatioPeriodKind, so the captions must
        // stay in the order of that enum.
        Obdobi->addButton(button, k);
        grid->addWidget(button, k, 0);
    }
    Obdobi->button(0)->setChecked(true);
    const QStringList years = numberItems(2006, 2030);
    for (int p = 0; p < 2; ++p) {
        const QString n = QString::number(p + 1);
        // Leaves room for the "x" between the periods: period 0 takes columns 1 and 2, the "x"
        // column 3, and period 1 columns 4 and 5. A year has a single list and spans both of its
        // columns.
        const int column = 1 + p * 3;
        cbRok[p] = periodList(box, u"cbRok"_s + n, years);
        grid->addWidget(cbRok[p], 0, column, 1, 2);
        cbCtvrtleti[p] = periodList(box, u"cbCtvrtleti"_s + n, numberItems(1, 4));
        cbCtvrtletiRok[p] = periodList(box, u"cbCtvrtletiRok"_s + n, years);
        grid->addWidget(cbCtvrtleti[p], 1, column);
        grid->addWidget(cbCtvrtletiRok[p], 1, column + 1);
        cbMesic[p] = periodList(box, u"cbMesic"_s + n, numberItems(1, 12, 2));
        cbMesicRok[p] = periodList(box, u"cbMesicRok"_s + n, years);
        grid->addWidget(cbMesic[p], 2, column);
        grid->addWidget(cbMesicRok[p], 2, column + 1);
        cbTyden[p] = periodList(box, u"cbTyden"_s + n, numberItems(1, 53));
        cbTydenRok[p] = periodList(box, u"cbTydenRok"_s + n, years);
        grid->addWidget(cbTyden[p], 3, column);
        grid->addWidget(cbTydenRok[p], 3, column + 1);
        deOD[p] = dateEdit(box);
        deOD[p]->setObjectName(u"deOD"_s + n);
        deDO[p] = dateEdit(box);
        deDO[p]->setObjectName(u"deDO"_s + n);
        grid->addWidget(deOD[p], 4, column);
        grid->addWidget(deDO[p], 4, column + 1);
        // The separators are added once, during the first pass, one for each of the five rows.
        if (p == 0)
            for (int row = 0; row < 5; ++row)
                grid->addWidget(new QLabel(u"x"_s, box), row, 3);
    }
    into->addWidget(box);
    auto *ticks = new QHBoxLayout;
    CheckBox1 = new QCheckBox(u"1"_s, page);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(u"2"_s, page);
    CheckBox2->setObjectName(u"CheckBox2"_s);
    CheckBox2->setChecked(true);
    btnPrepocet = new QPushButton(tr("Přepočet"), page);
    btnPrepocet->setObjectName(u"btnPrepocet"_s);
    btnPrepocet->setStyleSheet(u"background: lime;"_s);
    ticks->addWidget(CheckBox1);
    ticks->addWidget(CheckBox2);
    ticks->addWidget(btnPrepocet, 1);
    into->addLayout(ticks);
}

// Adds the filters, the view choice and the type-3 tick. Filter 1 works on m_sources[0], the
// repairs, and filter 2 on m_sources[1], the preventive maintenance; btnPrepocetClick passes them
// to compute() in the same order.
void TfrmGrafPomerOprav::buildOptions(QVBoxLayout *into)
{
    QWidget *page = tab(0).page;
    auto *filters = new QGroupBox(tr("Filtr"), page);
    filters->setObjectName(u"GroupBox4"_s);
    auto *rows = new QGridLayout(filters);
    const QStringList labels = {tr("oprav"), tr("prev.údržeb")};
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        auto *buttons = new ui::forms::FilterButtons(this->context(), filters,
                                                     {.lamp = u"btnFiltr"_s + n,
                                                      .stored = u"btnStoredFilters"_s + n,
                                                      .storedCaption = {},
                                                      .withStored = true,
                                                      .inputFiltersOffered = true});
        buttons->setList(*m_sources[std::size_t(i)], nullptr);
        rows->addLayout(buttons->row(), i, 0);
        rows->addWidget(new QLabel(labels[i], filters), i, 1);
        (i == 0 ? btnFiltr1 : btnFiltr2) = buttons;
    }
    into->addWidget(filters);
    // The button ids are cast to RatioView in t.draw and NastavGraf, so the captions must keep the
    // order of that enum.
    RadioGroup2 =
        radioBox(page, into, QString(),
                 {tr("Počet Oprav a Prev.údržeb"), tr("Suma ČlověkoHodin Oprav a Prev.údržeb"),
                  tr("Suma Prostojů a Prev.údržeb"), tr("Elektro a Mech prostoje"),
                  tr("Prostoje podle profese")},
                 u"RadioGroup2"_s, false);
    cbSumTyp3 = new QCheckBox(tr("sum za Typ3"), page);
    cbSumTyp3->setObjectName(u"cbSumTyp3"_s);
    into->addWidget(cbSumTyp3);
}

workload::RatioPeriodKind TfrmGrafPomerOprav::kind() const
{
    // checkedId() is -1 when no button is checked; max() turns that into 0, the year.
    return RatioPeriodKind(std::max(0, Obdobi->checkedId()));
}

// Collects the raw input of one period, 0 or 1, for the chosen kind. The slots are year, number
// within the year, from and to; those the kind does not use stay empty. A quarter fills the first
// two, "Od-Do" the last two. Whether the input makes a valid period is decided by RatioPeriod::of.
workload::RatioPeriodEntry TfrmGrafPomerOprav::entry(int period) const
{
    const auto p = std::size_t(period);
    switch (kind()) {
    case RatioPeriodKind::Year: return {cbRok[p]->currentText(), {}, {}, {}};
    case RatioPeriodKind::Quarter:
        return {cbCtvrtletiRok[p]->currentText(), cbCtvrtleti[p]->currentText(), {}, {}};
    case RatioPeriodKind::Month:
        return {cbMesicRok[p]->currentText(), cbMesic[p]->currentText(), {}, {}};
    case RatioPeriodKind::Week:
        return {cbTydenRok[p]->currentText(), cbTyden[p]->currentText(), {}, {}};
    case RatioPeriodKind::FromTo: return {{}, {}, deOD[p]->date(), deDO[p]->date()};
    }
    return {};
}

QString TfrmGrafPomerOprav::periodTitle() const
{
    return workload::RatioPeriod::titleOf(kind(), workload::RatioPeriod::labelOf(kind(), entry(0)),
                                          workload::RatioPeriod::labelOf(kind(), entry(1)),
                                          CheckBox1->isChecked(), CheckBox2->isChecked());
}

void TfrmGrafPomerOprav::btnPrepocetClick()
{
    // Does nothing while the screen is filling, so a run cannot begin on top of another read.
    if (filling())
        return;
    // Both periods are converted before anything is read or changed, so a refusal leaves the last
    // result, the grid and the chart standing.
    const auto first = workload::RatioPeriod::of(kind(), entry(0));
    const auto second = workload::RatioPeriod::of(kind(), entry(1));
    if (!first || !second) {
        context().prompt.message(workload::RatioPeriod::refusal(), core::Prompt::Icon::Warning);
        return;
    }
    auto &dm = ui::forms::dataModules(context()).get<core::modules::TDM>();
    // The condition on the user's machines is joined to both filters below, so repairs and
    // preventive maintenance are restricted alike.
    const workload::SqlCondition rights = workload::SqlCondition::machineRights(
        dm.loggedUserCode(), dm.loggedUserIsAdministrator(), u"Udrzby.EvidCisloStroje"_s);
    // Stays empty when the computation fails; the old result is replaced only after the test
    // below.
    std::optional<workload::RatioResult> computed;
    core::data::runShowingErrors(&context().prompt, [&] {
        const core::services::WaitCursor wait;
        P1->setValue(0);
        Panel1->show();
        // The guard hides the panel on the way out of the lambda, also when compute() throws.
        const auto hidePanel = qScopeGuard([this] { Panel1->hide(); });
        const workload::RepairPreventiveRatio ratio(context().connection);
        computed = ratio.compute(
            {*first, *second}, workload::SqlCondition::ofFilter(*m_sources[0]) && rights,
            workload::SqlCondition::ofFilter(*m_sources[1]) && rights, {},
            [this](int pass, int percent) {
                Label14->setText(u"%1/8"_s.arg(pass));
                P1->setValue(percent);
                // Repaints only: a click cannot start a second run inside this one.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        // The sum by type 3 reworks the computed rows and must come before they are moved into
        // m_result. The flag byType3 then decides the first column's title.
        if (computed && cbSumTyp3->isChecked())
            ratio.sumByType3(*computed);
        // Reached only when nothing above has thrown, so failed runs are not counted.
        ++m_reads;
    });
    if (!computed)
        return;
    m_result = std::move(*computed);
    m_computed = true;
    // The labels are kept with the result because the inputs can be changed afterwards without a
    // new run.
    m_label1 = workload::RatioPeriod::labelOf(kind(), entry(0));
    m_label2 = workload::RatioPeriod::labelOf(kind(), entry(1));
    SMDBGrid1->horizontalHeaderItem(0)->setText(m_result.byType3 ? tr("Typ3") : tr("Evid.č."));
    // New rows start in the view's own order, even if the former ones were sorted by a title.
    m_sortColumn = -1;
    NastavGraf();
}

void TfrmGrafPomerOprav::NastavGraf()
{
    if (!m_computed)
        return;
    const RatioView view = RatioView(RadioGroup2->checkedId());
    // Sorts only when no title is chosen. Ticking a period on or off comes through here too and
    // keeps the order the user clicked.
    if (m_sortColumn < 0)
        workload::RatioCharts::sortFor(m_result, view);
    const bool withSums =
        view == RatioView::DowntimeAndPreventive || view == RatioView::MechanicalElectrical;
    // The measures' group box is not a member, so it is reached as the parent of its first button.
    for (QWidget *w :
         {static_cast<QWidget *>(Sum1), static_cast<QWidget *>(Sum2),
          RadioGroup1->buttons().first()->parentWidget(), static_cast<QWidget *>(cbSumy)})
        w->setVisible(withSums);
    if (withSums) {
        const QStringList texts = workload::RatioCharts::sumTexts(m_result, view);
        // value() gives an empty string when the list is shorter, where operator[] would go out of
        // range.
        Sum1->setText(texts.value(0));
        Sum2->setText(texts.value(1));
        const bool mech = view == RatioView::MechanicalElectrical;
        const QStringList items = mech ? QStringList{tr("Mech"), tr("Ele"), tr("Oboje")}
                                       : QStringList{tr("Prostoj"), tr("Prev.údržba"), tr("Oboje")};
        for (int i = 0; i < 3; ++i)
            RadioGroup1->button(i)->setText(items[i]);
        // Each call goes back to both measures with sums shown. That fits the renamed buttons, as
        // a choice such as "Mech" has no counterpart in the other view.
        RadioGroup1->button(2)->setChecked(true);
        cbSumy->setChecked(true);
    }
    // The page size is set before the redraw. The spin box is hidden but still holds the view's
    // value.
    tab(0).perPage->setValue(workload::RatioCharts::perPage(view));
    fillGrid();
    redraw(tab(0));
}

// Rebuilds the grid from m_result.rows in their present order, so it has to be called after each
// sort.
void TfrmGrafPomerOprav::fillGrid()
{
    QList<QStringList> rows;
    for (const RatioRow &row : m_result.rows) {
        QStringList cells;
        for (int c = 0; c < gridColumns; ++c)
            cells << cellText(row, c, m_result.totals.downtime);
        rows << cells;
    }
    workloadgrid::fill(*SMDBGrid1, rows);
}

void TfrmGrafPomerOprav::titleClicked(int column)
{
    if (!m_computed)
        return;
    // Ascending first, then each click on the same title turns the order.
    m_descending = column == m_sortColumn && !m_descending;
    // Must follow the line above, which compares with the previous column. Clicking title 6 three
    // times gives ascending, descending, ascending; clicking title 7 next starts ascending again.
    m_sortColumn = column;
    const double total = m_result.totals.downtime;
    // The stable sort keeps the former order among equal rows: sorting by name and then by a count
    // leaves the names in order within the same count.
    std::stable_sort(m_result.rows.begin(), m_result.rows.end(),
                     [column, total, this](const RatioRow &a, const RatioRow &b) {
                         if (column < 2) {
                             const QString x = column == 0 ? a.machine : a.name;
                             const QString y = column == 0 ? b.machine : b.name;
                             const int order = x.compare(y, Qt::CaseInsensitive);
                             return m_descending ? order > 0 : order < 0;
                         }
                         // A missing figure counts as lower than any real one, so blank cells come
                         // first in ascending and last in descending order.
                         const double x = cellValue(a, column, total).value_or(-1e300);
                         const double y = cellValue(b, column, total).value_or(-1e300);
                         return m_descending ? x > y : x < y;
                     });
    fillGrid();
    redraw(tab(0));
    // After a new order the page on show would hold other rows, so the chart goes back to the
    // beginning.
    tab(0).chart->showPage(0);
}

// Reads back what storeSettings writes, under the same keys. The value a widget already has serves
// as its default, so a first start keeps what the builders have set.
void TfrmGrafPomerOprav::restoreOwnSettings()
{
    charts::ChartSettings &s = settings();
    for (int p = 0; p < 2; ++p)
        for (QComboBox *list : {cbRok[p], cbCtvrtleti[p], cbCtvrtletiRok[p], cbMesic[p],
                                cbMesicRok[p], cbTyden[p], cbTydenRok[p]})
            list->setCurrentText(s.value(list->objectName(), list->currentText()).toString());
    for (QDateEdit *edit : {deOD[0], deDO[0], deOD[1], deDO[1]})
        edit->setDate(s.date(edit->objectName(), edit->date()));
    // button() returns null for an id the group does not have; the checked button then stays.
    if (QAbstractButton *button = Obdobi->button(s.value(u"Obdobi"_s, 0).toInt()))
        button->setChecked(true);
    if (QAbstractButton *button = RadioGroup2->button(s.value(u"RadioGroup2"_s, 0).toInt()))
        button->setChecked(true);
    for (QCheckBox *tick : {CheckBox1, CheckBox2, cbSumTyp3})
        tick->setChecked(s.value(tick->objectName(), tick->isChecked()).toBool());
}

void TfrmGrafPomerOprav::storeSettings()
{
    // The base class stores its part first, then this screen adds its own. The measure choice and
    // the sums tick are not written here, since NastavGraf resets them anyway.
    ChartScreen::storeSettings();
    charts::ChartSettings &s = settings();
    // Lists are stored by text and not by index, so a stored year still fits when the list gains
    // items.
    for (int p = 0; p < 2; ++p)
        for (QComboBox *list : {cbRok[p], cbCtvrtleti[p], cbCtvrtletiRok[p], cbMesic[p],
                                cbMesicRok[p], cbTyden[p], cbTydenRok[p]})
            s.setValue(list->objectName(), list->currentText());
    for (QDateEdit *edit : {deOD[0], deDO[0], deOD[1], deDO[1]})
        s.setDate(edit->objectName(), edit->date());
    s.setValue(u"Obdobi"_s, Obdobi->checkedId());
    s.setValue(u"RadioGroup2"_s, RadioGroup2->checkedId());
    for (QCheckBox *tick : {CheckBox1, CheckBox2, cbSumTyp3})
        s.setValue(tick->objectName(), tick->isChecked());
}

} // namespace statistics
