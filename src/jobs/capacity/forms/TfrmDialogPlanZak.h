#pragma once

#include "jobs/capacity/PlanningHorizon.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace core {
struct AppContext;
}

namespace jobs::capacity {
class PlanningThread;
}

namespace jobs::capacity::forms {

// "Plánování zakázek": runs the capacity planning once over the horizon it was
// given, on a thread of its own; "Zavřít" is the only way out and only while
// nothing runs. A closing run ends by telling the new open period, once the
// planning's transaction committed.
class TfrmDialogPlanZak : public QDialog
{
    Q_OBJECT

public:
    TfrmDialogPlanZak(core::AppContext &context, PlanningHorizon::Result horizon, bool closing,
                      QWidget *owner = nullptr);
    ~TfrmDialogPlanZak() override;

    // "Plánovat".
    void plan();
    bool isRunning() const;

Q_SIGNALS:
    // The run ended (done or failed).
    void runEnded();

protected:
    void reject() override;

private:
    void showStep(int step, int percent);
    void finish();

    core::AppContext &m_context;
    PlanningHorizon::Result m_horizon;
    bool m_closing;
    PlanningThread *m_thread;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *edStav;
    QProgressBar *P1;
    QPushButton *btnPlanovat;
    QPushButton *btnZpet;
};

} // namespace jobs::capacity::forms
