#pragma once

#include "machines/toolshop/PlanCharging.h"
#include "machines/toolshop/ReportPlanLinks.h"

#include <QCoreApplication>

#include <optional>

namespace core {
class Prompt;
}

namespace machines::toolshop {

// What the buttons of the linking of a report's rows to plan items do. While
// a report is fixed the links are only gathered (the fixing charges them, or
// drops them when the user leaves); while a corrected report is carried into
// the plan each button charges or withdraws at once.
class RowLinking
{
    Q_DECLARE_TR_FUNCTIONS(machines::toolshop::RowLinking)

public:
    enum class Mode { Collecting, Correction };

    RowLinking(core::data::DataModules &modules, core::Prompt &prompt, Mode mode);

    Mode mode() const { return m_mode; }
    // On opening, gathering links every row whose tool has one plan item.
    void opened(const ReportKey &report);
    // The link button, with the plan item chosen (none: the tool has none).
    void link(const ReportKey &report, int row, const std::optional<PlanItemKey> &chosen);
    // The unlink button.
    void unlink(const ReportKey &report, int row, const std::optional<PlanItemKey> &chosen);
    // OK: true when the linking closes with OK.
    bool confirm(const ReportKey &report);
    // "Zpět": gathered links go.
    void back(const ReportKey &report);

    ReportPlanLinks &links() { return m_links; }

private:
    core::Prompt &m_prompt;
    Mode m_mode;
    ReportPlanLinks m_links;
    PlanCharging m_charging;
};

} // namespace machines::toolshop
