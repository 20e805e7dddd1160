#pragma once

#include "core/data/EventListeners.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;

namespace core {
struct AppContext;
}
namespace core::modules {
class NamedTable;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// The diary's page "Hromadný odečet ": the groups of machines by stored
// filter (DMdiag.nxFiltrDenikDg), each with the value its next run writes.
// Administrators keep the rows and their filters; every user types values
// and runs. A run offers the total replanning.
class StoredFilterReadingsPage : public QWidget
{
    Q_OBJECT

public:
    StoredFilterReadingsPage(core::AppContext &context, QWidget *parent = nullptr);
    ~StoredFilterReadingsPage() override;

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // Asked after a run that wrote rows: the caller starts the replanning.
    std::function<void()> replan;
    const QDateTime &lastRun() const { return m_lastRun; }

    void chooseFilter();
    void runReadings();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // The current row's last run and this page's last run, as two messages.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    core::AppContext &m_context;
    std::unique_ptr<core::modules::NamedTable> m_machines;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_run = nullptr;
    core::data::Subscription m_numbering;
    core::data::Subscription m_valueCheck;
    QDateTime m_lastRun;
};

} // namespace machines
