/*
 * Gathers what a plan row's colours depend on and turns it into a look. The due and finished steps
 * come from the plan tab's own rules; the list then adjusts their result.
 */
#include "maintenance/planview/PlanListColours.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

using namespace Qt::StringLiterals;

namespace maintenance::planview {

PlanListRow PlanListRow::at(const core::data::Dataset &plan, int row)
{
    PlanListRow r;
    r.facts = machines::plan::PlanRowFacts::at(plan, row);
    // A dataset without this field leaves the row unprinted, as does a value of blanks only.
    if (const core::data::Field *printed = plan.findField(u"UisTiskPP"_s))
        r.printed = !plan.valueAt(row, printed->index()).toString().trimmed().isEmpty();
    return r;
}

machines::plan::PlanRowLook
PlanListColours::look(const PlanListRow &row, const machines::plan::PlanColourSettings &settings,
                      const QDateTime &now, bool markPrinted)
{
    // A copy, so that clearing the control leaves the caller's row untouched.
    machines::plan::PlanRowFacts facts = row.facts;
    facts.control.clear(); // the list draws no control colours
    machines::plan::PlanRowLook look = machines::plan::PlanRowColours::look(facts, settings, now);
    look.bold = false;
    // Applied last, so the print mark overrides a due or finished colour.
    if (markPrinted && row.printed) {
        look.coloured = true;
        look.systemBackground = false;
        look.background = black;
        look.fontColoured = true;
        look.font = machines::plan::PlanRowColours::white;
    }
    return look;
}

} // namespace maintenance::planview
