#include "statistics/forms/MtbfMachineTab.h"

#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/MtbfSettings.h"
#include "statistics/forms/MtbfTabTools.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "machines/MachineRegisterDeclaration.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TfrmTisky.h"
#include "shell/Shell.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace statistics {

MtbfMachineTab::MtbfMachineTab(MtbfTabTools &tools, core::data::TableDataset &machines,
                               std::function<void()> cardShown, QWidget *parent)
    : QWidget(parent)
    , m_tools(tools)
    , m_machines(machines)
    , m_cardShown(std::move(cardShown))
{
    QWidget *page = this;
    auto *layout = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    DBGrid1 = new QTableWidget(0, 11, page);
    DBGrid1->setToolTip(tr("Dvojklik - odskok na kartu stroje"));
    DBGrid1->setHorizontalHeaderLabels({tr("Poř."), tr("Evid.č."), tr("Název"),
                                        tr("Nákl.středisko"), tr("Počet poruch"), tr("Disp.čas"),
                                        tr("Doba poruch"), tr("Intenzita poruch"), tr("MTBF"),
                                        tr("MTTR"), tr("% doby oprav")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { DBGrid1DblClick(row); });
    auto *split = new QSplitter(Qt::Vertical, page);
    split->addWidget(DBGrid1);
    auto *charts = new QWidget(split);
    auto *chartsLayout = new QVBoxLayout(charts);
    chartsLayout->setContentsMargins(0, 0, 0, 0);
    DBChart1 = new MtbfChartView(charts);
    DBChart1->setObjectName(u"DBChart1"_s);
    DBChart1->setPannable(true);
    DBChart1->setMinimumHeight(260);
    DBChart2 = new MtbfChartView(charts);
    DBChart2->setObjectName(u"DBChart2"_s);
    DBChart2->hide();
    chartsLayout->addWidget(DBChart1);
    chartsLayout->addWidget(DBChart2);
    split->addWidget(charts);
    left->addWidget(split, 1);
    buildBarMenu(*DBChart1);
    buildBarMenu(*DBChart2);
    // The grid's row shows its page; a page button moves the grid to the page.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_following && row >= 0)
            DBChart1->showPoint(row);
    });
    connect(DBChart1, &MtbfChartView::pageTurned, this, [this](int first) {
        m_following = true;
        if (first < DBGrid1->rowCount())
            DBGrid1->setCurrentCell(first, 0);
        m_following = false;
    });
    summary = new QLabel(page);
    left->addWidget(summary);
    layout->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    auto [range, grid] = MtbfTabTools::rangeBox(page, PrepOD, PrepDO, 1);
    auto *recompute = new QPushButton(tr("Přepočet"), range);
    connect(recompute, &QPushButton::clicked, this, &MtbfMachineTab::btnPrepocetClick);
    grid->addWidget(recompute, 2, 0, 1, 2);
    btnFiltr1 = new ui::forms::FilterButtons(m_tools.context(), range,
                                             {u"btnFiltr1"_s, {}, {}, false, true});
    grid->addLayout(btnFiltr1->row(), 3, 0, 1, 2);
    right->addWidget(range);
    cbSumMTBF = new QCheckBox(tr("MTBF za linku"), page);
    cxComboBox1 = new QComboBox(page);
    cxComboBox1->addItems({tr("Typ3"), tr("Bod odstávky")});
    right->addWidget(cbSumMTBF);
    right->addWidget(cxComboBox1);
    auto *figures = new QGroupBox(page);
    auto *figureLayout = new QVBoxLayout(figures);
    RadioGroup1 = new QButtonGroup(this);
    const QStringList names = {tr("MTBF"),         tr("Intenzita poruch"),
                               tr("Doba poruch"),  tr("Disponibilní čas"),
                               tr("Počet poruch"), tr("MTTR"),
                               tr("% doby oprav")};
    for (int i = 0; i < names.size(); ++i) {
        auto *button = new QRadioButton(names[i], figures);
        RadioGroup1->addButton(button, i);
        figureLayout->addWidget(button);
    }
    RadioGroup1->button(0)->setChecked(true);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    figures->setContextMenuPolicy(Qt::ActionsContextMenu);
    // One installation names the bars by their cost centres.
    m_costCentreLabels = core::modules::tdm2::installationRule(
        ui::forms::dataModules(m_tools.context()).get<core::modules::TDM>(),
        u"MtbfCostCentreLabelInstallation"_s);
    NazevMistoEvidC = new QAction(
        m_costCentreLabels ? tr("NS místo Evid.č.") : tr("Název místo Evid.č."), figures);
    NazevMistoEvidC->setCheckable(true);
    connect(NazevMistoEvidC, &QAction::toggled, this, [this] { showCharts(); });
    figures->addAction(NazevMistoEvidC);
    right->addWidget(figures);
    chartKind = new QGroupBox(tr("Typ grafu"), page);
    auto *kindLayout = new QVBoxLayout(chartKind);
    RadioGroup2 = new QButtonGroup(this);
    for (const QString &kind : {tr("Sloupcový"), tr("Výsečový v %")}) {
        auto *button = new QRadioButton(kind, chartKind);
        RadioGroup2->addButton(button, int(RadioGroup2->buttons().size()));
        kindLayout->addWidget(button);
    }
    RadioGroup2->button(0)->setChecked(true);
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
    chartKind->hide();
    right->addWidget(chartKind);
    cbPrumMTBF = new QCheckBox(tr("MTBFsum=průměr"), page);
    cbMTBFmin = new QCheckBox(tr("MTBF minuty"), page);
    cbMTBFbezPoruch = new QCheckBox(tr("MTBF i bez poruch"), page);
    for (QCheckBox *box : {cbPrumMTBF, cbMTBFmin, cbMTBFbezPoruch}) {
        connect(box, &QCheckBox::toggled, this, [this] { RadioGroup1Click(); });
        right->addWidget(box);
    }
    auto *list = new QToolButton(page);
    list->setText(tr("seznam"));
    list->setPopupMode(QToolButton::InstantPopup);
    auto *listMenu = new QMenu(list);
    listMenu->addAction(tr("Seznam"), this, &MtbfMachineTab::Seznam1Click);
    listMenu->addAction(tr("Editace vlastní šablony"), this,
                        &MtbfMachineTab::Editacevlastnablony1Click);
    listMenu->addAction(tr("Nastavit zpět původní šablonu"), this,
                        &MtbfMachineTab::Nastavitzptpvodnablonu1Click);
    list->setMenu(listMenu);
    right->addWidget(list);
    auto *exportButton = new QPushButton(tr("export"), page);
    exportButton->setObjectName(u"btnExport"_s);
    connect(exportButton, &QPushButton::clicked, this, &MtbfMachineTab::exportClick);
    right->addWidget(exportButton);
    right->addWidget(MtbfTabTools::chartButtons(page, u"LMDButton4"_s, u"LMDButton29"_s,
                                                [this] { return visibleChart(); }));
    right->addStretch();
    layout->addLayout(right);
}

void MtbfMachineTab::load(const MtbfSettings &settings)
{
    settings.readDate("PrepOD", *PrepOD);
    settings.readDate("PrepDO", *PrepDO);
    settings.readTick("cbPrumMTBF", *cbPrumMTBF);
    settings.readTick("cbSumMTBF", *cbSumMTBF);
    cxComboBox1->setCurrentIndex(std::clamp(settings.value("cxComboBox1").toInt(), 0, 1));
    settings.readTick("cbMTBFmin", *cbMTBFmin);
    settings.readTick("cbMTBFbezPoruch", *cbMTBFbezPoruch);
    settings.readTick("Sumrnlinevgrafu", *Sumrnlinevgrafu);
    settings.readTick("LinieGrafu", *LinieGrafu);
    m_lineValue = settings.value("LinieY", m_lineValue).toString();
    if (LinieGrafu->isChecked())
        m_lineY = charts::numberOf(m_lineValue).value_or(0);
    settings.readTick("NazevMistoEvidC", *NazevMistoEvidC);
    settings.readTick("UpOK1", *UpOK1);
    settings.readTick("DownOK1", *DownOK1);
    m_targetValue = settings.value("eYvalue", m_targetValue).toString();
    if (UpOK1->isChecked() && !m_targetValue.isEmpty())
        m_target = mtbf::TargetLine::of(mtbf::TargetKind::Up, m_targetValue);
    if (DownOK1->isChecked() && !m_targetValue.isEmpty())
        m_target = mtbf::TargetLine::of(mtbf::TargetKind::Down, m_targetValue);
    for (MtbfChartView *chart : {DBChart1, DBChart2}) {
        chart->setTitleFont(settings.titleFont());
        chart->setLabelFont(settings.labelFont());
    }
}

void MtbfMachineTab::store(MtbfSettings &settings) const
{
    settings.writeDate("PrepOD", *PrepOD);
    settings.writeDate("PrepDO", *PrepDO);
    settings.setValue("cbPrumMTBF", cbPrumMTBF->isChecked());
    settings.setValue("cbSumMTBF", cbSumMTBF->isChecked());
    settings.setValue("cxComboBox1", cxComboBox1->currentIndex());
    settings.setValue("cbMTBFmin", cbMTBFmin->isChecked());
    settings.setValue("cbMTBFbezPoruch", cbMTBFbezPoruch->isChecked());
    settings.setValue("Sumrnlinevgrafu", Sumrnlinevgrafu->isChecked());
    settings.setValue("LinieGrafu", LinieGrafu->isChecked());
    settings.setValue("LinieY", m_lineValue);
    settings.setValue("NazevMistoEvidC", NazevMistoEvidC->isChecked());
    settings.setValue("UpOK1", UpOK1->isChecked());
    settings.setValue("DownOK1", DownOK1->isChecked());
    settings.setValue("eYvalue", m_targetValue);
}

void MtbfMachineTab::buildBarMenu(MtbfChartView &chart)
{
    chart.setContextMenuPolicy(Qt::ActionsContextMenu);
    chart.addAction(tr("Title Font"), this, [this] { titleFontClick(); });
    chart.addAction(tr("Label Font"), this, [this] { labelFontClick(); });
    chart.addAction(u""_s)->setSeparator(true);
    if (!Sumrnlinevgrafu) {
        Sumrnlinevgrafu = new QAction(tr("Sumární line v grafu"), this);
        Sumrnlinevgrafu->setCheckable(true);
        Sumrnlinevgrafu->setChecked(true);
        connect(Sumrnlinevgrafu, &QAction::triggered, this, [this] { showCharts(); });
        LinieGrafu = new QAction(tr("Volitelná linie v grafu"), this);
        LinieGrafu->setCheckable(true);
        connect(LinieGrafu, &QAction::triggered, this, &MtbfMachineTab::LinieGrafuClick);
        UpOK1 = new QAction(tr("Target line (OK Up)"), this);
        UpOK1->setCheckable(true);
        connect(UpOK1, &QAction::triggered, this, &MtbfMachineTab::UpOK1Click);
        DownOK1 = new QAction(tr("Target line (OK Down)"), this);
        DownOK1->setCheckable(true);
        connect(DownOK1, &QAction::triggered, this, &MtbfMachineTab::DownOK1Click);
    }
    chart.addAction(Sumrnlinevgrafu);
    chart.addAction(LinieGrafu);
    chart.addAction(u""_s)->setSeparator(true);
    chart.addAction(UpOK1);
    chart.addAction(DownOK1);
}

void MtbfMachineTab::btnPrepocetClick()
{
    const QDate from = PrepOD->date();
    const QDate to = PrepDO->date();
    if (!from.isValid() || !to.isValid() || from > to || !m_tools.confirmPeriod(from, to))
        return;
    const auto lines = !cbSumMTBF->isChecked() ? mtbf::LineKind::None
        : cxComboBox1->currentIndex() == 0     ? mtbf::LineKind::Typ3
                                               : mtbf::LineKind::ShutdownPoint;
    m_rows.clear();
    m_pooled = {};
    m_lines = lines != mtbf::LineKind::None;
    DBGrid1->setRowCount(0);
    bool stopped = false;
    core::data::runShowingErrors(&m_tools.context().prompt, [&] {
        MtbfRun run(m_tools.shell());
        auto result = mtbf::MtbfByMachine(m_tools.context().connection)
                          .compute(m_tools.machines(m_machines), from, to, lines, run.progress());
        if (result && result->stopped)
            stopped = true;
        else if (result) {
            m_rows = std::move(result->rows);
            m_pooled = result->pooled;
        }
    });
    DBGrid1->horizontalHeaderItem(1)->setText(
        m_lines ? tr("Linka(") + cxComboBox1->currentText() + u')' : tr("Evid.č."));
    if (stopped)
        return;
    if (m_rows.empty()) {
        m_tools.context().prompt.message(tr("No record!"));
        return;
    }
    RadioGroup1Click();
}

void MtbfMachineTab::RadioGroup1Click()
{
    if (m_rows.empty())
        return;
    const auto figure = mtbf::Figure(RadioGroup1->checkedId());
    // Each figure drops the target line until a target item is ticked again.
    m_target = {};
    UpOK1->setChecked(false);
    DownOK1->setChecked(false);
    const mtbf::FigureLook look = mtbf::MtbfCharts::lookOf(figure, m_lines);
    UpOK1->setEnabled(look.target == mtbf::TargetKind::Up);
    DownOK1->setEnabled(look.target == mtbf::TargetKind::Down);
    chartKind->setVisible(look.pieOffered);
    if (!look.pieOffered)
        RadioGroup2->button(0)->setChecked(true);
    DBChart1->setVisible(RadioGroup2->checkedId() == 0);
    DBChart2->setVisible(RadioGroup2->checkedId() == 1);
    mtbf::ChartOptions options;
    options.figure = figure;
    options.withoutFailures = cbMTBFbezPoruch->isChecked();
    options.minutes = cbMTBFmin->isChecked();
    options.meanSummary = cbPrumMTBF->isChecked();
    mtbf::sortRows(m_rows, options.figure);
    m_chart = mtbf::chartOf(m_rows, m_pooled, options);
    DBGrid1->setRowCount(int(m_chart.rows.size()));
    for (int i = 0; i < int(m_chart.rows.size()); ++i) {
        const mtbf::ChartRow &r = m_chart.rows[std::size_t(i)];
        DBGrid1->setItem(i, 0, figureCell(r.rank));
        DBGrid1->setItem(i, 1, figureCell(r.row.key, false));
        DBGrid1->setItem(i, 2, figureCell(r.row.name, false));
        DBGrid1->setItem(i, 3, figureCell(r.row.costCentre, false));
        DBGrid1->setItem(i, 4, figureCell(QString::number(r.row.failures)));
        DBGrid1->setItem(i, 5, figureCell(figureText(r.row.availableHours, 2)));
        DBGrid1->setItem(i, 6, figureCell(figureText(r.row.failureHours, 2)));
        DBGrid1->setItem(i, 7, figureCell(figureText(r.row.intensity, 4)));
        DBGrid1->setItem(i, 8, figureCell(figureText(r.row.mtbf.value_or(0), 4)));
        DBGrid1->setItem(i, 9, figureCell(figureText(r.row.mttr.value_or(0), 4)));
        DBGrid1->setItem(i, 10, figureCell(figureText(r.row.share.value_or(0), 2) + u" %"_s));
    }
    // The chosen figure's column yellow, the other figures' in the button colour.
    static constexpr std::array<int, 7> columnOf = {8, 7, 6, 5, 4, 9, 10};
    const QColor plain = palette().color(QPalette::Button);
    for (int i = 0; i < DBGrid1->rowCount(); ++i)
        for (int column = 4; column <= 10; ++column)
            DBGrid1->item(i, column)->setBackground(
                column == columnOf[std::size_t(figure)] ? QColor(Qt::yellow) : plain);
    QString text = tr("Sumární: MTBF %1  MTTR %2  %3 %")
                       .arg(figureText(m_chart.mtbfSummary, 4), figureText(m_chart.mttrSummary, 4),
                            figureText(m_chart.shareSummary, 2));
    if (m_machines.isFiltered())
        text += u'\n' + tr("Filtr : ") + m_machines.filterText();
    summary->setText(text);
    showCharts();
}

void MtbfMachineTab::showCharts()
{
    if (m_rows.empty())
        return;
    const auto figure = mtbf::Figure(RadioGroup1->checkedId());
    const QString format = u"dd.MM.yyyy"_s;
    mtbf::BarSettings settings;
    settings.lines = m_lines;
    settings.summaryLine = Sumrnlinevgrafu->isChecked();
    if (LinieGrafu->isChecked())
        settings.optionalLine = m_lineY;
    if (NazevMistoEvidC->isChecked())
        settings.label = m_costCentreLabels ? mtbf::BarLabel::CostCentre : mtbf::BarLabel::Name;
    settings.periodLine = tr("od : ") + PrepOD->date().toString(format) + tr(" do : ")
        + PrepDO->date().toString(format);
    settings.filterLines = MtbfTabTools::filterLines(m_machines, true);
    settings.target = m_target;
    const mtbf::ChartPicture picture = mtbf::MtbfCharts::barChartOf(m_chart, figure, settings);
    DBChart1->setPicture(picture);
    if (RadioGroup2->checkedId() == 1)
        DBChart2->setPie(mtbf::MtbfCharts::pieOf(m_chart, figure), picture.title);
}

void MtbfMachineTab::RadioGroup2Click()
{
    RadioGroup1Click();
}

MtbfChartView *MtbfMachineTab::visibleChart() const
{
    return RadioGroup2->checkedId() == 1 ? DBChart2 : DBChart1;
}

void MtbfMachineTab::LinieGrafuClick()
{
    m_lineY = 0;
    if (LinieGrafu->isChecked()) {
        m_lineValue = m_tools.askValue(tr("Hodnota Y : "), m_lineValue);
        m_lineY = charts::numberOf(m_lineValue).value_or(0);
    }
    showCharts();
}

void MtbfMachineTab::UpOK1Click()
{
    m_target = {};
    if (UpOK1->isChecked()) {
        DownOK1->setChecked(false);
        const QString initial =
            charts::numberOf(m_targetValue).value_or(0) > 0 ? m_targetValue : u"0"_s;
        const QString text = m_tools.askValue(tr("Y value"), initial);
        m_target = mtbf::TargetLine::of(mtbf::TargetKind::Up, text);
        if (m_target.kind != mtbf::TargetKind::None)
            m_targetValue = text;
    }
    showCharts();
}

void MtbfMachineTab::DownOK1Click()
{
    const double current = m_target.y;
    m_target = {};
    if (DownOK1->isChecked()) {
        UpOK1->setChecked(false);
        m_target = mtbf::TargetLine::of(
            mtbf::TargetKind::Down, m_tools.askValue(tr("Y value"), QLocale().toString(current)));
    }
    showCharts();
}

void MtbfMachineTab::titleFontClick()
{
    m_tools.pickFont(true, {DBChart1, DBChart2});
}

void MtbfMachineTab::labelFontClick()
{
    m_tools.pickFont(false, {DBChart1, DBChart2});
}

void MtbfMachineTab::DBGrid1DblClick(int row)
{
    if (row < 0 || row >= int(m_chart.rows.size()) || !m_tools.shell().itemEnabled(u"mniStroje"_s))
        return;
    const QString machine = m_chart.rows[std::size_t(row)].row.key;
    core::ScreenRegistry &screens = m_tools.shell().screens;
    core::Jump toMachine{.key = machine, .tab = machines::MachineTabs::Mtbf, .asMenuItem = true};
    if (!screens.jump(machines::machineRegisterName, toMachine))
        return;
    // A machine the list does not hold leaves the card on its record, on the tab.
    if (!toMachine.reached)
        screens.jump(machines::machineRegisterName,
                     {.tab = machines::MachineTabs::Mtbf, .reach = core::Jump::Reach::Made});
    m_cardShown();
}

void MtbfMachineTab::fillChartRows(core::data::MemDataset &rows) const
{
    using core::data::FieldType;
    rows.declareField(u"Por"_s, FieldType::String, 5);
    rows.declareField(u"EvidCislo"_s, FieldType::String, 15);
    rows.declareField(u"Nazev"_s, FieldType::String, 50);
    rows.declareField(u"NaklStredisko"_s, FieldType::String, 10);
    rows.declareField(u"PocPoruch"_s, FieldType::Integer);
    for (const QString &name : {u"SumDispCas"_s, u"SumDobaPoruch"_s, u"IntenzitaPoruch"_s,
                                u"MTBF"_s, u"MTTR"_s, u"ProcOprav"_s})
        rows.declareField(name, FieldType::Float);
    rows.open();
    for (const mtbf::ChartRow &r : m_chart.rows) {
        rows.append();
        rows[u"Por"_s] = r.rank;
        rows[u"EvidCislo"_s] = r.row.key;
        rows[u"Nazev"_s] = r.row.name;
        rows[u"NaklStredisko"_s] = r.row.costCentre;
        rows[u"PocPoruch"_s] = r.row.failures;
        rows[u"SumDispCas"_s] = r.row.availableHours;
        rows[u"SumDobaPoruch"_s] = r.row.failureHours;
        rows[u"IntenzitaPoruch"_s] = r.row.intensity;
        rows[u"ProcOprav"_s] = r.row.share.value_or(0);
        rows[u"MTTR"_s] = r.row.mttr.value_or(0);
        rows[u"MTBF"_s] = r.row.mtbf.value_or(0);
        rows.post();
    }
    rows.first();
}

void MtbfMachineTab::Seznam1Click()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_tools.context());
    if (!prints || m_chart.rows.empty())
        return;
    core::data::MemDataset rows(u"RxMemoryData2"_s);
    fillChartRows(rows);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QString format = u"dd.MM.yyyy"_s;
    const QString title = RadioGroup1->checkedButton()->text() + u"   "_s + tr("od : ")
        + PrepOD->date().toString(format) + tr(" do : ") + PrepDO->date().toString(format)
        + u"   "_s
        + tr("Sumární: MTBF %1  MTTR %2")
              .arg(figureText(m_chart.mtbfSummary, 4), figureText(m_chart.mttrSummary, 4));
    core::data::runShowingErrors(&m_tools.context().prompt, [&] {
        prints->printList(rows, listKey, title,
                          {{u"Por"_s, tr("Poř."), 10, {}},
                           {u"EvidCislo"_s, DBGrid1->horizontalHeaderItem(1)->text(), 25, {}},
                           {u"Nazev"_s, tr("Název"), 45, {}},
                           {u"PocPoruch"_s, tr("Počet poruch"), 16, {}, right},
                           {u"SumDispCas"_s, tr("Disp.čas"), 18, u"0.00"_s, right},
                           {u"SumDobaPoruch"_s, tr("Doba poruch"), 18, u"0.00"_s, right},
                           {u"IntenzitaPoruch"_s, tr("Intenzita poruch"), 20, u"0.0000"_s, right},
                           {u"ProcOprav"_s, tr("% doby oprav"), 18, u"0.00"_s, right},
                           {u"MTTR"_s, tr("MTTR"), 18, u"0.0000"_s, right},
                           {u"MTBF"_s, tr("MTBF"), 20, u"0.0000"_s, right}},
                          {QPageLayout::Landscape, false, false});
    });
}

void MtbfMachineTab::exportClick()
{
    if (m_chart.rows.empty())
        return;
    core::data::MemDataset rows(u"RxMemoryData2"_s);
    fillChartRows(rows);
    m_tools.exportRows(rows, *DBGrid1);
}

void MtbfMachineTab::Editacevlastnablony1Click()
{
    if (reporting::printsOf(m_tools.context()))
        reporting::printsOf(m_tools.context())->frmTisky().editTemplate(listKey);
}

void MtbfMachineTab::Nastavitzptpvodnablonu1Click()
{
    if (reporting::printsOf(m_tools.context()))
        reporting::printsOf(m_tools.context())->frmTisky().resetTemplate(listKey);
}

} // namespace statistics
