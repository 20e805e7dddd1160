/*
 * Collects the services a screen's grids need from the application context. The result mostly
 * points into the context and its data modules, so both must outlive the grids that use it.
 * Building it goes through dataModules() and therefore throws when there are no modules yet.
 */
#include "ui/forms/ScreenServices.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/schema/upgrade/ParamRow.h"

namespace ui::forms {

core::data::DataModules &dataModules(core::AppContext &context)
{
    if (!context.modules)
        throw core::data::DatasetError(QStringLiteral("The data modules do not exist yet"));
    return *context.modules;
}

grid::GridContext gridContext(core::AppContext &context)
{
    core::data::DataModules &modules = dataModules(context);
    core::data::Dataset &user = modules.get<core::modules::TDM>().fftUISall;
    grid::GridContext services;
    services.prompt = &context.prompt;
    services.clock = &context.clock;
    services.dialect = &context.connection.dialect();
    services.registry = &context.registry;
    services.lookUp = &modules.get<core::modules::TDMLookUp>();
    services.baseFolder = context.baseFolder;
    services.language = context.texts.language();
    // Without an open user dataset standing on a record, login keeps its default value.
    if (user.isActive() && user.recNo() >= 0)
        services.login = user.field(QStringLiteral("JMENOUIS")).asString();
    core::db::Connection &connection = context.connection;
    // Evaluated at each call, unlike the currency decimals below, which are read once here. The
    // captured reference denotes the context's connection, so it stays valid after this function
    // returns.
    services.filterBarCaseInsensitive = [&connection] {
        return core::schema::ParamRow(connection)
            .value(QStringLiteral("FilterBarCaseInsensitive"))
            .toBool();
    };
    const QVariant decimals =
        core::schema::ParamRow(connection).value(QStringLiteral("CurrencyDecimals"));
    // A null parameter leaves the default of GridContext in place; a stored 0 is a real value and
    // is taken over.
    if (!decimals.isNull())
        services.currencyDecimals = decimals.toInt();
    return services;
}

} // namespace ui::forms
