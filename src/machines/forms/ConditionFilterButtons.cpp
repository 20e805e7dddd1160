/*
 * Builds the filter buttons of a list and ties them to its condition: an accepted filter goes to
 * the dataset and then settles the condition, a dropped one goes to the condition alone.
 */
#include "machines/forms/ConditionFilterButtons.h"

#include "core/app/AppContext.h"
#include "core/data/TableDataset.h"
#include "machines/history/ListCondition.h"
#include "ui/filters/ListFilter.h"
#include "ui/forms/FilterButtons.h"

namespace machines {

ui::forms::FilterButtons *conditionFilterButtons(core::AppContext &context, QWidget *owner,
                                                 const QString &lamp, const QString &stored,
                                                 core::data::TableDataset &list,
                                                 ui::forms::TSMDBGrid *grid,
                                                 history::ListCondition &condition)
{
    auto *buttons = new ui::forms::FilterButtons(
        context, owner, {.lamp = lamp, .stored = stored, .storedCaption = {}});
    // Made once and captured by copy, since the buttons call it after this function has returned;
    // the condition is held by reference.
    const ui::filters::ListFilter::Target take =
        ui::filters::ListFilter::dataset(list, context.prompt);
    buttons->setList(
        list, grid,
        [take, &condition](const ui::filters::FilterResult &result) {
            // A filter that was not taken must leave the condition unsettled, hence the return
            // before settle.
            if (!take(result))
                return false;
            condition.settle();
            return true;
        },
        [&condition] { condition.drop(); });
    return buttons;
}

} // namespace machines
