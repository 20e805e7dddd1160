#pragma once

#include "people/time/ShiftDefinitions.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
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
class FilterButtons;
} // namespace ui::forms

namespace people {

class ShiftMonthGrid;

// "Kalendář směn": the list of which team works which shift on which day
// (KalendarSmen), filled and removed over ranges of days and turned into the
// available time of the teams and their workers; the tab "Kalendář" shows and
// edits a month of it per team.
class TfrmKalendarSmen : public QDialog
{
    Q_OBJECT

public:
    TfrmKalendarSmen(core::AppContext &context, const core::ScreenRegistry &screens,
                     QWidget *owner = nullptr);
    ~TfrmKalendarSmen() override;

    ui::forms::DatasetGrid *list() const { return m_list; }
    ui::forms::FilterButtons *filterButtons() const { return m_filter; }
    QTabWidget *tabs() const { return m_tabs; }
    ShiftMonthGrid *monthGrid() const { return m_month; }

    void fill();
    void removeRange();
    void removeListed();
    void transfer();

    void accept() override;
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildListTab();
    void showShiftTimes();
    void showMonthTab();
    // Leaving the month: the list stands on the focused day's shift.
    void leaveMonthTab();
    void showCount();
    // Runs an operation under the wait cursor: its error shown, else "OK".
    bool runTold(const std::function<void()> &operation);

    core::AppContext &m_context;
    core::data::TableDataset &m_calendar;
    time::ShiftDefinitions m_shifts;
    QTabWidget *m_tabs = nullptr;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::FilterButtons *m_filter = nullptr;
    QLabel *m_count = nullptr;
    QDateEdit *m_fillFrom = nullptr;
    QDateEdit *m_fillTo = nullptr;
    QComboBox *m_fillShift = nullptr;
    QLabel *m_shiftTimes = nullptr;
    QLineEdit *m_fillTeam = nullptr;
    QDateEdit *m_removeFrom = nullptr;
    QDateEdit *m_removeTo = nullptr;
    QDateEdit *m_transferFrom = nullptr;
    QDateEdit *m_transferTo = nullptr;
    QProgressBar *m_progress = nullptr;
    ShiftMonthGrid *m_month = nullptr;
    bool m_monthShown = false;
};

} // namespace people
