#pragma once

#include "core/services/SystemCritical.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/planning/PlanRunStart.h"
#include "maintenance/planning/PlanningRun.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace maintenance::planning {
class PlanningWorker;
}

namespace maintenance {

// "Plánování údržeb": starts the planning run for all machines (or the
// machines of the register's filter) or for one machine, shows its progress,
// lets the user stop it and shows the log window once the run's transaction
// is committed or rolled back.
class TfrmDialogPlan : public QDialog
{
    Q_OBJECT

public:
    // machine: the one machine to plan; empty for the run for all machines.
    TfrmDialogPlan(core::AppContext &context, shell::Shell &shell, const QString &machine,
                   QWidget *owner = nullptr);
    ~TfrmDialogPlan() override;

    void btnPlanovatAllnewClick();
    void btnPlanovatStrojNewClick();
    void btnZrusitClick();
    void Starplnovn1Click();

    bool isRunning() const;
    const planning::PlanningRun::Outcome &outcome() const { return m_outcome; }

    static void registerScreen(shell::Shell &shell, core::AppContext &context);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void start(const planning::PlanningRun::Request &request);
    void finished();
    void showProgress(qint64 row, qint64 total, int percent);
    void setStatus(const QString &text, bool bold);
    void showLog(const QStringList &lines);

    core::AppContext &m_context;
    // The computer stays awake while the dialog stands.
    core::services::CriticalScope m_awake;
    shell::Shell &m_shell;
    QString m_machine;
    planning::PlanRunStart::Settings m_settings;
    planning::PlanningRun::Mode m_mode = planning::PlanningRun::Mode::All;
    planning::PlanningRun::Request m_request; // the run started last
    planning::PlanningRun::Outcome m_outcome;
    // Stands while a run goes.
    std::optional<core::services::WaitCursor> m_wait;
    bool m_cancelPressed = false;

    QLabel *m_horizon = nullptr;
    QLabel *m_counting = nullptr;
    QLineEdit *m_number = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_row = nullptr;
    QLineEdit *m_total = nullptr;
    QLineEdit *m_status = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLineEdit *m_time = nullptr;
    QPushButton *m_planAll = nullptr;
    QPushButton *m_planOne = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_back = nullptr;
    // Last: a run still going is stopped and waited for while the dialog stands.
    std::unique_ptr<planning::PlanningWorker> m_worker;
};

} // namespace maintenance
