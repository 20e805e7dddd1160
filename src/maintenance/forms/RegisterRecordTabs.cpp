/*
 * Files a factory for each tab of the record form under the form's name and a tab key; no tab
 * widget is built here. Each factory, when called, creates its page as a child of the given
 * parent, which then owns it. The factories hold the context, and most also the shell, by
 * reference, so these must live as long as a tab can still be built.
 */
#include "maintenance/forms/RegisterRecordTabs.h"

#include "core/app/AppContext.h"
#include "core/app/TabRegistry.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "maintenance/entry/followups/SaneScanner.h"
#include "maintenance/forms/RecordDocumentsTab.h"
#include "maintenance/forms/RecordEwoTab.h"
#include "maintenance/forms/RecordPmCardTab.h"
#include "maintenance/forms/RecordInvoicesTab.h"
#include "maintenance/forms/RecordMaterialTab.h"
#include "maintenance/forms/RecordPartnerTab.h"
#include "maintenance/forms/RecordWorkerTabs.h"
#include "maintenance/entry/forms/EntryTasksPage.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"
#include "shell/Shell.h"

using namespace Qt::StringLiterals;

namespace maintenance {

void registerRecordTabs(shell::Shell &shell, core::AppContext &context)
{
    // Without a tab registry in the context there is nowhere to file the tabs, and the function
    // ends without an error.
    core::TabRegistry *tabs = core::contributedTabsOf(context);
    if (!tabs)
        return;
    using Tabs = performed::MaintenanceTabs;
    const QString form = u"frmUdrzby"_s;
    tabs->add<TfrmUdrzby>(form, Tabs::Professions,
                          [&context, &shell](QWidget &parent, TfrmUdrzby &) -> QWidget * {
                              return new RecordProfessionsTab(context, shell, &parent);
                          });
    tabs->add<TfrmUdrzby>(form, Tabs::Workers,
                          [&context, &shell](QWidget &parent, TfrmUdrzby &) -> QWidget * {
                              return new RecordWorkersTab(context, shell, &parent);
                          });
    // The entry's page is used directly, with no register tab around it.
    tabs->add<TfrmUdrzby>(form, Tabs::Tasks,
                          [&context, &shell](QWidget &parent, TfrmUdrzby &) -> QWidget * {
                              return new entry::EntryTasksPage(context, shell, &parent);
                          });
    tabs->add<TfrmUdrzby>(
        form, Tabs::Material, [&context, &shell](QWidget &parent, TfrmUdrzby &card) -> QWidget * {
            // The tab gets a callback into the form instead of the form itself. The callback holds
            // the form by reference, so it may be called only while that form exists.
            return new RecordMaterialTab(
                context, shell, [&card] { return card.takeCostsChanged(); }, &parent);
        });
    tabs->add<TfrmUdrzby>(form, Tabs::Invoices,
                          [&context, &shell](QWidget &parent, TfrmUdrzby &) -> QWidget * {
                              return new RecordInvoicesTab(context, shell.screens, &parent);
                          });
    tabs->add<TfrmUdrzby>(
        form, Tabs::Documents, [&context](QWidget &parent, TfrmUdrzby &) -> QWidget * {
            // The program's opener when it filed one, else the desktop's.
            static core::services::DesktopServicesOpener desktop;
            // Looked up when the tab is built and not at registration, so an opener filed in
            // between is still used. The static fallback is made once, on the first call, and
            // shared by later tabs.
            core::services::DesktopOpener *filed =
                context.services.get<core::services::DesktopOpener>();
            return new RecordDocumentsTab(context, filed ? *filed : desktop, &parent);
        });
    tabs->add<TfrmUdrzby>(form, Tabs::Ewo, [&context](QWidget &parent, TfrmUdrzby &) -> QWidget * {
        // The program's scanner when it filed one, else SANE.
        static entry::followups::SaneScanner sane;
        // The same choice as for the documents: the lookup is repeated for each tab, while the
        // fallback scanner is shared and outlives them.
        auto *filed = context.services.get<entry::followups::ScannerSource>();
        return new RecordEwoTab(context, filed ? *filed : sane, &parent);
    });
    tabs->add<TfrmUdrzby>(form, Tabs::PmCard,
                          [&context](QWidget &parent, TfrmUdrzby &) -> QWidget * {
                              return new RecordPmCardTab(context, &parent);
                          });
    // Like the invoices, this tab gets only the shell's screen registry and not the whole shell.
    tabs->add<TfrmUdrzby>(form, Tabs::Partner,
                          [&context, &shell](QWidget &parent, TfrmUdrzby &) -> QWidget * {
                              return new RecordPartnerTab(context, shell.screens, &parent);
                          });
}

} // namespace maintenance
