#pragma once

#include "people/time/ShiftDefinitions.h"

#include <QDate>
#include <QTime>
#include <QWidget>

#include <functional>
#include <optional>

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace people {

class AvailabilityControlGroup;

// What another screen asks of the workers register's time tab through the
// register's opening argument: the row of a day and team (and start, when
// given), or a new row there.
struct WorkerTimeRequest
{
    QDate day;
    QString team;
    bool insert = false;
    QTime from = {};

    QString toArgument() const;
    static std::optional<WorkerTimeRequest> fromArgument(const QString &argument);
};

// The tab "Disp.čas" of the workers register: the current worker's available
// time per day and shift, edited row by row in the colours of the shifts, and
// beside it his maintenance and planned hours of the selected row's day. The
// available time is open only while the tab shows.
class WorkerTimeTab : public QWidget
{
    Q_OBJECT

public:
    // openTeamTime opens the teams' available time ("Team disponibilní čas");
    // the inner tabs' jumps open the registers of screens by name.
    WorkerTimeTab(core::AppContext &context, const core::ScreenRegistry &screens,
                  std::function<bool()> administrator, std::function<void()> openTeamTime,
                  QWidget *page);
    ~WorkerTimeTab() override;

    core::data::TableDataset &rows() const { return m_rows; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    ui::forms::DatasetGrid *maintenanceGrid() const { return m_maintenanceGrid; }
    ui::forms::DatasetGrid *planGrid() const { return m_planGrid; }
    QTabWidget *innerTabs() const { return m_inner; }
    QMenu *gridMenu() const { return m_menu; }
    QAction *backFillAction() const { return m_backFill; }

    // The Team cell's "…": the team list on the row's team; the chosen team
    // goes into the row, which is left for the user to post.
    bool chooseTeam();
    // "Zpětné naplnění Profese" (administrators).
    void backFillProfessions();
    // "Údržby": the performed maintenance of the current hours row, on its
    // workers, this worker's row current.
    void openMaintenance();
    // "Plán": the machine card's plan on the current planned row's item.
    void openPlanItem();

    // "Výpočet": the control calculation over the period for every worker of
    // the shared list; its log lines go to the shared log window.
    void runControl();

    // The positions other screens ask for; the rows opened when closed.
    bool locate(const QDate &day, const QString &team, const QTime &from = {});
    void insertRow(const QDate &day, const QString &team);

    // The tab shows or is left.
    void shown();
    void left();

private:
    void buildTimeGrid(QWidget *page);
    // A read-only grid of hours under its jump button.
    ui::forms::DatasetGrid *buildHoursGrid(QWidget *page, core::data::TableDataset &hours,
                                           const QString &name, QPushButton *jump);
    void innerTabChanged(int index);
    // The worker's hours of the current row's day (all of them without rows).
    void showDayOf(core::data::TableDataset &hours);
    void openRows();
    // Leaving a page puts the grid's selection back on its first column.
    void toFirstColumn();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    std::function<bool()> m_administrator;
    core::data::TableDataset &m_rows;
    std::unique_ptr<core::data::TableDataset> m_maintenance;
    std::unique_ptr<core::data::TableDataset> m_plan;
    time::ShiftDefinitions m_shifts;
    QTabWidget *m_inner = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::DatasetGrid *m_maintenanceGrid = nullptr;
    ui::forms::DatasetGrid *m_planGrid = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_backFill = nullptr;
    AvailabilityControlGroup *m_control = nullptr;
};

} // namespace people
