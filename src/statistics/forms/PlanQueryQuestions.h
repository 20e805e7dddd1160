#pragma once

#include "statistics/planfulfilment/PlanFulfilmentRun.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}

namespace statistics {

// What the plan fulfilment counts, as the user answers: stored filters of
// the performed maintenance and of the plan offered first, a filter on one
// side only warned of, a filter the registers still hold attached only when
// he says so; his rights always restrict both. Nothing here changes a
// register.
class PlanQueryQuestions
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmGrafyPlneniPlanu)

public:
    PlanQueryQuestions(core::AppContext &context, shell::Shell &shell, QWidget *parent);
    ~PlanQueryQuestions();

    // None when the user stopped at a question or a filter could not be read.
    std::optional<planfulfilment::PlanQuery> ask(QDate from, QDate to);

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
    QWidget *m_parent;
    std::unique_ptr<core::data::TableDataset> m_maintenance;
    std::unique_ptr<core::data::TableDataset> m_plan;
};

} // namespace statistics
