#pragma once

#include "machines/toolshop/ChargedReportRows.h"

#include <QDialog>

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines::toolshop::forms {

// "Pracovní výkazy s přiřazením": read-only, the daily report rows charged to
// the current planned worker (fromPlan) or to the current worker row of the
// performed maintenance record.
class TfrmZplanDoDenVyk : public QDialog
{
    Q_OBJECT

public:
    TfrmZplanDoDenVyk(core::AppContext &context, bool fromPlan, QWidget *parent = nullptr);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    core::data::QueryDataset &rows() { return m_charged.rows(); }

private:
    ChargedReportRows m_charged;
    ui::forms::DatasetGrid *m_grid = nullptr;
};

} // namespace machines::toolshop::forms
