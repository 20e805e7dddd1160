#include "app/DataLayer.h"

#include "app/Areas.h"

namespace app {

namespace {

std::vector<core::data::DataModule *> walkOrder(core::data::DataModules &modules)
{
    registerDataModules(modules);
    std::vector<core::data::DataModule *> order;
    for (const auto &module : modules.all())
        order.push_back(module.get());
    return order;
}

} // namespace

DataLayer::DataLayer(core::data::DataContext context, core::services::BusyIndicator *busy)
    : modules(std::move(context))
    , readOnly(walkOrder(modules), busy)
{
}

} // namespace app
