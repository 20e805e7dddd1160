/*
 * Creates the data modules with the read-only mode over them and, in a separate call, the failure
 * reports' notifications, which it owns and the context points at.
 */
#include "app/DataLayer.h"

#include "app/Areas.h"
#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "failures/notify/ReportNotifications.h"
#include "reporting/forms/ReportingServices.h"

#include <QSettings>

namespace app {

namespace {

// Fills the modules as well as listing them; the returned pointers stay owned by the modules.
std::vector<core::data::DataModule *> walkOrder(core::data::DataModules &modules)
{
    registerDataModules(modules);
    std::vector<core::data::DataModule *> order;
    for (const auto &module : modules.all())
        order.push_back(module.get());
    return order;
}

} // namespace

// The members are initialised in the order the class declares them, so modules has to stay
// declared before readOnly, whose initialiser registers into it.
DataLayer::DataLayer(core::data::DataContext context, core::services::BusyIndicator *busy)
    : modules(std::move(context))
    , readOnly(walkOrder(modules), busy)
{
}

// Defined here because the header only forward-declares ReportNotifications, and unique_ptr needs
// the full type to delete it.
DataLayer::~DataLayer() = default;

void DataLayer::createNotifications(core::AppContext &context,
                                    failures::notify::NotifyPlatform platform)
{
    // Print services already set are kept. The defaults ask the context at each call, so they
    // yield null, or an empty file name, while it has no prints.
    if (!platform.templates)
        platform.templates = [&context] {
            return reporting::printsOf(context) ? &reporting::printsOf(context)->templates()
                                                : nullptr;
        };
    if (!platform.reports)
        platform.reports = [&context] {
            return reporting::printsOf(context) ? &reporting::printsOf(context)->frmTisky()
                                                : nullptr;
        };
    if (!platform.lastPrintFile)
        platform.lastPrintFile = [&context] {
            return reporting::printsOf(context) ? reporting::printsOf(context)->reportPrintFile()
                                                : QString();
        };
    notifications = std::make_unique<failures::notify::ReportNotifications>(
        context, std::move(platform), failures::notify::ChannelSettings::read(context.registry));
    context.services.set<failures::notify::ReportNotifications>(notifications.get());
}

} // namespace app
