#include "admin/users/forms/ParameterScreens.h"

#include "admin/users/RequiredFieldsEditor.h"
#include "admin/users/AllUsersParameters.h"
#include "admin/users/RegistryPicker.h"
#include "admin/users/forms/MainWindowSession.h"
#include "admin/users/forms/TfrmParam.h"
#include "admin/users/forms/TfrmParamUIS.h"
#include "admin/users/forms/TfrmUISparamAll.h"
#include "core/data/DataModule.h"
#include "admin/users/forms/TfrmPovUdaje.h"
#include "core/app/Texts.h"
#include "core/data/TableDataset.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/login/LoginLog.h"
#include "core/modules/TDM.h"
#include "shell/Shell.h"
#include "stock/closing/StockClosing.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

using Page = RequiredFieldsEditor::Page;

// The required-fields screen on the given pages, its per-type and per-kind
// lists keyed by the type and the kind.
QWidget *requiredFields(core::AppContext &context, const core::ScreenCall &call,
                        const std::vector<Page> &pages, const QString &failureType,
                        const QString &maintenanceKind, const QString &heading)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto &dm = modules.get<core::modules::TDM>();
    auto editor = std::make_unique<RequiredFieldsEditor>(modules.context(), dm.fftParam,
                                                         dm.loggedUserRole() == 1);
    editor->open(failureType, maintenanceKind);
    return new TfrmPovUdaje(std::move(editor), context.prompt, pages, heading, call.owner);
}

QWidget *systemParameters(core::AppContext &context, const core::ScreenRegistry &screens,
                          const core::ScreenCall &call)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    core::data::DataContext &data = modules.context();
    auto &dm = modules.get<core::modules::TDM>();
    TfrmParam::Parts parts;
    parts.eparam = std::make_unique<core::data::TableDataset>(
        data.connection, data.table(u"Eparam"_s), u"fftEparam"_s);
    parts.users =
        std::make_unique<core::data::TableDataset>(data.connection, data.table(u"Uis"_s), u"UIS"_s);
    parts.users->setIndexName(u"byCeleJmeno"_s);
    parts.rules = std::make_unique<SystemParameters>(
        dm.fftParam, *parts.eparam, dm.nxFormEditor, context.prompt,
        core::login::LoginLog(context.baseFolder, context.clock).path());
    auto closing = std::make_unique<stock::closing::StockClosing>(
        modules, context.prompt, stock::closing::busyProgress(data.busy));
    parts.stockStart = std::make_unique<AccountingStockStart>(
        context.connection, dm.fftParam, context.prompt, context.clock, closing.get());
    auto *form = new TfrmParam(std::move(parts), modules, screens, context.prompt,
                               context.texts.language(), context.registry, call.owner);
    // The closing lives as long as the form that starts it.
    QObject::connect(form, &QObject::destroyed, [kept = closing.release()] { delete kept; });
    return form;
}

// The logged user's parameter row: the second data module's, or a row of
// the screen's own following the logged user while that module has none.
core::data::Dataset &loggedUserParameters(core::data::DataModules &modules, QObject *owner)
{
    if (core::data::Dataset *row = moduleDataset(modules, u"fftUisParam"_s))
        return *row;
    auto &dm = modules.get<core::modules::TDM>();
    auto *row = new core::data::TableDataset(modules.context().connection,
                                             modules.context().table(u"UisParam"_s),
                                             u"fftUisParam"_s, owner);
    row->setIndexName(u"byDefault"_s);
    row->setMaster(&dm.fftUISall, u"KODUIS"_s);
    return *row;
}

QWidget *ownParameters(core::AppContext &context, const core::ScreenRegistry &screens,
                       const core::ScreenCall &call)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto holder = std::make_unique<QObject>();
    core::data::Dataset &row = loggedUserParameters(modules, holder.get());
    // Read afresh: the administrator's dialog may have changed the row.
    if (!row.isActive())
        row.open();
    else
        row.refresh();
    auto *screen = new TfrmParamUIS(row, std::make_unique<MainWindowSession>(call.owner, screens),
                                    modules, screens, context.prompt, context.registry, call.owner);
    holder.release()->setParent(screen);
    return screen;
}

QWidget *allUsersParameters(core::AppContext &context, const core::ScreenRegistry &screens,
                            const core::ScreenCall &call)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto &dm = modules.get<core::modules::TDM>();
    auto parameters = std::make_unique<AllUsersParameters>(modules.context(), dm.UISfiltrVstupni,
                                                           context.prompt, dm.loggedUserCode());
    parameters->open();
    return new TfrmUISparamAll(std::move(parameters), modules, screens, context, call.owner);
}

} // namespace

void registerParameterScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    screens.add({u"TfrmParam"_s,
                 core::ScreenKind::Dialog,
                 u"Parametry2"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return systemParameters(context, screens, call);
                 },
                 {}});
    screens.add({u"TfrmParamUIS"_s,
                 core::ScreenKind::Dialog,
                 u"mniUISparam"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return ownParameters(context, screens, call);
                 },
                 {}});
    screens.add({u"TfrmUISparamAll"_s,
                 core::ScreenKind::Dialog,
                 u"Uivatelskparametry1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return allUsersParameters(context, screens, call);
                 },
                 {}});
    screens.add({u"TfrmPovUdaje"_s,
                 core::ScreenKind::Dialog,
                 u"Requiredfields1"_s,
                 [&context](const core::ScreenCall &call) {
                     return requiredFields(
                         context, call,
                         {Page::Stroje, Page::Udrzby, Page::Hlaseni, Page::ZkrOprava}, {}, {}, {});
                 },
                 {}});
    // Opened by the failure-report type list with the current type's code.
    screens.add({u"TfrmPovUdajeTypHlas"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     const QString name =
                         context.connection
                             .scalar(u"SELECT Nazev FROM TypHlas WHERE Typ = ?"_s, {call.argument})
                             .toString();
                     QWidget *screen = requiredFields(context, call, {Page::TypHlas}, call.argument,
                                                      {}, call.argument + u"  "_s + name);
                     screen->setObjectName(u"TfrmPovUdajeTypHlas"_s);
                     return screen;
                 },
                 {}});
    // Opened by the maintenance-kind list with the current kind's name.
    screens.add({u"TfrmPovUdajeDrUdr"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     QWidget *screen = requiredFields(context, call, {Page::DrUdr}, {},
                                                      call.argument, call.argument);
                     screen->setObjectName(u"TfrmPovUdajeDrUdr"_s);
                     return screen;
                 },
                 {}});
}

} // namespace admin::users
