#include "statistics/forms/TfrmMTBF.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/data/MemDataset.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "machines/MachineRegisterDeclaration.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TfrmTisky.h"
#include "shell/Shell.h"
#include "shell/TextServices.h"
#include "ui/forms/EscapeWatch.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/FilterButtons.h"
#include "ui/grid/GridColumns.h"
#include "ui/forms/ScreenServices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFontDialog>
#include <QSettings>
#include <QSplitter>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

QString number(const std::optional<double> &value, int decimals)
{
    return value ? QLocale().toString(*value, 'f', decimals) : QString();
}

QTableWidgetItem *cell(const QString &text, bool right = true)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The group "Přepočet" with its "od" and "do" (months back from today and
// today) in the first two rows of its grid.
std::pair<QGroupBox *, QGridLayout *> rangeBox(QWidget *page, QDateEdit *&from, QDateEdit *&to,
                                               int monthsBack)
{
    auto *range = new QGroupBox(TfrmMTBF::tr("Přepočet"), page);
    auto *grid = new QGridLayout(range);
    from = dateEdit(range);
    to = dateEdit(range);
    from->setDate(QDate::currentDate().addMonths(-monthsBack));
    grid->addWidget(new QLabel(TfrmMTBF::tr("od"), range), 0, 0);
    grid->addWidget(from, 0, 1);
    grid->addWidget(new QLabel(TfrmMTBF::tr("do"), range), 1, 0);
    grid->addWidget(to, 1, 1);
    return {range, grid};
}

// A run of the screen: the wait cursor and the progress panel while it lasts,
// the panel moved after each machine; Esc held down stops it.
class Run
{
public:
    explicit Run(shell::ProgressPanel &panel)
        : m_panel(panel)
    {
        m_panel.ProgressPanelShow();
    }
    ~Run() { m_panel.ProgressPanelHide(); }
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    mtbf::MtbfByMachine::Progress progress()
    {
        return [this](int done, int total) {
            m_panel.setPosition(int(std::lround(double(done) / total * 100)));
            return !m_escape.poll();
        };
    }

private:
    shell::ProgressPanel &m_panel;
    core::services::WaitCursor m_wait;
    ui::forms::EscapeWatch m_escape;
};

} // namespace

TfrmMTBF::TfrmMTBF(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_shell(shell)
{
    setObjectName(u"TfrmMTBF"_s);
    setWindowTitle(tr("MTBF"));
    setMinimumSize(1010, 674);
    auto *tabs = new QTabWidget(this);
    tabs->addTab(buildMachineTab(), tr("MTBF"));
    tabs->addTab(buildPeriodTab(), tr("MTBF II"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    chooseFont = [this](const QFont &initial) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial, this);
        return ok ? std::optional(font) : std::nullopt;
    };
    loadSettings();
    openMachineTables();
}

TfrmMTBF::~TfrmMTBF() = default;

void TfrmMTBF::done(int result)
{
    storeSettings();
    QDialog::done(result);
}

namespace {

// The settings of the screen, kept per workstation and user.
QString key(const char *name)
{
    return u"frmMTBF/"_s + QString::fromLatin1(name);
}

} // namespace

void TfrmMTBF::loadSettings()
{
    const QSettings &r = m_context.registry;
    const QString format = u"dd.MM.yyyy"_s;
    const auto date = [&](const char *name, QDateEdit *edit) {
        const QDate stored = QDate::fromString(r.value(key(name)).toString(), format);
        if (stored.isValid())
            edit->setDate(stored);
    };
    const auto tick = [&](const char *name, auto *box) {
        box->setChecked(r.value(key(name), box->isChecked()).toBool());
    };
    date("PrepOD", PrepOD);
    date("PrepDO", PrepDO);
    tick("cbPrumMTBF", cbPrumMTBF);
    tick("cbSumMTBF", cbSumMTBF);
    cxComboBox1->setCurrentIndex(std::clamp(r.value(key("cxComboBox1")).toInt(), 0, 1));
    tick("cbMTBFmin", cbMTBFmin);
    tick("cbMTBFbezPoruch", cbMTBFbezPoruch);
    tick("Sumrnlinevgrafu", Sumrnlinevgrafu);
    tick("LinieGrafu", LinieGrafu);
    m_lineValue = r.value(key("LinieY"), m_lineValue).toString();
    if (LinieGrafu->isChecked())
        m_lineY = mtbf::MtbfCharts::numberOf(m_lineValue).value_or(0);
    tick("NazevMistoEvidC", NazevMistoEvidC);
    tick("UpOK1", UpOK1);
    tick("DownOK1", DownOK1);
    m_targetValue = r.value(key("eYvalue"), m_targetValue).toString();
    if (UpOK1->isChecked() && !m_targetValue.isEmpty())
        m_target = mtbf::TargetLine::of(mtbf::TargetKind::Up, m_targetValue);
    if (DownOK1->isChecked() && !m_targetValue.isEmpty())
        m_target = mtbf::TargetLine::of(mtbf::TargetKind::Down, m_targetValue);
    date("PrepOD2", PrepOD2);
    date("PrepDO2", PrepDO2);
    rgObdobi->setCurrentIndex(std::clamp(r.value(key("rgObdobi"), 1).toInt(), 0, 1));
    eYvalueMTBF->setText(r.value(key("eYvalueMTBF")).toString());
    eYvalueMTTR->setText(r.value(key("eYvalueMTTR")).toString());
    tick("cbMTBFbezPoruch2", cbMTBFbezPoruch2);
    tick("cbPrumMTBF2", cbPrumMTBF2);
    tick("LinieGrafu2", LinieGrafu2);
    m_lineValue2 = r.value(key("LinieY2"), m_lineValue2).toString();
    if (LinieGrafu2->isChecked())
        m_lineY2 = mtbf::MtbfCharts::numberOf(m_lineValue2).value_or(0);
    ePocetHodnot2->setValue(r.value(key("ePocetHodnot2"), 12).toInt());
    QFont title(u"Arial"_s, 11, QFont::Bold);
    QFont label(u"Arial"_s, 8);
    title.fromString(r.value(key("TitleFont"), title.toString()).toString());
    label.fromString(r.value(key("LabelFont"), label.toString()).toString());
    for (MtbfChartView *chart : {DBChart1, DBChart2, DBChart3}) {
        chart->setTitleFont(title);
        chart->setLabelFont(label);
    }
}

void TfrmMTBF::storeSettings() const
{
    QSettings &r = m_context.registry;
    const QString format = u"dd.MM.yyyy"_s;
    r.setValue(key("PrepOD"), PrepOD->date().toString(format));
    r.setValue(key("PrepDO"), PrepDO->date().toString(format));
    r.setValue(key("cbPrumMTBF"), cbPrumMTBF->isChecked());
    r.setValue(key("cbSumMTBF"), cbSumMTBF->isChecked());
    r.setValue(key("cxComboBox1"), cxComboBox1->currentIndex());
    r.setValue(key("cbMTBFmin"), cbMTBFmin->isChecked());
    r.setValue(key("cbMTBFbezPoruch"), cbMTBFbezPoruch->isChecked());
    r.setValue(key("Sumrnlinevgrafu"), Sumrnlinevgrafu->isChecked());
    r.setValue(key("LinieGrafu"), LinieGrafu->isChecked());
    r.setValue(key("LinieY"), m_lineValue);
    r.setValue(key("NazevMistoEvidC"), NazevMistoEvidC->isChecked());
    r.setValue(key("UpOK1"), UpOK1->isChecked());
    r.setValue(key("DownOK1"), DownOK1->isChecked());
    r.setValue(key("eYvalue"), m_targetValue);
    r.setValue(key("PrepOD2"), PrepOD2->date().toString(format));
    r.setValue(key("PrepDO2"), PrepDO2->date().toString(format));
    r.setValue(key("rgObdobi"), rgObdobi->currentIndex());
    r.setValue(key("eYvalueMTBF"), eYvalueMTBF->text());
    r.setValue(key("eYvalueMTTR"), eYvalueMTTR->text());
    r.setValue(key("cbMTBFbezPoruch2"), cbMTBFbezPoruch2->isChecked());
    r.setValue(key("cbPrumMTBF2"), cbPrumMTBF2->isChecked());
    r.setValue(key("LinieGrafu2"), LinieGrafu2->isChecked());
    r.setValue(key("LinieY2"), m_lineValue2);
    r.setValue(key("ePocetHodnot2"), ePocetHodnot2->value());
}

QWidget *TfrmMTBF::buildMachineTab()
{
    auto *page = new QWidget;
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
    auto [range, grid] = rangeBox(page, PrepOD, PrepDO, 1);
    auto *recompute = new QPushButton(tr("Přepočet"), range);
    connect(recompute, &QPushButton::clicked, this, &TfrmMTBF::btnPrepocetClick);
    grid->addWidget(recompute, 2, 0, 1, 2);
    btnFiltr1 =
        new ui::forms::FilterButtons(m_context, range, {u"btnFiltr1"_s, {}, {}, false, true});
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
        ui::forms::dataModules(m_context).get<core::modules::TDM>(),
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
    listMenu->addAction(tr("Seznam"), this, &TfrmMTBF::Seznam1Click);
    listMenu->addAction(tr("Editace vlastní šablony"), this, &TfrmMTBF::Editacevlastnablony1Click);
    listMenu->addAction(tr("Nastavit zpět původní šablonu"), this,
                        &TfrmMTBF::Nastavitzptpvodnablonu1Click);
    list->setMenu(listMenu);
    right->addWidget(list);
    auto *exportButton = new QPushButton(tr("export"), page);
    exportButton->setObjectName(u"btnExport"_s);
    connect(exportButton, &QPushButton::clicked, this, &TfrmMTBF::exportClick);
    right->addWidget(exportButton);
    right->addWidget(buildChartButtons(page, false));
    right->addStretch();
    layout->addLayout(right);
    return page;
}

QWidget *TfrmMTBF::buildChartButtons(QWidget *page, bool trend)
{
    auto *box = new QWidget(page);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *print = new QPushButton(tr("graf"), box);
    print->setObjectName(trend ? u"LMDButton7"_s : u"LMDButton4"_s);
    auto *save = new QPushButton(tr("uložit"), box);
    save->setObjectName(trend ? u"LMDButton9"_s : u"LMDButton29"_s);
    const auto chart = [this, trend] { return trend ? DBChart3 : visibleChart(); };
    connect(print, &QPushButton::clicked, this, [chart] { chart()->print(); });
    connect(save, &QPushButton::clicked, this, [chart] { chart()->saveImage(); });
    row->addWidget(print);
    row->addWidget(save);
    return box;
}

void TfrmMTBF::buildBarMenu(MtbfChartView &chart)
{
    chart.setContextMenuPolicy(Qt::ActionsContextMenu);
    chart.addAction(tr("Title Font"), this, [this] { titleFontClick(false); });
    chart.addAction(tr("Label Font"), this, [this] { labelFontClick(false); });
    chart.addAction(u""_s)->setSeparator(true);
    if (!Sumrnlinevgrafu) {
        Sumrnlinevgrafu = new QAction(tr("Sumární line v grafu"), this);
        Sumrnlinevgrafu->setCheckable(true);
        Sumrnlinevgrafu->setChecked(true);
        connect(Sumrnlinevgrafu, &QAction::triggered, this, [this] { showCharts(); });
        LinieGrafu = new QAction(tr("Volitelná linie v grafu"), this);
        LinieGrafu->setCheckable(true);
        connect(LinieGrafu, &QAction::triggered, this, &TfrmMTBF::LinieGrafuClick);
        UpOK1 = new QAction(tr("Target line (OK Up)"), this);
        UpOK1->setCheckable(true);
        connect(UpOK1, &QAction::triggered, this, &TfrmMTBF::UpOK1Click);
        DownOK1 = new QAction(tr("Target line (OK Down)"), this);
        DownOK1->setCheckable(true);
        connect(DownOK1, &QAction::triggered, this, &TfrmMTBF::DownOK1Click);
    }
    chart.addAction(Sumrnlinevgrafu);
    chart.addAction(LinieGrafu);
    chart.addAction(u""_s)->setSeparator(true);
    chart.addAction(UpOK1);
    chart.addAction(DownOK1);
}

QWidget *TfrmMTBF::buildPeriodTab()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto *pickerBox = new QGroupBox(tr(" Stroje [0]"), page);
    auto *pickerLayout = new QVBoxLayout(pickerBox);
    gridStrojeAll = machineChecklist(m_context, pickerBox);
    connect(gridStrojeAll, &QListWidget::itemChanged, this, [this, pickerBox] {
        pickerChanged();
        pickerBox->setTitle(tr(" Stroje [%1]").arg(m_picked.size()));
    });
    pickerLayout->addWidget(gridStrojeAll);
    auto *clear = new QPushButton(tr("Odznačit vše"), pickerBox);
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
    DBChart3->addAction(tr("Title Font"), this, [this] { titleFontClick(true); });
    DBChart3->addAction(tr("Label Font"), this, [this] { labelFontClick(true); });
    DBChart3->addAction(u""_s)->setSeparator(true);
    LinieGrafu2 = new QAction(tr("Volitelná linie v grafu"), DBChart3);
    LinieGrafu2->setCheckable(true);
    connect(LinieGrafu2, &QAction::triggered, this, &TfrmMTBF::LinieGrafu2Click);
    DBChart3->addAction(LinieGrafu2);

    auto *right = new QVBoxLayout;
    auto [range, grid] = rangeBox(page, PrepOD2, PrepDO2, 3);
    grid->addWidget(new QLabel(tr("Období"), range), 2, 0);
    rgObdobi = new QComboBox(range);
    rgObdobi->addItems({tr("týden"), tr("měsíc")});
    rgObdobi->setCurrentIndex(1);
    grid->addWidget(rgObdobi, 2, 1);
    auto *recompute = new QPushButton(tr("Přepočet"), range);
    connect(recompute, &QPushButton::clicked, this, &TfrmMTBF::btnPrepocet2Click);
    grid->addWidget(recompute, 3, 0, 1, 2);
    btnFiltr2 =
        new ui::forms::FilterButtons(m_context, range, {u"btnFiltr2"_s, {}, {}, false, true});
    grid->addLayout(btnFiltr2->row(), 4, 0, 1, 2);
    // The picker lists the machines of the tab's filter.
    connect(btnFiltr2, &ui::forms::FilterButtons::filterChosen, this, [this, pickerBox] {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            fillMachineChecklist(m_context, *gridStrojeAll, numbersOf(*m_machines2));
        });
        m_picked.clear();
        pickerBox->setTitle(tr(" Stroje [%1]").arg(0));
    });
    right->addWidget(range);
    cbMTBFbezPoruch2 = new QCheckBox(tr("MTBF i bez poruch"), page);
    cbPrumMTBF2 = new QCheckBox(tr("MTBFsum=průměr"), page);
    cbPrumMTBF2->setChecked(true);
    connect(cbPrumMTBF2, &QCheckBox::toggled, this, [this] { showPeriods(); });
    right->addWidget(cbMTBFbezPoruch2);
    right->addWidget(cbPrumMTBF2);
    auto *figure = new QGroupBox(page);
    auto *figureLayout = new QGridLayout(figure);
    RadioGroup3 = new QButtonGroup(this);
    const QStringList figures = {tr("MTBF"), tr("MTTR")};
    std::array<QLineEdit *, 2> targets{};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(figures[i], figure);
        RadioGroup3->addButton(button, i);
        figureLayout->addWidget(button, i, 0);
        figureLayout->addWidget(new QLabel(tr("Cíl"), figure), i, 1);
        targets[std::size_t(i)] = new QLineEdit(figure);
        figureLayout->addWidget(targets[std::size_t(i)], i, 2);
        auto *ok = new QPushButton(tr("ok"), figure);
        connect(ok, &QPushButton::clicked, this, &TfrmMTBF::RadioGroup3Click);
        figureLayout->addWidget(ok, i, 3);
    }
    eYvalueMTBF = targets[0];
    eYvalueMTBF->setObjectName(u"eYvalueMTBF"_s);
    eYvalueMTTR = targets[1];
    eYvalueMTTR->setObjectName(u"eYvalueMTTR"_s);
    RadioGroup3->button(0)->setChecked(true);
    connect(RadioGroup3, &QButtonGroup::idClicked, this, &TfrmMTBF::RadioGroup3Click);
    right->addWidget(figure);
    auto *perPage = new QHBoxLayout;
    perPage->addWidget(new QLabel(tr("Hodnot na stránce grafu"), page));
    ePocetHodnot2 = new QSpinBox(page);
    ePocetHodnot2->setObjectName(u"ePocetHodnot2"_s);
    ePocetHodnot2->setRange(1, 100);
    ePocetHodnot2->setValue(12);
    connect(ePocetHodnot2, &QSpinBox::valueChanged, DBChart3, &MtbfChartView::setPerPage);
    perPage->addWidget(ePocetHodnot2);
    right->addLayout(perPage);
    auto *exportButton = new QPushButton(tr("export"), page);
    exportButton->setObjectName(u"btnExport2"_s);
    connect(exportButton, &QPushButton::clicked, this, &TfrmMTBF::export2Click);
    right->addWidget(exportButton);
    right->addWidget(buildChartButtons(page, true));
    right->addStretch();
    layout->addLayout(right);
    return page;
}

bool TfrmMTBF::confirmPeriod(QDate from, QDate to)
{
    const QString format = u"dd.MM.yyyy"_s;
    return m_context.prompt.confirm(tr("Opravdu přepočítat dobu poruch za období") + u"\n\r"_s
                                    + tr("od ") + from.toString(format) + tr(" do ")
                                    + to.toString(format) + u" ?"_s);
}

void TfrmMTBF::btnPrepocetClick()
{
    const QDate from = PrepOD->date();
    const QDate to = PrepDO->date();
    if (!from.isValid() || !to.isValid() || from > to || !confirmPeriod(from, to))
        return;
    const auto lines = !cbSumMTBF->isChecked() ? mtbf::LineKind::None
        : cxComboBox1->currentIndex() == 0     ? mtbf::LineKind::Typ3
                                               : mtbf::LineKind::ShutdownPoint;
    m_rows.clear();
    m_pooled = {};
    m_lines = lines != mtbf::LineKind::None;
    DBGrid1->setRowCount(0);
    bool stopped = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        Run run(m_shell.progress);
        auto result = mtbf::MtbfByMachine(m_context.connection)
                          .compute(machines(*m_machines1), from, to, lines, run.progress());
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
        m_context.prompt.message(tr("No record!"));
        return;
    }
    RadioGroup1Click();
}

void TfrmMTBF::RadioGroup1Click()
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
        DBGrid1->setItem(i, 0, cell(r.rank));
        DBGrid1->setItem(i, 1, cell(r.row.key, false));
        DBGrid1->setItem(i, 2, cell(r.row.name, false));
        DBGrid1->setItem(i, 3, cell(r.row.costCentre, false));
        DBGrid1->setItem(i, 4, cell(QString::number(r.row.failures)));
        DBGrid1->setItem(i, 5, cell(number(r.row.availableHours, 2)));
        DBGrid1->setItem(i, 6, cell(number(r.row.failureHours, 2)));
        DBGrid1->setItem(i, 7, cell(number(r.row.intensity, 4)));
        DBGrid1->setItem(i, 8, cell(number(r.row.mtbf.value_or(0), 4)));
        DBGrid1->setItem(i, 9, cell(number(r.row.mttr.value_or(0), 4)));
        DBGrid1->setItem(i, 10, cell(number(r.row.share.value_or(0), 2) + u" %"_s));
    }
    // The chosen figure's column yellow, the other figures' in the button colour.
    static constexpr std::array<int, 7> columnOf = {8, 7, 6, 5, 4, 9, 10};
    const QColor plain = palette().color(QPalette::Button);
    for (int i = 0; i < DBGrid1->rowCount(); ++i)
        for (int column = 4; column <= 10; ++column)
            DBGrid1->item(i, column)->setBackground(
                column == columnOf[std::size_t(figure)] ? QColor(Qt::yellow) : plain);
    QString text = tr("Sumární: MTBF %1  MTTR %2  %3 %")
                       .arg(number(m_chart.mtbfSummary, 4), number(m_chart.mttrSummary, 4),
                            number(m_chart.shareSummary, 2));
    if (m_machines1->isFiltered())
        text += u'\n' + tr("Filtr : ") + m_machines1->filterText();
    summary->setText(text);
    showCharts();
}

QString TfrmMTBF::filterLines(core::data::Dataset &list, bool cut) const
{
    if (!list.isActive() || !list.isFiltered() || list.filterText().trimmed().isEmpty())
        return {};
    return cut ? shell::TriRadkyStringu(list.filterText()) : list.filterText();
}

void TfrmMTBF::showCharts()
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
    settings.filterLines = filterLines(*m_machines1, true);
    settings.target = m_target;
    const mtbf::ChartPicture picture = mtbf::MtbfCharts::barChartOf(m_chart, figure, settings);
    DBChart1->setPicture(picture);
    if (RadioGroup2->checkedId() == 1)
        DBChart2->setPie(mtbf::MtbfCharts::pieOf(m_chart, figure), picture.title);
}

void TfrmMTBF::RadioGroup2Click()
{
    RadioGroup1Click();
}

MtbfChartView *TfrmMTBF::visibleChart() const
{
    return RadioGroup2->checkedId() == 1 ? DBChart2 : DBChart1;
}

QString TfrmMTBF::askValue(const QString &label, const QString &initial)
{
    return m_context.prompt.input(windowTitle(), label, initial).value_or(initial);
}

void TfrmMTBF::LinieGrafuClick()
{
    m_lineY = 0;
    if (LinieGrafu->isChecked()) {
        m_lineValue = askValue(tr("Hodnota Y : "), m_lineValue);
        m_lineY = mtbf::MtbfCharts::numberOf(m_lineValue).value_or(0);
    }
    showCharts();
}

void TfrmMTBF::LinieGrafu2Click()
{
    m_lineY2 = 0;
    if (LinieGrafu2->isChecked()) {
        m_lineValue2 = askValue(tr("Hodnota Y : "), m_lineValue2);
        m_lineY2 = mtbf::MtbfCharts::numberOf(m_lineValue2).value_or(0);
    }
    RadioGroup3Click();
}

void TfrmMTBF::UpOK1Click()
{
    m_target = {};
    if (UpOK1->isChecked()) {
        DownOK1->setChecked(false);
        const QString initial =
            mtbf::MtbfCharts::numberOf(m_targetValue).value_or(0) > 0 ? m_targetValue : u"0"_s;
        const QString text = askValue(tr("Y value"), initial);
        m_target = mtbf::TargetLine::of(mtbf::TargetKind::Up, text);
        if (m_target.kind != mtbf::TargetKind::None)
            m_targetValue = text;
    }
    showCharts();
}

void TfrmMTBF::DownOK1Click()
{
    const double current = m_target.y;
    m_target = {};
    if (DownOK1->isChecked()) {
        UpOK1->setChecked(false);
        m_target = mtbf::TargetLine::of(mtbf::TargetKind::Down,
                                        askValue(tr("Y value"), QLocale().toString(current)));
    }
    showCharts();
}

void TfrmMTBF::titleFontClick(bool trend)
{
    MtbfChartView *shown = trend ? DBChart3 : DBChart1;
    const auto font = chooseFont(shown->titleFont());
    if (!font)
        return;
    for (MtbfChartView *chart : trend ? std::vector{DBChart3} : std::vector{DBChart1, DBChart2})
        chart->setTitleFont(*font);
    m_context.registry.setValue(u"frmMTBF/TitleFont"_s, font->toString());
}

void TfrmMTBF::labelFontClick(bool trend)
{
    MtbfChartView *shown = trend ? DBChart3 : DBChart1;
    const auto font = chooseFont(shown->labelFont());
    if (!font)
        return;
    for (MtbfChartView *chart : trend ? std::vector{DBChart3} : std::vector{DBChart1, DBChart2})
        chart->setLabelFont(*font);
    m_context.registry.setValue(u"frmMTBF/LabelFont"_s, font->toString());
}

void TfrmMTBF::RadioGroup3Click()
{
    if (!m_periods || m_periods->periods.empty())
        return;
    const QString format = u"dd.MM.yyyy"_s;
    mtbf::PeriodChartSettings settings;
    settings.mttr = RadioGroup3->checkedId() == 1;
    settings.meanSummary = cbPrumMTBF2->isChecked();
    if (LinieGrafu2->isChecked())
        settings.optionalLine = m_lineY2;
    settings.targetText = (settings.mttr ? eYvalueMTTR : eYvalueMTBF)->text();
    settings.from = PrepOD2->date().toString(format);
    settings.to = PrepDO2->date().toString(format);
    settings.kindText = rgObdobi->currentText();
    settings.filterText = filterLines(*m_machines2, false);
    settings.picked = m_picked;
    settings.perPage = ePocetHodnot2->value();
    DBChart3->setPicture(mtbf::MtbfCharts::periodChartOf(*m_periods, settings));
    DBChart3->show();
}

void TfrmMTBF::DBGrid1DblClick(int row)
{
    if (row < 0 || row >= int(m_chart.rows.size()) || !m_shell.itemEnabled(u"mniStroje"_s))
        return;
    const QString machine = m_chart.rows[std::size_t(row)].row.key;
    core::ScreenRegistry &screens = m_shell.screens;
    core::Jump toMachine{.key = machine, .tab = machines::MachineTabs::Mtbf, .asMenuItem = true};
    if (!screens.jump(machines::machineRegisterName, toMachine))
        return;
    // A machine the list does not hold leaves the card on its record, on the tab.
    if (!toMachine.reached)
        screens.jump(machines::machineRegisterName,
                     {.tab = machines::MachineTabs::Mtbf, .reach = core::Jump::Reach::Made});
    accept();
}

void TfrmMTBF::fillChartRows(core::data::MemDataset &rows) const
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

void TfrmMTBF::Seznam1Click()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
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
              .arg(number(m_chart.mtbfSummary, 4), number(m_chart.mttrSummary, 4));
    core::data::runShowingErrors(&m_context.prompt, [&] {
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

void TfrmMTBF::fillPeriodRows(core::data::MemDataset &rows) const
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

void TfrmMTBF::exportRows(core::data::MemDataset &rows, const QTableWidget &grid)
{
    ui::grid::GridColumns columns = ui::grid::GridColumns::forDataset(rows);
    for (int i = 0; i < columns.count() && i < grid.columnCount(); ++i)
        columns[i].title = grid.horizontalHeaderItem(i)->text();
    ui::forms::ExportWizard::Setup setup;
    setup.caption = tr("Export");
    setup.preset.path = QDir::home().filePath(u"Export"_s);
    setup.chooseColumns = false;
    setup.openAfter = true;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ui::forms::ExportWizard::run(rows, columns, setup, m_context.prompt, this);
    });
}

void TfrmMTBF::exportClick()
{
    if (m_chart.rows.empty())
        return;
    core::data::MemDataset rows(u"RxMemoryData2"_s);
    fillChartRows(rows);
    exportRows(rows, *DBGrid1);
}

void TfrmMTBF::export2Click()
{
    if (!m_periods || m_periods->periods.empty())
        return;
    core::data::MemDataset rows(u"gridMTBF"_s);
    fillPeriodRows(rows);
    exportRows(rows, *gridMTBF);
}

void TfrmMTBF::Editacevlastnablony1Click()
{
    if (reporting::printsOf(m_context))
        reporting::printsOf(m_context)->frmTisky().editTemplate(listKey);
}

void TfrmMTBF::Nastavitzptpvodnablonu1Click()
{
    if (reporting::printsOf(m_context))
        reporting::printsOf(m_context)->frmTisky().resetTemplate(listKey);
}

void TfrmMTBF::openMachineTables()
{
    core::modules::TDM &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    const core::schema::TableDef &table = dm.context().table(u"Stroje"_s);
    m_machines1 =
        std::make_unique<core::data::TableDataset>(m_context.connection, table, u"tblStroje"_s);
    m_machines2 =
        std::make_unique<core::data::TableDataset>(m_context.connection, table, u"tblStroje2"_s);
    for (core::data::TableDataset *list : {m_machines1.get(), m_machines2.get()})
        list->setIndexName(u"byEvidCisloAsc"_s);
    btnFiltr1->setList(*m_machines1, nullptr);
    btnFiltr2->setList(*m_machines2, nullptr);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::Dataset &register_ = dm.fftStroje;
        const bool taken = register_.isActive() && register_.isFiltered()
            && !register_.filterText().trimmed().isEmpty();
        for (core::data::TableDataset *list : {m_machines1.get(), m_machines2.get()}) {
            // Filters read as the register reads its own.
            list->setFilterCompiler(register_.filterCompiler());
            if (taken) {
                list->setFilterText(register_.filterText());
                list->setFilterOptions(register_.filterOptions());
                list->setFiltered(true);
            }
            list->open();
        }
        if (taken) {
            btnFiltr1->setLit(true);
            btnFiltr2->setLit(true);
            fillMachineChecklist(m_context, *gridStrojeAll, numbersOf(*m_machines2));
        }
    });
}

std::optional<QSet<QString>> TfrmMTBF::numbersOf(core::data::Dataset &list)
{
    if (!list.isActive() || !list.isFiltered())
        return std::nullopt;
    QSet<QString> numbers;
    for (list.first(); !list.eof(); list.next())
        numbers.insert(list.field(u"EvidCislo"_s).asString());
    return numbers;
}

std::vector<mtbf::MachineRef> TfrmMTBF::machines(core::data::Dataset &list) const
{
    std::vector<mtbf::MachineRef> all = mtbf::machinesOf(m_context.connection);
    if (const auto shown = numbersOf(list))
        std::erase_if(all, [&](const mtbf::MachineRef &m) { return !shown->contains(m.number); });
    return all;
}

QStringList TfrmMTBF::pickedMachines() const
{
    return checkedMachines(*gridStrojeAll);
}

void TfrmMTBF::pickerChanged()
{
    if (m_picking)
        return;
    const QStringList picked = pickedMachines();
    if (picked.size() > mtbf::MtbfByPeriod::maxPicked) {
        m_context.prompt.message(tr("Vyberte max 10 strojů!"), core::Prompt::Icon::Warning);
        m_picking = true;
        for (int i = 0; i < gridStrojeAll->count(); ++i) {
            QListWidgetItem *item = gridStrojeAll->item(i);
            const QString number = item->data(Qt::UserRole).toString();
            if (item->checkState() == Qt::Checked && !m_picked.contains(number))
                item->setCheckState(Qt::Unchecked);
        }
        m_picking = false;
        return;
    }
    m_picked = picked;
}

void TfrmMTBF::btnPrepocet2Click()
{
    DBChart3->hide();
    const QDate from = PrepOD2->date();
    const QDate to = PrepDO2->date();
    if (!from.isValid() || !to.isValid() || from > to)
        return;
    if ((!m_machines2->isFiltered()
         && !m_context.prompt.confirm(tr("Opravdu přepočítat pro všechny stroje?")))
        || !confirmPeriod(from, to))
        return;
    const QStringList picked = pickedMachines();
    const QString refusal = mtbf::MtbfByPeriod::pickedRefusal(int(picked.size()));
    if (!refusal.isEmpty()) {
        m_context.prompt.message(refusal, core::Prompt::Icon::Warning);
        return;
    }
    m_picked = picked;
    m_periods.reset();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        Run run(m_shell.progress);
        m_periods = mtbf::MtbfByPeriod(m_context.connection)
                        .compute(machines(*m_machines2), from, to,
                                 rgObdobi->currentIndex() == 0 ? mtbf::PeriodKind::Week
                                                               : mtbf::PeriodKind::Month,
                                 picked, cbMTBFbezPoruch2->isChecked(), run.progress());
    });
    showPeriods();
    if (!m_periods || m_periods->periods.empty())
        m_context.prompt.message(tr("No record!"));
}

void TfrmMTBF::showPeriods()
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
        gridMTBF->setItem(i, 0, cell(p.period.key, false));
        gridMTBF->setItem(i, 1, cell(p.period.from.toString(format)));
        gridMTBF->setItem(i, 2, cell(p.period.to.toString(format)));
        gridMTBF->setItem(i, 3, cell(number(p.mtbfSummary(cbPrumMTBF2->isChecked()), 2)));
        gridMTBF->setItem(i, 4, cell(number(p.mttrSummary(), 2)));
        for (int k = 0; k < picked; ++k) {
            gridMTBF->setItem(i, 5 + k, cell(number(p.pickedMtbf[std::size_t(k)], 2)));
            gridMTBF->setItem(i, 5 + picked + k, cell(number(p.pickedMttr[std::size_t(k)], 2)));
        }
    }
    RadioGroup3Click();
}

} // namespace statistics
