#include "admin/benchmark/forms/TfrmBenchmark.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/Prompt.h"
#include "core/benchmark/DeviationColour.h"
#include "core/benchmark/Pinger.h"
#include "core/data/DataModules.h"
#include "core/modules/TDMarchiv.h"
#include "core/services/CursorByName.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/grid/GridColumn.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::benchmark {

namespace {

const std::vector<ui::kit::ListColumn> resultColumns = {
    {u"Por"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Por"), 40},
    {u"CeleJmenoLookUp"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Uživatel"), 120},
    {u"Cas"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Čas"), 120},
    {u"IP"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "IP"), 100},
    {u"PocetUIS"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Počet uživatelů"), 60},
    {u"PocetPC"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Počet počítačů"), 60},
    {u"CasSum"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Čas celkem"), 70},
    {u"Odchylka"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Odchylka"), 70},
    {u"Odchylka2"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Odchylka 2"), 70},
    {u"CasZalozeni"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Čas založení"), 70},
    {u"MaxProdleva"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Max. prodleva"), 70},
    {u"CasScitani"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Čas sčítání"), 70},
    {u"CasCteni"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Čas čtení"), 70},
    {u"CasZruseni"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Čas zrušení"), 70},
    {u"CasCteniDB"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Čas čtení databáze"), 70},
    {u"AvgLatency"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Průměrná odezva"), 70},
    {u"PopisPC"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Počítač"), 150},
    {u"PopisTestu"_s, QT_TRANSLATE_NOOP("TfrmBenchmark", "Test"), 250},
};

// The cell's background; none keeps the grid's own.
QVariant colourOf(core::benchmark::DeviationColour colour)
{
    switch (colour) {
    case core::benchmark::DeviationColour::Red: return QColor(Qt::red);
    case core::benchmark::DeviationColour::White: return QColor(Qt::white);
    case core::benchmark::DeviationColour::Lime: return QColor(0, 255, 0);
    case core::benchmark::DeviationColour::None: break;
    }
    return {};
}

} // namespace

TfrmBenchmark::TfrmBenchmark(core::data::DataModules &modules,
                             core::benchmark::BenchmarkHooks hooks, core::benchmark::Pinger &pinger,
                             core::Prompt &prompt, QWidget *parent)
    : QWidget(parent)
    , m_modules(modules)
    , m_prompt(prompt)
    , m_benchmark(modules, std::move(hooks), pinger)
{
    setObjectName(u"TfrmBenchmark"_s);
    setWindowTitle(tr("BENCHMARK"));
    auto *layout = new QVBoxLayout(this);

    auto *controls = new QHBoxLayout;
    m_run = new QPushButton(tr("Spustit"), this);
    m_run->setObjectName(u"LMDButton1"_s);
    controls->addWidget(m_run);
    controls->addWidget(
        new QLabel(tr("Spustit síťový test pro všechny PC s tímto otevřeným formulářem v "), this));
    m_time = new QTimeEdit(this);
    m_time->setDisplayFormat(u"HH:mm:ss"_s);
    m_time->setTime(QTime(0, 0));
    controls->addWidget(m_time);
    m_activate = new QPushButton(tr("Aktivovat"), this);
    m_activate->setObjectName(u"LMDButton2"_s);
    controls->addWidget(m_activate);
    controls->addStretch();
    layout->addLayout(controls);

    m_panel = new QWidget(this);
    auto *panelLayout = new QHBoxLayout(m_panel);
    m_stage = new QLabel(m_panel);
    panelLayout->addWidget(m_stage);
    m_bar = new QProgressBar(m_panel);
    m_bar->setRange(0, 100);
    m_bar->setFormat(tr("čekejte prosím..."));
    panelLayout->addWidget(m_bar, 1);
    m_panel->hide();
    layout->addWidget(m_panel);

    core::data::TableDataset &results = modules.get<core::modules::TDMarchiv>().tblTestZaznam;
    m_grid = new ui::forms::DatasetGrid(results, prompt, this);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setColumns(resultColumns, "TfrmBenchmark");
    m_grid->setCellStyle([&results](int row, int column, int role) -> QVariant {
        const QString &name = results.fieldAt(column).name();
        if (role != Qt::BackgroundRole || (name != u"Odchylka"_s && name != u"Odchylka2"_s))
            return {};
        return colourOf(core::benchmark::deviationColour(results.valueAt(row, column)));
    });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(tr("PING Test (Average Latency)"), this, &TfrmBenchmark::pingTest);
        menu.exec(m_grid->mapToGlobal(at));
    });
    layout->addWidget(m_grid, 1);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(results, prompt, this);
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post, Button::Refresh});
    layout->addWidget(navigator);

    connect(m_run, &QPushButton::clicked, this, &TfrmBenchmark::runClicked);
    connect(m_activate, &QPushButton::clicked, this, &TfrmBenchmark::activateClicked);
    connect(&m_benchmark, &core::benchmark::DatabaseBenchmark::runStarted, this,
            &TfrmBenchmark::started);
    connect(&m_benchmark, &core::benchmark::DatabaseBenchmark::runEnded, this,
            &TfrmBenchmark::ended);
    connect(&m_benchmark, &core::benchmark::DatabaseBenchmark::stageChanged, this,
            [this](const QString &stage, int percent) {
                m_stage->setText(stage);
                m_bar->setValue(percent);
            });
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, &m_benchmark, &core::benchmark::DatabaseBenchmark::tick);

    m_benchmark.open();
    m_timer1.start();
}

TfrmBenchmark::~TfrmBenchmark() = default;

void TfrmBenchmark::runClicked()
{
    if (m_prompt.ask(tr("Chcete opravdu provést?"), core::Prompt::Buttons::YesNo,
                     core::Prompt::Icon::Question)
        != core::Prompt::Answer::No)
        m_benchmark.start();
}

void TfrmBenchmark::activateClicked()
{
    m_benchmark.schedule(m_time->time());
}

void TfrmBenchmark::pingTest()
{
    try {
        m_prompt.message(m_benchmark.latencyText());
    } catch (const core::benchmark::PingError &error) {
        m_prompt.error(QString::fromUtf8(error.what()));
    }
}

void TfrmBenchmark::started()
{
    m_wait.emplace();
    m_panel->show();
    m_run->setEnabled(false);
    m_activate->setEnabled(false);
}

void TfrmBenchmark::ended(const QString &message, bool failed)
{
    m_wait.reset();
    m_panel->hide();
    m_run->setEnabled(true);
    m_modules.get<core::modules::TDMarchiv>().tblTestZaznam.refresh();
    if (failed)
        m_prompt.error(message);
    else
        m_prompt.message(message);
}

} // namespace admin::benchmark
