#pragma once

#include "maintenance/register/ServiceRuns.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance {

// The service runs in the performed-maintenance list's context menu: the
// back-fills from the machine cards and of the durations with their check
// items, the mass cost recalculation, the write times without time of day,
// the module names and the line breaks of Popis40. Each asks the service
// confirmation first, shows the wait cursor and the progress panel, stops
// on Esc and ends with "Hotovo". The items an administrator alone runs are
// enabled at every opening of the menu; the record count "( ? )" is told on
// a click and forgotten after a back-fill.
class MaintenanceServiceMenu : public QObject
{
    Q_OBJECT

public:
    MaintenanceServiceMenu(core::AppContext &context, shell::Shell &shell, QMenu &menu,
                           std::function<bool()> administrator, QLabel &recordCount);

    QAction *item(const QString &name) const;

    void fillFromMachines();
    void fillDurations();
    void recalculateCosts();
    void stripWriteTimes();
    void fillModuleNames();
    void removeLineBreaks();
    // "Udrzby x UdrzbyOld": the differences listed in the log window, with
    // restore also put back; behind the service code.
    void compareWithCopy(bool restore);
    // The record count on its label, when it reads "( ? )".
    void countRecords();

private:
    QAction *add(QMenu &menu, const QString &name, const QString &caption, bool checkable = false,
                 bool checked = false);
    void prepare();
    // The confirmation (none for an empty action), the wait cursor, the panel and Esc around a run; the
    // body answers the message of a run that went to its end, none when
    // stopped.
    void run(const QString &action,
             const std::function<std::optional<QString>(const performed::RunPace &)> &body);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    QMenu &m_menu;
    std::function<bool()> m_administrator;
    QPointer<QLabel> m_count;
};

} // namespace maintenance
