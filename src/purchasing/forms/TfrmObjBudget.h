#pragma once

#include "core/data/EventListeners.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
}

namespace purchasing {

// "Budget": the budget periods of the current order series; "OK" (or a
// double click) stores a pending edit and closes, "Zpět" drops it.
class TfrmObjBudget : public QDialog
{
    Q_OBJECT

public:
    TfrmObjBudget(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmObjBudget() override;

    ui::forms::DatasetGrid *grid() const { return m_grid; }

public Q_SLOTS:
    void accept() override;
    void reject() override;

private:
    // Closing, once the grid left them: the periods are closed.
    void closePeriods();

    core::AppContext &m_context;
    ui::forms::DatasetGrid *m_grid = nullptr;
    core::data::Subscription m_newPeriod;
    // Last: the grid goes first, then the periods are closed.
    ui::forms::WidgetsFirst m_widgets{*this, [this] { closePeriods(); }};
};

} // namespace purchasing
