#pragma once

#include <QStringList>

namespace core::modules::tdmzak {

// What the job rules ask of the screens around them. The jobs form and the
// maintenance register implement it and plug it into TDMzak; unplugged, the
// notes go nowhere and there is no register filter to clear.
class JobScreens
{
public:
    virtual ~JobScreens() = default;

    // A job's check date changed: the jobs form replaces its note with these
    // lines and brings its note page to the front.
    virtual void showCheckNote(const QStringList &lines) = 0;
    // The performed maintenance was unfiltered for planning: the maintenance
    // register forgets its filter text and switches its filter button off.
    virtual void clearMaintenanceFilter() = 0;

    // The stand-in while no screen is plugged.
    static JobScreens &none();
};

} // namespace core::modules::tdmzak
