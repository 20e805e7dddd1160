/*
 * Moves the shared fftCisProstoj dataset to the current downtime type, opens the code list screen
 * over it and hands the same dataset back, so the answer is the row on which the screen leaves it.
 */
#include "machines/forms/DowntimeTypePicker.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace machines {

core::data::Dataset *pickDowntimeType(core::AppContext &context,
                                      const core::ScreenRegistry *screens, const QVariant &current)
{
    if (!screens)
        return nullptr;
    core::data::TableDataset &types =
        ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftCisProstoj;
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!types.isActive())
            types.open();
        // A null value, or one that is not in the list, falls back to the first row.
        if (current.isNull() || !types.locate(u"Typ"_s, {current}))
            types.first();
    });
    if (!screens->open(u"TfrmCisProstoje"_s) || types.isEmpty())
        return nullptr;
    return &types;
}

} // namespace machines
