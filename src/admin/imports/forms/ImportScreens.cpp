#include "admin/imports/forms/ImportScreens.h"

#include "admin/imports/MasterLayouts.h"
#include "admin/imports/StockEntryOfImport.h"
#include "admin/imports/forms/TfrmImportCsv.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

#include <memory>

using namespace Qt::StringLiterals;

namespace admin::imports {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("admin::imports::TfrmImportCsv", text);
}

TfrmImportCsv *dialog(core::AppContext &context, TfrmImportCsv::Setup setup, QWidget *owner)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    if (!setup.target->isActive())
        setup.target->open();
    return new TfrmImportCsv(std::move(setup), context.prompt, modules.context().listing,
                             context.baseFolder, owner);
}

} // namespace

void registerImportScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    screens.add({u"TfrmImportStroju"_s,
                 core::ScreenKind::Dialog,
                 u"ImportzExcelu1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
                     return dialog(context,
                                   {u"TfrmImportStroju"_s,
                                    tr("Import strojů z externí databáze (MS Excelu)"),
                                    tr("strojů"),
                                    &machineLayout(),
                                    &dm.fftStroje,
                                    {},
                                    false},
                                   call.owner);
                 },
                 {}});
    screens.add({u"TfrmImportPartneru"_s,
                 core::ScreenKind::Dialog,
                 u"ImportstrojzexterndatabzeMSExcelu2"_s,
                 [&context](const core::ScreenCall &call) {
                     auto &dm2 = ui::forms::dataModules(context).get<core::modules::TDM2>();
                     return dialog(context,
                                   {u"TfrmImportPartneru"_s,
                                    tr("Import partnerů z externí databáze (MS Excelu)"),
                                    tr("partnerů"),
                                    &partnerLayout(),
                                    &dm2.fftPartneri,
                                    {},
                                    false},
                                   call.owner);
                 },
                 {}});
    screens.add({u"TfrmImportSkladu"_s,
                 core::ScreenKind::Dialog,
                 u"ImportstrojzexterndatabzeMSExcelu1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto &modules = ui::forms::dataModules(context);
                     auto &dm2 = modules.get<core::modules::TDM2>();
                     auto entry = std::make_shared<StockEntryOfImport>(
                         dm2, modules.get<core::modules::TDMsklad>());
                     const auto enter = [entry](const QStringList &columns) {
                         const QString location = columns.at(materialLocationColumn);
                         if (!location.isEmpty())
                             entry->enter(location);
                     };
                     return dialog(context,
                                   {u"TfrmImportSkladu"_s,
                                    tr("Import číselníku materiálu z externí databáze (MS Excelu)"),
                                    tr("číselníku materiálu"), &materialLayout(), &dm2.fftMatCis,
                                    enter, true},
                                   call.owner);
                 },
                 {},
                 [&context](const core::ScreenCall &) {
                     return context.prompt.ask(
                                tr("Import číselníku materiálu byste měli použít pouze") + u"\n\r"_s
                                    + tr("pro prvotní naplnění číselníku materiálu!") + u"\n\r"_s
                                    + tr("Chcete pokračovat?"),
                                core::Prompt::Buttons::YesNo, core::Prompt::Icon::Warning)
                         == core::Prompt::Answer::Yes;
                 }});
}

} // namespace admin::imports
