#pragma once

#include "maintenance/planview/PlanRowActions.h"
#include "maintenance/planview/WorkerSchedule.h"

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QTimer;
class QTimeEdit;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance::forms {

class WorkerDayView;

// "Plánování pracovníků": the maintenance workers of a day on a time axis,
// for a plan item (its planned day), for an unfinished maintenance record
// (today) or as the daily work overview ("Denní přehled práce": the worker
// team of the current shift, read-only, read again every 60 s). Free time
// chosen in a worker's column takes the item or record ("naplánovat"); an
// event of it goes with "odstranit".
class TfrmSchedulerPlanPrac : public QDialog
{
    Q_OBJECT

public:
    enum class Mode { PlanItem, Maintenance, Overview };

    TfrmSchedulerPlanPrac(core::AppContext &context, shell::Shell &shell,
                          QWidget *parent = nullptr);

    void setPlanItem(const planview::PlanKey &item, QDate planned);
    void setMaintenance(const planview::PlanKey &record);
    void setOverview();

    // NaplnScheduler: the workers and their work of the form's day (and the
    // next with twoDays).
    void NaplnScheduler(bool twoDays);
    // The overview's refresh.
    void TimerTimer();
    // "naplánovat": the item or record on the chosen time of a worker.
    void naplanovat();
    // "odstranit": the chosen event's worker row.
    void odstranit();
    // A dragged event: to another worker or other times, or its end.
    void eventDropped(int index, quint32 worker, const QDateTime &start, const QDateTime &finish,
                      bool resized);
    // "uložit": the chosen event's typed times.
    void btnUlozitClick();
    QTimeEdit *startEdit() const { return m_startEdit; }
    QTimeEdit *endEdit() const { return m_endEdit; }
    QPushButton *planButton() const { return m_plan; }
    QPushButton *removeButton() const { return m_remove; }

    Mode mode() const { return m_mode; }
    WorkerDayView *view() const { return m_view; }
    QLabel *planLabel() const { return m_label; }
    QDateEdit *dateEdit() const { return m_date; }
    QTimer *timer() const { return m_timer; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QList<quint32> filteredWorkers();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    Mode m_mode = Mode::PlanItem;
    QLabel *m_label = nullptr;
    QLabel *m_clock = nullptr;
    QDateEdit *m_date = nullptr;
    WorkerDayView *m_view = nullptr;
    QTimer *m_timer = nullptr;
    void selectionChanged();
    // The worker panel: his photo and name, none without a worker.
    void showWorker(std::optional<quint32> worker);
    // The event chosen when it may be changed.
    std::optional<planview::WorkerSchedule::Event> editableSelection() const;
    QString workerName(quint32 worker) const;

    std::optional<QString> m_team;
    int m_shift = 0;
    planview::PlanKey m_item;
    QLabel *m_photo = nullptr;
    QWidget *m_paging = nullptr; // the paging buttons of the day view
    QLabel *m_workerName = nullptr;
    QPushButton *m_plan = nullptr;
    QPushButton *m_remove = nullptr;
    QWidget *m_timePanel = nullptr;
    QTimeEdit *m_startEdit = nullptr;
    QTimeEdit *m_endEdit = nullptr;
    bool m_warned = false;
};

} // namespace maintenance::forms
