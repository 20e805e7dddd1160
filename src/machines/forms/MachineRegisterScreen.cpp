#include "machines/forms/MachineRegisterScreen.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "machines/forms/MachineCardScreens.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/Shell.h"

using namespace Qt::StringLiterals;

namespace machines {

void registerMachineRegister(shell::Shell &shell, core::AppContext &context)
{
    core::Screen screen{u"TfrmStroje"_s,
                        core::ScreenKind::EntityRegister,
                        u"Kartastroje1"_s,
                        [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                            return new TfrmStroje(context, shell, call.owner);
                        },
                        {}};
    screen.mayOpen = [&shell](const core::ScreenCall &) {
        return !shell.planRecalculation.JeSpustenPrepocetPlanu();
    };
    shell.screens.add(std::move(screen));
    registerMachineCardScreens(shell.screens, context);
}

} // namespace machines
