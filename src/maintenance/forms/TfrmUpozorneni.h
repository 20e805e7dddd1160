#pragma once

#include "maintenance/planprints/PlanReminder.h"

#include <QDialog>

class QPagedPaintDevice;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance {

class YearCalendar;

// The reminders "Upozornění na plánované údržby" and "Upozornění na včasnou
// přípravu plánovaných údržeb": the plan list as its opener narrowed it
// (tab "Plán") and its days in a year calendar (tab "Kalendář"), each
// printable. The window selects nothing itself (planprints::PlanReminder).
class TfrmUpozorneni : public QDialog
{
    Q_OBJECT

public:
    using Kind = planprints::PlanReminder::Kind;

    TfrmUpozorneni(Kind kind, core::AppContext &context, shell::Shell &shell,
                   QWidget *owner = nullptr);

    Kind kind() const { return m_kind; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    YearCalendar *calendar() const { return m_calendar; }
    QTabWidget *tabs() const { return m_tabs; }

    // "Plán": the list through the print services.
    void printList();
    // "Kalendář": the shown year on the device (the printer the dialog chose).
    void printCalendar(QPagedPaintDevice &device) const;
    // Fills the calendar's days of its year.
    void fillCalendar();
    // A click on a day: the first item of that day in the list.
    void showDay(const QDate &day);

    static QString formName(Kind kind);
    static QString caption(Kind kind);

private:
    void buildList();

    Kind m_kind;
    core::AppContext &m_context;
    shell::Shell &m_shell;
    QTabWidget *m_tabs = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    YearCalendar *m_calendar = nullptr;
    std::map<QDate, int> m_counts;
};

} // namespace maintenance
