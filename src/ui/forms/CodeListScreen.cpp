#include "ui/forms/CodeListScreen.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"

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
    if (user.isActive() && user.recNo() >= 0)
        services.login = user.field(QStringLiteral("JMENOUIS")).asString();
    return services;
}

core::Screen codeListScreen(const CodeListDialog::Definition &definition, const QString &menuItem,
                            core::AppContext &context,
                            std::function<core::data::Dataset &(core::data::DataModules &)> dataset)
{
    return {QString::fromLatin1(definition.formName).section(QStringLiteral("::"), -1), core::ScreenKind::CodeList, menuItem,
            [definition, &context, dataset](const core::ScreenCall &call) {
                auto *list = new CodeListDialog(dataset(dataModules(context)), definition, context.prompt, call.owner);
                list->setOpenedFromMenu(call.fromMenu);
                return list;
            },
            {}};
}

} // namespace ui::forms
