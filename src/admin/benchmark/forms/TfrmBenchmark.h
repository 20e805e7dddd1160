#pragma once

#include "core/benchmark/DatabaseBenchmark.h"
#include "core/services/forms/WaitCursor.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimeEdit;

namespace core {
class Prompt;
}

namespace ui::forms {
class DatasetGrid;
}

namespace admin::benchmark {

// "BENCHMARK": the results of the database benchmark, a run on this
// workstation, and the network test of every workstation with this window
// open at the chosen time.
class TfrmBenchmark : public QWidget
{
    Q_OBJECT

public:
    TfrmBenchmark(core::data::DataModules &modules, core::benchmark::BenchmarkHooks hooks,
                  core::benchmark::Pinger &pinger, core::Prompt &prompt, QWidget *parent = nullptr);
    ~TfrmBenchmark() override;

    core::benchmark::DatabaseBenchmark &benchmark() { return m_benchmark; }

    QPushButton *LMDButton1() const { return m_run; }
    QPushButton *LMDButton2() const { return m_activate; }
    QTimeEdit *timeEdit() const { return m_time; }
    QWidget *progressPanel() const { return m_panel; }
    QLabel *stageLabel() const { return m_stage; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QTimer &Timer1() { return m_timer1; }

    // Asks first; anything but No runs the benchmark.
    void runClicked();
    void activateClicked();
    // The pop-up menu's "PING Test (Average Latency)".
    void pingTest();

private:
    void started();
    void ended(const QString &message, bool failed);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    core::benchmark::DatabaseBenchmark m_benchmark;
    QTimer m_timer1;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_run = nullptr;
    QPushButton *m_activate = nullptr;
    QTimeEdit *m_time = nullptr;
    QWidget *m_panel = nullptr;
    QLabel *m_stage = nullptr;
    QProgressBar *m_bar = nullptr;
    // Shown while a run goes on.
    std::optional<core::services::WaitCursor> m_wait;
};

} // namespace admin::benchmark
