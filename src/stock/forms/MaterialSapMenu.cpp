/*
 * Offers two SAP actions on the material card: refreshing the current material's stock and
 * importing a hybrid store from a configured folder. Both run their job under a wait cursor and
 * call reread() only when the job reports that it wrote something, so unchanged tables are not
 * fetched again. The import passes two barriers first, the callback for the user's right and then
 * the shell's gate. The menu actions hold a bare this with parent as context, so this object must
 * live as long as parent.
 */
#include "stock/forms/MaterialSapMenu.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/forms/WaitCursor.h"
#include "core/services/xlsx/XlsxLimits.h"
#include "shell/Shell.h"
#include "stock/catalogue/HybridStoreImport.h"
#include "stock/sap/SapStockRefresh.h"
#include "ui/forms/ScreenServices.h"

#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace stock {

MaterialSapMenu::MaterialSapMenu(core::AppContext &context, shell::Shell &shell, sap::SapRfc &rfc,
                                 core::data::TableDataset &catalogue,
                                 std::function<bool()> mayImport)
    : m_context(context)
    , m_shell(shell)
    , m_rfc(rfc)
    , m_catalogue(catalogue)
    , m_mayImport(std::move(mayImport))
{
}

QToolButton *MaterialSapMenu::attach(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(u"btnSAP"_s);
    button->setText(tr("SAP"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    menu->setObjectName(u"PopupMenuSAP"_s);
    menu->addAction(tr("Refresh stavu akt.materiálu"), parent, [this] { refreshCurrent(); })
        ->setObjectName(u"Refreshstavuaktmaterilu1"_s);
    QAction *hybrid =
        menu->addAction(tr("Import hybridní sklad SAP"), parent, [this] { importHybridStore(); });
    hybrid->setObjectName(u"ImporthybridnskladSAP1"_s);
    // The parameter is read at each opening of the menu, so a changed value takes effect without
    // rebuilding the button. With hybrid as context the connection ends with the action.
    QObject::connect(menu, &QMenu::aboutToShow, hybrid, [this, hybrid] {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            hybrid->setEnabled(
                core::schema::ParamRow(m_context.connection).value(u"JeHybrSklad"_s).toBool());
        });
    });
    button->setMenu(menu);
    return button;
}

void MaterialSapMenu::refreshCurrent()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_catalogue.isActive() || m_catalogue.isEmpty())
            return;
        m_catalogue.checkBrowseMode();
        const QString material = m_catalogue[u"KodMat"_s].asString();
        bool written = false;
        {
            // The block ends the wait cursor before the tables are reread.
            core::services::WaitCursor wait;
            written =
                sap::SapStockRefresh(m_context.connection, m_context.prompt, m_rfc).run({material});
        }
        if (written)
            reread();
    });
}

// The callback is called without a test for emptiness, so the constructor must be given a callable
// one; an empty std::function throws when called.
void MaterialSapMenu::importHybridStore()
{
    // It replaces every stock figure of the file's materials.
    if (!m_mayImport()) {
        m_context.prompt.warning(tr("Nemáte právo měnit číselník materiálu!"));
        return;
    }
    // The right is checked before this gate, so a user without it is turned away first.
    if (!m_shell.gates.ServisniProcedura(tr("Import hybridní sklad SAP")))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_catalogue.checkBrowseMode();
        const QString folder =
            core::schema::ParamRow(m_context.connection).value(u"HybrPath"_s).toString();
        catalogue::HybridStoreImport import(m_context.connection, m_context.prompt,
                                            core::services::XlsxLimits::read(m_context.registry));
        import.setProgress([this](int percent) { m_shell.progress.setPosition(percent);
    });
    bool written = false;
    {
        core::services::WaitCursor wait;
        // The bar goes to 0 before the panel shows, so the position of an earlier run does not
        // appear.
        m_shell.progress.setPosition(0);
        m_shell.progress.ProgressPanelShow();
        // The guard hides the panel on an exception as well, and does so before the wait cursor
        // ends, since locals are destroyed in reverse order.
        const auto hide = qScopeGuard([this] { m_shell.progress.ProgressPanelHide(); });
        written = import.run(folder);
    }
    if (written)
        reread();
});
}

void MaterialSapMenu::reread()
{
    auto &stock = ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
    // The list holds pointers, so the shared tables themselves are refreshed. A closed table stays
    // closed, as it has no rows on show to renew.
    for (core::data::TableDataset *shown : {&m_catalogue, &stock.fftSkladStav})
        if (shown->isActive())
            shown->refresh();
}

} // namespace stock
