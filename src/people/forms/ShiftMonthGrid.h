#pragma once

#include "people/time/ShiftDefinitions.h"

#include <QWidget>

#include <QDate>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace core {
struct AppContext;
class ScreenRegistry;
}
namespace people::time {
class ShiftMonth;
}

namespace people {

// The tab "Kalendář" of the shift calendar: one month with a row per team and
// a column per day in the colours of the shifts; a shift typed or picked in a
// day writes the calendar at once, one not defined is undone, a blank removes
// the team's shift of that day. With "Pracovníci" it shows the workers'
// available time of the month under their teams instead, where a day is
// restricted ("Vložit omezení") but not edited.
class ShiftMonthGrid : public QWidget
{
    Q_OBJECT

public:
    ShiftMonthGrid(core::AppContext &context, const core::ScreenRegistry &screens,
                   const time::ShiftDefinitions &shifts, QWidget *parent = nullptr);
    ~ShiftMonthGrid() override;

    QTableWidget *grid() const { return m_grid; }
    QTableWidget *workerGrid() const { return m_workers; }
    QCheckBox *workersBox() const { return m_workersBox; }
    QGroupBox *copyGroup() const { return m_copyGroup; }
    // "Vložit omezení" of the worker grid: on a worker's non-empty day.
    QAction *restrictAction() const { return m_restrict; }
    // "Vložit disp.čas" of the worker grid: on a worker's empty day.
    QAction *insertTimeAction() const { return m_insertTime; }
    // The worker's time of a day cell in the workers register: the day's row
    // located, or a new one inserted there.
    void openWorkerTime(int row, int column, bool insert);
    // The day, shift and team of the team view's focused cell, when it holds
    // a shift; the calendar list goes there when the tab is left.
    struct Remembered
    {
        QDate day;
        int shift = 0;
        QString team;
    };
    std::optional<Remembered> remembered() const;
    // Whether the names of the worker view are bold (a double click on the
    // tab's background makes them plain).
    bool namesBold() const { return m_namesBold; }
    // "Kopírovat": the days from "zkopírovat od" onto those from "vložit od".
    void copyDays();
    QComboBox *yearBox() const { return m_year; }
    QComboBox *monthBox() const { return m_month; }
    // Shows the month without building it twice.
    void showMonth(const QDate &day);
    // Builds the view the box "Pracovníci" asks for.
    void rebuild();

Q_SIGNALS:
    // The calendar was written from the grid.
    void calendarWritten();

private:
    void buildTeams();
    void buildWorkers();
    void cellChanged(QTableWidgetItem *item);
    QWidget *buildCopyGroup();
    void prepareCopy();
    void copyFromChanged();
    void pasteFromChanged();
    void showMaxDays();
    void offerRestriction();
    void restrictDay();
    void showNameFonts();
    // A day cell's text and colours for its shift (0: none).
    void showShift(QTableWidgetItem *item, int shift);

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    const time::ShiftDefinitions &m_shifts;
    std::unique_ptr<time::ShiftMonth> m_shown;
    QComboBox *m_year = nullptr;
    QComboBox *m_month = nullptr;
    QTableWidget *m_grid = nullptr;
    QCheckBox *m_workersBox = nullptr;
    QTableWidget *m_workers = nullptr;
    QGroupBox *m_copyGroup = nullptr;
    QDateEdit *m_copyFrom = nullptr;
    QDateEdit *m_pasteFrom = nullptr;
    QSpinBox *m_days = nullptr;
    QLabel *m_max = nullptr;
    QAction *m_restrict = nullptr;
    QAction *m_insertTime = nullptr;
    std::vector<std::pair<quint32, QString>> m_workerRows; // worker, team per grid row
    QDate m_workerMonth;
    bool m_building = false;
    bool m_namesBold = true;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace people
