#pragma once

#include "core/modules/TDM.h"
#include "ui/forms/ScreenServices.h"

namespace maintenance::forms {

// The data module the kinds register and its tabs work on (the kinds and
// their documents).
inline core::modules::TDM &kindsModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace maintenance::forms
