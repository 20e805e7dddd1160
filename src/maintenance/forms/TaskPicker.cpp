/*
 * Opens the task list as a modal picker. The shared nxCisUkony dataset is seeded and positioned
 * first, then the dialog runs over it, so the caller reads the chosen row from that dataset and
 * the ticked codes from the returned value.
 */
#include "maintenance/forms/TaskPicker.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "maintenance/forms/TfrmCisUkony.h"
#include "maintenance/kinds/KindTasks.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace maintenance::forms {

TaskChoice pickTasks(core::AppContext &context, const QVariant &current, QWidget *owner)
{
    core::modules::TDM &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    core::data::TableDataset &catalogue = dm.nxCisUkony;
    const bool ready = core::data::runShowingErrors(&context.prompt, [&] {
        kinds::KindTasks(dm).seedCatalogue();
        // Seeding has to come first, so that the search runs over a filled list. A null code skips
        // locate() and goes straight to the first row.
        if (current.isNull()
            || !catalogue.locate(u"KodUkon"_s, {current}, {.caseInsensitive = true}))
            catalogue.first();
    });
    // The error has been shown by now; the caller gets the same unchosen result as after a cancel.
    if (!ready)
        return {};
    TfrmCisUkony picker(context, owner);
    picker.setOpenedFromMenu(false);
    // Several tasks can be ticked and taken at once.
    picker.grid()->setTickable(true);
    // OK over an empty list counts as no choice, because there is no row to stand on.
    if (picker.exec() != QDialog::Accepted || catalogue.isEmpty())
        return {};
    return {true, picker.grid()->tickedValues(u"KodUkon"_s)};
}

} // namespace maintenance::forms
