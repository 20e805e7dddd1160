#include "stock/forms/FixHooks.h"

#include "stock/FixGuard.h"
#include "stock/FixingWorkstations.h"
#include "stock/forms/TfrmSkladUIS.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/session/ClientDescription.h"

namespace stock {

std::function<bool()> fixGuard(core::AppContext &context, const StockServices &services,
                               QWidget *owner)
{
    return [&context, services, owner] {
        const auto listFixing = [&context, services] {
            const auto clients = services.clients ? services.clients() : std::nullopt;
            return clients ? FixingWorkstations::list(*clients, context.connection, services.alias)
                           : QStringList();
        };
        FixGuard guard(context.connection, context.prompt,
                       {listFixing,
                        [owner, listFixing] {
                            TfrmSkladUIS window(listFixing, owner);
                            window.exec();
                            return window.listed();
                        },
                        services.checkDocuments});
        return guard.JePorizovanSklDokl();
    };
}

std::function<void(bool on)> fixMarker(core::AppContext &context, const StockServices &services,
                                       bool &markerSet)
{
    return [&context, services, &markerSet](bool on) {
        markerSet = on;
        if (services.setActivity)
            services.setActivity(
                on ? core::session::ClientDescription::stockSuffix(context.clock.now().time())
                   : QString());
    };
}

} // namespace stock
