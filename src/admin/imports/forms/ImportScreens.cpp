/*
 * Registers the import dialogs for machines, partners and materials, once for semicolon files and
 * once for dBASE files. The semicolon dialogs are built by dialog() from a setup naming the layout
 * and the target dataset. The dBASE ones go through addDbfScreen(), which splits the work in two:
 * a first callback picks and reads the file, and a second one builds the form from the records
 * read. Both material imports ask for a confirmation first and pass each added material with a
 * location on to the stock entry.
 */
#include "admin/imports/forms/ImportScreens.h"

#include "admin/imports/ImportCodePage.h"
#include "admin/imports/MasterLayouts.h"
#include "admin/imports/StockEntryOfImport.h"
#include "admin/imports/forms/TfrmImportCsv.h"
#include "admin/imports/forms/TfrmImportDbf.h"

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
#include <QDir>
#include <QFileDialog>

#include <memory>

using namespace Qt::StringLiterals;

namespace admin::imports {

namespace {

// Free functions and lambdas have no class to supply a translation context, so the namespace name
// stands in for it.
QString tr(const char *text)
{
    return QCoreApplication::translate("admin::imports", text);
}

TfrmImportCsv *dialog(core::AppContext &context, TfrmImportCsv::Setup setup, QWidget *owner)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    // The target is opened only if it is closed, so a dataset in use elsewhere in the program is
    // not opened a second time.
    if (!setup.target->isActive())
        setup.target->open();
    return new TfrmImportCsv(std::move(setup), context.prompt, modules.context().listing,
                             context.baseFolder, context.registry, owner);
}

// Only an explicit Yes lets the import go on; whatever else the prompt returns counts as a
// refusal.
bool cautionGiven(core::Prompt &prompt)
{
    return prompt.ask(tr("Import číselníku materiálu byste měli použít pouze") + u"\n\r"_s
                          + tr("pro prvotní naplnění číselníku materiálu!") + u"\n\r"_s
                          + tr("Chcete pokračovat?"),
                      core::Prompt::Buttons::YesNo, core::Prompt::Icon::Warning)
        == core::Prompt::Answer::Yes;
}

// The dBASE file a DBF dialog shows, chosen before the dialog opens.
struct ChosenDbf
{
    DbfRecords records;

    // Asks for the file; false when the user cancels or the file is no
    // dBASE table (said).
    bool choose(core::AppContext &context, QWidget *owner)
    {
        // Cleared before the file is asked for, so a cancelled or failed choice cannot leave the
        // records of an earlier file behind for the next form.
        records = {};
        const QString path = QFileDialog::getOpenFileName(
            owner, QCoreApplication::translate("admin::imports", "Otevřít soubor dávky *.dbf"),
            context.baseFolder, u"dbf (*.dbf)"_s);
        if (path.isEmpty())
            return false;
        // The code page is looked up at each choice, so a change of the setting applies to the
        // next file picked. Only UTF-8 is passed on as true; Windows-1250 leaves the flag false.
        auto read = readDbf(
            path, ImportCodePage::stored(context.registry) == CsvMasterImport::Encoding::Utf8);
        if (!read) {
            context.prompt.error(
                QCoreApplication::translate("admin::imports",
                                            "Soubor %1 nelze otevřít jako tabulku dBASE.")
                    .arg(QDir::toNativeSeparators(path)));
            return false;
        }
        records = std::move(*read);
        return true;
    }
};

// Adds one dBASE screen. The callback that chooses the file has to run before the one that builds
// the form, because the form takes the records the first has read. The setup is a function, not a
// finished value, so the data modules are fetched and the target opened only when the form is
// really built.
void addDbfScreen(core::ScreenRegistry &screens, core::AppContext &context, const QString &formName,
                  const QString &menuItem, bool caution,
                  std::function<TfrmImportDbf::Setup()> setup)
{
    // Both callbacks outlive this function and need the same records, so they share one object
    // instead of each holding a copy.
    auto chosen = std::make_shared<ChosenDbf>();
    screens.add({formName,
                 core::ScreenKind::Dialog,
                 menuItem,
                 [&context, chosen, setup](const core::ScreenCall &call) {
                     // The records are moved into the form, as a file may hold many rows. The
                     // order in which the arguments are evaluated does not matter, since the setup
                     // functions do not touch the chosen records.
                     auto *form = new TfrmImportDbf(
                         setup(), std::move(chosen->records), context.prompt,
                         ui::forms::dataModules(context).context().listing, call.owner);
                     // A moved-from object is valid but its content is not specified; the
                     // assignment makes it definitely empty for the next opening.
                     chosen->records = {};
                     return form;
                 },
                 {},
                 [&context, chosen, caution](const core::ScreenCall &call) {
                     // The warning comes before the file dialog, so a user who declines is not
                     // asked for a file, and false is returned just as for a cancelled choice.
                     if (caution && !cautionGiven(context.prompt))
                         return false;
                     return chosen->choose(context, call.owner);
                 }});
}

} // namespace

// The callbacks keep a reference to the context, so it must live as long as the registered screens
// can be opened. The data modules are fetched inside the callbacks, at opening, not during
// registration.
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
                     auto &stock = modules.get<core::modules::TDMsklad>();
                     // A new stock entry is made for each dialog and shared by the two functions
                     // below: one fills it, the other reads the store it used. It has to be on the
                     // heap, as both are called after this callback has returned. Being new, it
                     // has no last store until the first material with a location is entered.
                     auto entry = std::make_shared<StockEntryOfImport>(dm2, stock);
                     const auto enter = [entry](const QStringList &columns) {
                         // The list must reach at least the location column, index 8, so nine
                         // values or more; at() does not accept an index past the end. A material
                         // without a location is still imported but gets no stock row.
                         const QString location = columns.at(materialLocationColumn);
                         if (!location.isEmpty())
                             entry->enter(location);
                     };
                     // The store of the last stock entry, else the current
                     // one of the store list.
                     const auto store = [entry, &stores = stock.fftCisSklad] {
                         if (!entry->store().isEmpty())
                             return entry->store();
                         // A list that is closed or has no rows has no current record to read, so
                         // the name stays empty then.
                         return stores.isActive() && !stores.isEmpty()
                             ? stores[u"Cislo"_s].asString()
                             : QString();
                     };
                     return dialog(context,
                                   {u"TfrmImportSkladu"_s,
                                    tr("Import číselníku materiálu z externí databáze (MS Excelu)"),
                                    tr("číselníku materiálu"), &materialLayout(), &dm2.fftMatCis,
                                    enter, true, u"Umisteni"_s, store, tr("Kód materiálu : ")},
                                   call.owner);
                 },
                 {},
                 [&context](const core::ScreenCall &) { return cautionGiven(context.prompt); }});

    addDbfScreen(screens, context, u"TfrmImportSdbf"_s, u"ImportstrojzDBF1"_s, false, [&context] {
        auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
        // The dBASE form is built without dialog(), so the target has to be opened here.
        if (!dm.fftStroje.isActive())
            dm.fftStroje.open();
        return TfrmImportDbf::Setup{u"TfrmImportSdbf"_s, tr("Import strojů ze souboru DBF"),
                                    tr(" Stroje"),       &machineDbfTarget(),
                                    &dm.fftStroje,       {}};
    });
    addDbfScreen(screens, context, u"TfrmImportPdbf"_s, u"imp1"_s, false, [&context] {
        auto &dm2 = ui::forms::dataModules(context).get<core::modules::TDM2>();
        if (!dm2.fftPartneri.isActive())
            dm2.fftPartneri.open();
        return TfrmImportDbf::Setup{u"TfrmImportPdbf"_s, tr("Import partnerů ze souboru DBF"),
                                    tr(" Partneři"),     &partnerDbfTarget(),
                                    &dm2.fftPartneri,    {}};
    });
    addDbfScreen(screens, context, u"TfrmImportSkladuDBF"_s,
                 u"ImportselnkumateriluzexternhoDBFsouboruMSExcelu1"_s, true, [&context] {
                     auto &modules = ui::forms::dataModules(context);
                     auto &dm2 = modules.get<core::modules::TDM2>();
                     if (!dm2.fftMatCis.isActive())
                         dm2.fftMatCis.open();
                     auto entry = std::make_shared<StockEntryOfImport>(
                         dm2, modules.get<core::modules::TDMsklad>());
                     // This hook gets the dataset instead of the file's columns, so the location
                     // is read back from the record just added. The shared entry is kept alive by
                     // the copy the function holds.
                     const auto enter = [entry](core::data::TableDataset &material) {
                         const QString location = material[u"Umisteni"_s].value().toString();
                         if (!location.isEmpty())
                             entry->enter(location);
                     };
                     return TfrmImportDbf::Setup{
                         u"TfrmImportSkladuDBF"_s, tr("Import číselníku materiálu ze souboru DBF"),
                         tr(" Kódy materiálu"),    &materialDbfTarget(),
                         &dm2.fftMatCis,           enter};
                 });
}

} // namespace admin::imports
