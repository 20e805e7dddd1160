/*
 * Supplies one shared JobScreens whose calls do nothing, so a caller can use it without testing
 * for a screen.
 */
#include "core/modules/tdmzak/JobScreens.h"

namespace core::modules::tdmzak {

namespace {

class NoScreens final : public JobScreens
{
public:
    void showCheckNote(const QStringList &) override { }
    void clearMaintenanceFilter() override { }
};

} // namespace

JobScreens &JobScreens::none()
{
    static NoScreens screens;
    return screens;
}

} // namespace core::modules::tdmzak
