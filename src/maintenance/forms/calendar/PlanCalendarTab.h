#pragma once

#include "maintenance/planview/PlanRowActions.h"
#include "maintenance/planview/calendar/CalendarItems.h"
#include "maintenance/planview/calendar/CalendarWorkers.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QDialog;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace maintenance::forms {

class PlanCalendarView;

// The plan view's "Kalendář": the calendar over the plan list's rows, the
// worker box, the selected item's workers, and what the user does there:
// moving items, adding and removing workers, writing an item off, its
// machine card, a repair planned on a day. What goes through other screens
// comes in as hooks from the plan view.
class PlanCalendarTab : public QWidget
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<bool(const QString &right)> hasRight;
        std::function<bool()> readOnly;
        std::function<void(const planview::PlanKey &)> writeOff;
        std::function<void(const planview::PlanKey &)> machineCard;
        std::function<void(const planview::PlanKey &)> printWorkOrder;
        std::function<void(QDate)> planRepair;
        // The ticking worker picker; empty when cancelled.
        std::function<std::vector<planview::calendar::CalendarWorkers::Worker>()> chooseWorkers;
        std::function<bool()> markOwnerConnected;
        std::function<void()> listChanged; // the plan list reads its rows again
        std::function<planview::calendar::CalendarItems::Captions()> captions;
    };

    PlanCalendarTab(core::AppContext &context, core::data::TableDataset &plan, Hooks hooks,
                    QWidget *parent = nullptr);

    // Showing the tab: on the list's item, its planned date as the day.
    void showOn(std::optional<qint64> id, QDate day);
    // Leaving the tab: the item selected, if any; the worker box is emptied.
    std::optional<qint64> leave();
    // Reads the items of the days shown again.
    void reload();

    PlanCalendarView *view() const { return m_view; }
    QComboBox *workerBox() const { return m_workerBox; }
    QTableWidget *workerGrid() const { return m_workerGrid; }
    QMenu *itemMenu() const { return m_itemMenu; }
    // "Print1" (the calendar) and "Print2" (the whole tab).
    QMenu *viewMenu() const { return m_viewMenu; }
    QDate KalendarDatum() const;

    void chooseWorker(std::optional<quint32> worker);
    // The worker the worker box shows, if any.
    std::optional<quint32> worker() const { return m_worker; }
    // A drop of an item on a day: asked, then moved.
    void moveItem(qint64 id, QDate day);
    void addWorkers(qint64 id);
    // The event editor on an item, its changes saved once it is closed.
    void openEditor(qint64 id);
    // Opens the editor (tests answer it instead).
    void setEditorRunner(std::function<int(QDialog &)> run) { m_runEditor = std::move(run); }
    void removeWorker();
    void LMDButton12Click(); // "Zapsat údržbu"
    void LMDButton14Click(); // "Karta stroje"
    void btnPlanOpravuClick();

    // The plan view's numbered texts.
    static QString text39();
    static QString text40();
    static QString text41();

private:
    bool mayChange() const;
    bool dragAllowed();
    std::optional<planview::PlanKey> keyOf(qint64 id) const;
    const planview::calendar::CalendarItem *selected() const;
    void fillWorkerBox();
    void showWorkers();
    void setLabelColourBlack(qint64 id);
    void changed();

    core::AppContext &m_context;
    core::data::TableDataset &m_plan;
    Hooks m_hooks;
    PlanCalendarView *m_view = nullptr;
    QComboBox *m_workerBox = nullptr;
    QLabel *m_workerName = nullptr;
    QLabel *m_workersLabel = nullptr;
    QTableWidget *m_workerGrid = nullptr;
    QMenu *m_itemMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_gridMenu = nullptr;
    QPushButton *m_repair = nullptr;
    std::optional<quint32> m_worker;
    qint64 m_clicked = 0;
    std::vector<planview::calendar::CalendarWorkers::Row> m_rows;
    std::function<int(QDialog &)> m_runEditor;
};

} // namespace maintenance::forms
