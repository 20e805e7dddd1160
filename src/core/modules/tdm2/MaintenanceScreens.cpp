/*
 * Supplies the screens used while none is plugged in, so callers can ask and notify without
 * testing for null.
 */
#include "core/modules/tdm2/MaintenanceScreens.h"

namespace core::modules::tdm2 {

namespace {

class NoScreens final : public MaintenanceScreens
{
public:
    bool registerActive() const override { return false; }
    Tab registerTab() const override { return Tab::Other; }
    bool registerMovingRecord() const override { return false; }
    void workerRowStored() override {}
    void setCostsChanged() override {}
    bool invoiceBreakdownRunning() const override { return false; }
};

} // namespace

MaintenanceScreens &MaintenanceScreens::inactive()
{
    // Created at the first call and shared by all callers; it holds no state.
    static NoScreens none;
    return none;
}

} // namespace core::modules::tdm2
