/*
 * Computes MTBF and MTTR per week or month and shows them as a table, a trend chart and an export.
 * btnPrepocet2Click is where a new result enters: it asks, computes into m_periods and hands over
 * to showPeriods, which fills the table and ends in RadioGroup3Click, which draws the chart. Later
 * changes of the display options re-enter at one of these two and reuse the stored result.
 * m_picked holds the accepted choice of machines and sets the number of extra columns in the table
 * and the export. Until m_periods holds a result, table, chart and export do nothing.
 */
#include "statistics/forms/MtbfPeriodTab.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/MtbfSettings.h"
#include "statistics/forms/MtbfTabTools.h"
#include "statistics/mtbf/MtbfCharts.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "ui/forms/FilterButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace statistics {

// Lays the page out from left to right: the machine picker, the table above the chart, then the
// controls. The tab keeps references to tools and machines, so both must outlive it.
MtbfPeriodTab::MtbfPeriodTab(MtbfTabTools &tools, core::data::TableDataset &machines,
                             QWidget *parent)
    : QWidget(parent)
    , m_tools(tools)
    , m_machines(machines)
{
    QWidget *page = this;
    auto *layout = new QHBoxLayout(page);
    auto *pickerBox = new QGroupBox(tr(" Stroje [0]"), page);
    auto *pickerLayout = new QVBoxLayout(pickerBox);
    gridStrojeAll = machineChecklist(m_tools.context(), pickerBox);
    // The title is set after pickerChanged because it counts m_picked, the accepted choice, and
    // not the ticks: after a refused tick it still shows the old number.
    connect(gridStrojeAll, &QListWidget::itemChanged, this, [this, pickerBox] {
        pickerChanged();
        pickerBox->setTitle(tr(" Stroje [%1]").arg(m_picked.size()));
    });
    pickerLayout->addWidget(gridStrojeAll);
    auto *clear = new QPushButton(tr("Odznačit vše"), pickerBox);
    // Unticking goes through itemChanged, so m_picked and the count in the title follow without
    // being reset here.
    connect(clear, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < gridStrojeAll->count(); ++i)
            gridStrojeAll->item(i)->setCheckState(Qt::Unchecked);
    });
    pickerLayout->addWidget(clear);
    layout->addWidget(pickerBox);

    auto *split = new QSplitter(Qt::Vertical, page);
    gridMTBF = new QTableWidget(0, 5, page);
    split->addWidget(gridMTBF);
    DBChart3 = new MtbfChartView(split);
    DBChart3->setObjectName(u"DBChart3"_s);
    DBChart3->setMinimumHeight(260);
    DBChart3->hide();
    split->addWidget(DBChart3);
    layout->addWidget(split, 1);
    DBChart3->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBChart3->addAction(tr("Title Font"), this, [this] { titleFontClick(); });
    DBChart3->addAction(tr("Label Font"), this, [this] { labelFontClick(); });
    DBChart3->addAction(u""_s)->setSeparator(true);
    LinieGrafu2 = new QAction(tr("Volitelná linie v grafu"), DBChart3);
    LinieGrafu2->setCheckable(true);
    // triggered comes from a user's click but not from setChecked, so load can restore the tick
    // without opening the prompt for the value.
    connect(LinieGrafu2, &QAction::triggered, this, &MtbfPeriodTab::LinieGrafu2Click);
    DBChart3->addAction(LinieGrafu2);

    auto *right = new QVBoxLayout;
    // rangeBox fills PrepOD2 and PrepDO2 through its reference parameters and takes grid rows 0
    // and 1, so the tab's own controls start at row 2.
    auto [range, grid] = MtbfTabTools::rangeBox(page, PrepOD2, PrepDO2, 3);
    grid->addWidget(new QLabel(tr("Období"), range), 2, 0);
    rgObdobi = new QComboBox(range);
    rgObdobi->addItems({tr("týden"), tr("měsíc")});
    rgObdobi->setCurrentIndex(1);
    grid->addWidget(rgObdobi, 2, 1);
    auto *recompute = new QPushButton(tr("Přepočet"), range);
    connect(recompute, &QPushButton::clicked, this, &MtbfPeriodTab::btnPrepocet2Click);
    grid->addWidget(recompute, 3, 0, 1, 2);
    btnFiltr2 = new ui::forms::FilterButtons(m_tools.context(), range,
                                             {u"btnFiltr2"_s, {}, {}, false, true});
    grid->addLayout(btnFiltr2->row(), 4, 0, 1, 2);
    // The picker lists the machines of the tab's filter.
    connect(btnFiltr2, &ui::forms::FilterButtons::filterChosen, this, [this, pickerBox] {
        core::data::runShowingErrors(&m_tools.context().prompt, [&] {
            fillMachineChecklist(m_tools.context(), *gridStrojeAll,
                                 MtbfTabTools::numbersOf(m_machines));
        });
        // The ticks of the former list no longer count, so the accepted choice starts again from
        // none and the title is set to match.
        m_picked.clear();
        pickerBox->setTitle(tr(" Stroje [%1]").arg(0));
    });
    right->addWidget(range);
    cbMTBFbezPoruch2 = new QCheckBox(tr("MTBF i bez poruch"), page);
    cbPrumMTBF2 = new QCheckBox(tr("MTBFsum=průměr"), page);
    cbPrumMTBF2->setChecked(true);
    // The summary is worked out from the stored periods while they are shown, so a toggle just
    // refills table and chart. cbMTBFbezPoruch2 is an input of compute instead and takes effect
    // with the next recalculation.
    connect(cbPrumMTBF2, &QCheckBox::toggled, this, [this] { showPeriods(); });
    right->addWidget(cbMTBFbezPoruch2);
    right->addWidget(cbPrumMTBF2);
    auto *figure = new QGroupBox(page);
    auto *figureLayout = new QGridLayout(figure);
    RadioGroup3 = new QButtonGroup(this);
    const QStringList figures = {tr("MTBF"), tr("MTTR")};
    std::array<QLineEdit *, 2> targets{};
    // i is the button's id, its grid row and the index into targets: 0 for MTBF, 1 for MTTR.
    // RadioGroup3Click relies on id 1 meaning MTTR.
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(figures[i], figure);
        RadioGroup3->addButton(button, i);
        figureLayout->addWidget(button, i, 0);
        figureLayout->addWidget(new QLabel(tr("Cíl"), figure), i, 1);
        targets[std::size_t(i)] = new QLineEdit(figure);
        figureLayout->addWidget(targets[std::size_t(i)], i, 2);
        auto *ok = new QPushButton(tr("ok"), figure);
        connect(ok, &QPushButton::clicked, this, &MtbfPeriodTab::RadioGroup3Click);
        figureLayout->addWidget(ok, i, 3);
    }
    eYvalueMTBF = targets[0];
    eYvalueMTBF->setObjectName(u"eYvalueMTBF"_s);
    eYvalueMTTR = targets[1];
    eYvalueMTTR->setObjectName(u"eYvalueMTTR"_s);
    RadioGroup3->button(0)->setChecked(true);
    connect(RadioGroup3, &QButtonGroup::idClicked, this, &MtbfPeriodTab::RadioGroup3Click);
    right->addWidget(figure);
    auto *perPage = new QHBoxLayout;
    perPage->addWidget(new QLabel(tr("Hodnot na stránce grafu"), page));
    ePocetHodnot2 = new QSpinBox(page);
    ePocetHodnot2->setObjectName(u"ePocetHodnot2"_s);
    ePocetHodnot2->setRange(1, 100);
    ePocetHodnot2->setValue(12);
    // The chart takes a new page size straight from the spin box; a later redraw passes the same
    // number through its settings.
    connect(ePocetHodnot2, &QSpinBox::valueChanged, DBChart3, &MtbfChartView::setPerPage);
    perPage->addWidget(ePocetHodnot2);
    right->addLayout(perPage);
    auto *exportButton = new QPushButton(tr("export"), page);
    exportButton->setObjectName(u"btnExport2"_s);
    connect(exportButton, &QPushButton::clicked, this, &MtbfPeriodTab::export2Click);
    right->addWidget(exportButton);
    right->addWidget(MtbfTabTools::chartButtons(page, u"LMDButton7"_s, u"LMDButton9"_s,
                                                [this] { return DBChart3; }));
    right->addStretch();
    layout->addLayout(right);
}

// Unticking resets the value and redraws without the line. Ticking asks for a value, offering the
// last text; a prompt that returns nothing keeps that text, and a text numberOf cannot read puts
// the line at 0.
void MtbfPeriodTab::LinieGrafu2Click()
{
    m_lineY2 = 0;
    if (LinieGrafu2->isChecked()) {
        m_lineValue2 = m_tools.askValue(tr("Hodnota Y : "), m_lineValue2);
        m_lineY2 = charts::numberOf(m_lineValue2).value_or(0);
    }
    RadioGroup3Click();
}

void MtbfPeriodTab::titleFontClick()
{
    m_tools.pickFont(true, {DBChart3});
}

void MtbfPeriodTab::labelFontClick()
{
    m_tools.pickFont(false, {DBChart3});
}

// Run before the first recalculation, the signals raised by these setters find no m_periods and
// draw nothing.
void MtbfPeriodTab::load(const MtbfSettings &settings)
{
    settings.readDate("PrepOD2", *PrepOD2);
    settings.readDate("PrepDO2", *PrepDO2);
    // The clamp keeps a stored index within the two entries: 5 becomes 1 (month), -2 becomes 0
    // (week).
    rgObdobi->setCurrentIndex(std::clamp(settings.value("rgObdobi", 1).toInt(), 0, 1));
    eYvalueMTBF->setText(settings.value("eYvalueMTBF").toString());
    eYvalueMTTR->setText(settings.value("eYvalueMTTR").toString());
    settings.readTick("cbMTBFbezPoruch2", *cbMTBFbezPoruch2);
    settings.readTick("cbPrumMTBF2", *cbPrumMTBF2);
    settings.readTick("LinieGrafu2", *LinieGrafu2);
    m_lineValue2 = settings.value("LinieY2", m_lineValue2).toString();
    // LinieGrafu2Click does not run for a restored tick, so the number behind the text is derived
    // here; without this the line would sit at 0.
    if (LinieGrafu2->isChecked())
        m_lineY2 = charts::numberOf(m_lineValue2).value_or(0);
    ePocetHodnot2->setValue(settings.value("ePocetHodnot2", 12).toInt());
    DBChart3->setTitleFont(settings.titleFont());
    DBChart3->setLabelFont(settings.labelFont());
}

// Uses the same names as load, so a setting added here needs its counterpart there. The line is
// kept as typed text, from which load derives the number. Fonts are absent because pickFont writes
// them when they are chosen.
void MtbfPeriodTab::store(MtbfSettings &settings) const
{
    settings.writeDate("PrepOD2", *PrepOD2);
    settings.writeDate("PrepDO2", *PrepDO2);
    settings.setValue("rgObdobi", rgObdobi->currentIndex());
    settings.setValue("eYvalueMTBF", eYvalueMTBF->text());
    settings.setValue("eYvalueMTTR", eYvalueMTTR->text());
    settings.setValue("cbMTBFbezPoruch2", cbMTBFbezPoruch2->isChecked());
    settings.setValue("cbPrumMTBF2", cbPrumMTBF2->isChecked());
    settings.setValue("LinieGrafu2", LinieGrafu2->isChecked());
    settings.setValue("LinieY2", m_lineValue2);
    settings.setValue("ePocetHodnot2", ePocetHodnot2->value());
}

// Redraws the chart from the stored result and the present choices. It serves the radio buttons,
// both ok buttons, the line switch and showPeriods, so it can be called before there is a result;
// it then returns and leaves the chart as it is.
void MtbfPeriodTab::RadioGroup3Click()
{
    if (!m_periods || m_periods->periods.empty())
        return;
    const QString format = u"dd.MM.yyyy"_s;
    mtbf::PeriodChartSettings settings;
    settings.mttr = RadioGroup3->checkedId() == 1;
    settings.meanSummary = cbPrumMTBF2->isChecked();
    // Left unset while the action is unticked, which keeps "no line" apart from a line at the
    // value 0.
    if (LinieGrafu2->isChecked())
        settings.optionalLine = m_lineY2;
    settings.targetText = (settings.mttr ? eYvalueMTTR : eYvalueMTBF)->text();
    settings.from = PrepOD2->date().toString(format);
    settings.to = PrepDO2->date().toString(format);
    settings.kindText = rgObdobi->currentText();
    settings.filterText = MtbfTabTools::filterLines(m_machines, false);
    settings.picked = m_picked;
    settings.perPage = ePocetHodnot2->value();
    DBChart3->setPicture(mtbf::MtbfCharts::periodChartOf(*m_periods, settings));
    DBChart3->show();
}

// Needs a result in m_periods, which export2Click checks first. Machine columns are named by their
// position in m_picked: with two picked, MTTR is followed by MTBF1, MTBF2, MTTR1, MTTR2.
// showPeriods uses the same order, so a change must be made in both.
void MtbfPeriodTab::fillPeriodRows(core::data::MemDataset &rows) const
{
    using core::data::FieldType;
    rows.declareField(u"Obdobi"_s, FieldType::String, 7);
    rows.declareField(u"Od"_s, FieldType::Date);
    rows.declareField(u"Do"_s, FieldType::Date);
    rows.declareField(u"MTBF"_s, FieldType::Float);
    rows.declareField(u"MTTR"_s, FieldType::Float);
    const int picked = int(m_picked.size());
    for (int k = 0; k < picked; ++k)
        rows.declareField(u"MTBF%1"_s.arg(k + 1), FieldType::Float);
    for (int k = 0; k < picked; ++k)
        rows.declareField(u"MTTR%1"_s.arg(k + 1), FieldType::Float);
    rows.open();
    // An absent figure becomes a null QVariant, which keeps it distinct from a real 0.
    const auto value = [](const std::optional<double> &v) { return v ? QVariant(*v) : QVariant(); };
    for (const mtbf::PeriodRow &p : m_periods->periods) {
        rows.append();
        rows[u"Obdobi"_s] = p.period.key;
        rows[u"Od"_s] = p.period.from;
        rows[u"Do"_s] = p.period.to;
        rows[u"MTBF"_s] = value(p.mtbfSummary(cbPrumMTBF2->isChecked()));
        rows[u"MTTR"_s] = value(p.mttrSummary());
        for (int k = 0; k < picked; ++k) {
            rows[u"MTBF%1"_s.arg(k + 1)] = value(p.pickedMtbf[std::size_t(k)]);
            rows[u"MTTR%1"_s.arg(k + 1)] = value(p.pickedMttr[std::size_t(k)]);
        }
        rows.post();
    }
    rows.first();
}

void MtbfPeriodTab::export2Click()
{
    if (!m_periods || m_periods->periods.empty())
        return;
    core::data::MemDataset rows(u"gridMTBF"_s);
    fillPeriodRows(rows);
    m_tools.exportRows(rows, *gridMTBF);
}

QStringList MtbfPeriodTab::pickedMachines() const
{
    return checkedMachines(*gridStrojeAll);
}

// Accepts the ticks as the new m_picked, or undoes the surplus when there are more than maxPicked.
// m_picked thus keeps the last choice within the limit, which the undo compares with.
void MtbfPeriodTab::pickerChanged()
{
    if (m_picking)
        return;
    const QStringList picked = pickedMachines();
    if (picked.size() > mtbf::MtbfByPeriod::maxPicked) {
        m_tools.context().prompt.message(tr("Vyberte max 10 strojů!"), core::Prompt::Icon::Warning);
        // Unticking raises itemChanged again; the flag makes those nested calls return at once, so
        // m_picked stays untouched during the loop.
        m_picking = true;
        for (int i = 0; i < gridStrojeAll->count(); ++i) {
            QListWidgetItem *item = gridStrojeAll->item(i);
            const QString number = item->data(Qt::UserRole).toString();
            // Ticks missing from the accepted choice are taken back: with maxPicked machines
            // accepted and one more ticked, just the new one is cleared.
            if (item->checkState() == Qt::Checked && !m_picked.contains(number))
                item->setCheckState(Qt::Unchecked);
        }
        m_picking = false;
        return;
    }
    m_picked = picked;
}

// Checks the dates, asks for consent and checks the picked count before it drops the old result,
// so a refusal leaves m_periods as it was. A range of a single day passes, since from may equal
// to.
void MtbfPeriodTab::btnPrepocet2Click()
{
    DBChart3->hide();
    const QDate from = PrepOD2->date();
    const QDate to = PrepDO2->date();
    if (!from.isValid() || !to.isValid() || from > to)
        return;
    // Without a filter there are two questions, first about running over the whole machine list,
    // then about the period; with a filter the first is skipped. A no to either ends the run.
    if ((!m_machines.isFiltered()
         && !m_tools.context().prompt.confirm(tr("Opravdu přepočítat pro všechny stroje?")))
        || !m_tools.confirmPeriod(from, to))
        return;
    const QStringList picked = pickedMachines();
    const QString refusal = mtbf::MtbfByPeriod::pickedRefusal(int(picked.size()));
    if (!refusal.isEmpty()) {
        m_tools.context().prompt.message(refusal, core::Prompt::Icon::Warning);
        return;
    }
    m_picked = picked;
    // Cleared before the run, so that a compute that throws leaves it empty and RadioGroup3Click
    // and export2Click find nothing to work on.
    m_periods.reset();
    core::data::runShowingErrors(&m_tools.context().prompt, [&] {
        // Lives as long as the lambda's scope: the progress panel shows now and is hidden when the
        // scope is left, also by an exception.
        MtbfRun run(m_tools.shell());
        m_periods = mtbf::MtbfByPeriod(m_tools.context().connection)
                        .compute(m_tools.machines(m_machines), from, to,
                                 rgObdobi->currentIndex() == 0 ? mtbf::PeriodKind::Week
                                                               : mtbf::PeriodKind::Month,
                                 picked, cbMTBFbezPoruch2->isChecked(), run.progress());
    });
    showPeriods();
    if (!m_periods || m_periods->periods.empty())
        m_tools.context().prompt.message(tr("No record!"));
}

// Five fixed columns come first, then the MTBF of the picked machines, then their MTTR. With three
// picked there are 11 columns, and the second machine has its MTBF in column 6 and its MTTR in
// column 9.
void MtbfPeriodTab::showPeriods()
{
    if (!m_periods)
        return;
    QStringList heads = {tr("Období"), tr("Od"), tr("Do"), tr("MTBF"), tr("MTTR")};
    for (const QString &machine : m_picked)
        heads << tr("MTBF [%1] ").arg(machine);
    for (const QString &machine : m_picked)
        heads << tr("MTTR [%1] ").arg(machine);
    gridMTBF->setColumnCount(int(heads.size()));
    gridMTBF->setHorizontalHeaderLabels(heads);
    const auto &periods = m_periods->periods;
    gridMTBF->setRowCount(int(periods.size()));
    const QString format = u"dd.MM.yyyy"_s;
    const int picked = int(m_picked.size());
    for (int i = 0; i < int(periods.size()); ++i) {
        const mtbf::PeriodRow &p = periods[std::size_t(i)];
        // setItem gives the cell to the table, which deletes the one it replaces, so a refill
        // needs no clearing first.
        gridMTBF->setItem(i, 0, figureCell(p.period.key, false));
        gridMTBF->setItem(i, 1, figureCell(p.period.from.toString(format)));
        gridMTBF->setItem(i, 2, figureCell(p.period.to.toString(format)));
        gridMTBF->setItem(i, 3, figureCell(figureText(p.mtbfSummary(cbPrumMTBF2->isChecked()), 2)));
        gridMTBF->setItem(i, 4, figureCell(figureText(p.mttrSummary(), 2)));
        for (int k = 0; k < picked; ++k) {
            gridMTBF->setItem(i, 5 + k, figureCell(figureText(p.pickedMtbf[std::size_t(k)], 2)));
            gridMTBF->setItem(i, 5 + picked + k,
                              figureCell(figureText(p.pickedMttr[std::size_t(k)], 2)));
        }
    }
    // The chart uses the same mean setting as the table, so refilling one without the other would
    // leave them at odds.
    RadioGroup3Click();
}

} // namespace statistics
