#pragma once

#include "core/app/AppContext.h"

class QWidget;
class QString;

namespace ui::kit {
class RegisterFilter;
}

namespace machines {

// What the machines area's own screens ask of the machine register while it
// is made (one a main window): its window, its record filter and moving it to
// a machine. The register files itself in the context's services, so no
// screen looks for it among the open windows.
class MachineRegisterAccess
{
public:
    virtual ~MachineRegisterAccess() = default;

    // The machine register of the main window; null while none is made.
    static MachineRegisterAccess *of(const core::AppContext &context)
    {
        return context.services.get<MachineRegisterAccess>();
    }

    virtual QWidget &registerWindow() = 0;
    virtual ui::kit::RegisterFilter *recordFilter() const = 0;
    // Stands on the machine (and its tree node); false while a record is
    // edited or the list does not hold it.
    virtual bool showMachine(const QString &number) = 0;
};

} // namespace machines
