/*
 * Positions the shared module list, opens the module screen on it and answers that same list as
 * the result. The caller reads the choice from its current row, so it must do so before anything
 * else moves the list.
 */
#include "maintenance/forms/ModulePicker.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace maintenance {

core::data::Dataset *pickModule(core::AppContext &context, const core::ScreenRegistry &screens,
                                const QString &restriction, const QString &group,
                                const QString &module)
{
    core::data::TableDataset &modules =
        ui::forms::dataModules(context).get<core::modules::TDM>().nxModuly;
    const bool ready = core::data::runShowingErrors(&context.prompt, [&] {
        if (!modules.isActive())
            modules.open();
        // Group and code together are the narrowest search; an empty module skips it and leaves
        // found false.
        const bool found = !module.isEmpty()
            && (group.isEmpty() ? modules.locate(u"KodModul"_s, {module})
                                : modules.locate(u"SkMod;KodModul"_s, {group, module}));
        // Falls back to the group, then to the first row, so the list never keeps a leftover
        // position.
        if (!found && (group.isEmpty() || !modules.locate(u"SkMod"_s, {group})))
            modules.first();
    });
    // A failed preparation stops here before the screen opens. The list is tested again
    // afterwards, since an empty one has no row to answer.
    if (!ready || !screens.open(u"TfrmModuly"_s, restriction) || !modules.isActive()
        || modules.isEmpty())
        return nullptr;
    return &modules;
}

} // namespace maintenance
