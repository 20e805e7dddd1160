/*
 * Adds a cancel command to the list's menu and fills the invoice page with a breakdown button and
 * the invoice panel. Both commands take the current order from the shared dataset fftObjH, do
 * their database work inside runShowingErrors, reread the dataset and then call the changed
 * callback. Tab switches drive the panel: entering the page shows the order's invoices, leaving it
 * writes their summary. Nothing here listens to the dataset moving to another order, so the owner
 * has to call refresh() to bring the cancel command up to date.
 */
#include "purchasing/forms/OrderFollowUpTools.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "costs/invoices/SimpleBreakdown.h"
#include "purchasing/followup/InvoiceLinks.h"
#include "purchasing/followup/OrderStorno.h"
#include "purchasing/forms/InvoiceLinksPanel.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterBehaviour.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// The external-cost invoice form, which breaks an invoice down.
const QString invoiceForm = QStringLiteral("TfrmExtNakl");

core::modules::TDMobj &purchasingModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

// Built anew for each call, so the user, the administrator flag and the installation setting are
// those valid at that moment.
followup::OrderStorno stornoFor(core::AppContext &context)
{
    core::modules::TDM &main = ui::forms::dataModules(context).get<core::modules::TDM>();
    const int user = main.loggedUserCode();
    QString fullName =
        context.connection.scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {user})
            .toString();
    // Without a row in Uis, or with an empty name there, the login name stands in, so the storno
    // does not get an empty name while a login name exists.
    if (fullName.isEmpty())
        fullName = main.loggedUserName();
    return {context.connection,
            context.clock,
            context.prompt,
            {user, fullName, main.loggedUserIsAdministrator()},
            orders::isInstallation(main, orders::Installation::StockRelease)};
}

} // namespace

OrderFollowUpTools::OrderFollowUpTools(ui::forms::RegisterWindow &owner,
                                       ui::forms::DatasetGrid &list, core::AppContext &context,
                                       const core::ScreenRegistry &screens,
                                       std::function<void()> changed)
    : QObject(&owner)
    , m_owner(owner)
    , m_context(context)
    , m_screens(screens)
    , m_changed(std::move(changed))
{
    m_storno =
        new QAction(QCoreApplication::translate("purchasing::TfrmObjednavky", "STORNO"), &list);
    m_storno->setObjectName(u"Storno1"_s);
    list.popupMenu()->addAction(m_storno);
    connect(m_storno, &QAction::triggered, this, &OrderFollowUpTools::StornoClick);

    m_invoiceTab = owner.behaviour().indexOfTab(orders::OrderTabs::Invoices);
    QWidget *page = owner.page(orders::OrderTabs::Invoices);
    // An existing layout is reused only if it is a QVBoxLayout; for another kind the cast gives
    // null, and the widgets are then children of the page without being placed in its layout.
    auto *layout =
        page->layout() ? qobject_cast<QVBoxLayout *>(page->layout()) : new QVBoxLayout(page);
    m_breakdown = new QPushButton(
        QCoreApplication::translate("purchasing::TfrmObjednavky", "Jednoduchý rozpis"), page);
    m_breakdown->setObjectName(u"btnRozpis"_s);
    m_breakdown->setToolTip(
        QCoreApplication::translate("purchasing::TfrmObjednavky", "Jednoduchý rozpis"));
    connect(m_breakdown, &QPushButton::clicked, this, &OrderFollowUpTools::btnRozpisClick);
    m_invoices = new InvoiceLinksPanel(context, page);
    m_invoices->useInvoiceScreen(screens);
    if (layout) {
        layout->addWidget(m_breakdown, 0, Qt::AlignLeft);
        layout->addWidget(m_invoices);
    }
    // The dataset is reread before the callback, so the state display works from the stored
    // summary. The callback runs even when the reread ended in a shown error.
    connect(m_invoices, &InvoiceLinksPanel::summaryChanged, this, [this] {
        core::data::runShowingErrors(&m_context.prompt,
                                     [this] { purchasingModule(m_context).fftObjH.refresh(); });
        m_changed();
    });
    // Connected last, because tabChanged uses m_invoices and m_invoiceTab, which have to be set by
    // then.
    connect(owner.tabs(), &QTabWidget::currentChanged, this, &OrderFollowUpTools::tabChanged);
}

// Returns 0 when there is no order to work on: dataset closed, empty or in edit state. Callers
// treat 0 as "do nothing", so both commands stay idle while the header has unposted edits.
qint64 OrderFollowUpTools::currentOrder() const
{
    const core::data::TableDataset &orders = purchasingModule(m_context).fftObjH;
    if (!orders.isActive() || orders.isEmpty() || orders.isEditing())
        return 0;
    return orders[u"CisObj"_s].asLargeInt();
}

void OrderFollowUpTools::refresh()
{
    const qint64 order = currentOrder();
    // Stays false when there is no order or the check fails, which leaves the command disabled.
    bool offered = false;
    if (order > 0)
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { offered = stornoFor(m_context).offered(order); });
    m_storno->setEnabled(offered);
}

void OrderFollowUpTools::StornoClick()
{
    const qint64 order = currentOrder();
    if (order <= 0)
        return;
    bool cancelled = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The flag is set before the reread, so m_changed still runs when the storno succeeded but
        // the reread failed.
        cancelled = stornoFor(m_context).StornoClick(order);
        if (cancelled)
            purchasingModule(m_context).fftObjH.refresh();
    });
    if (cancelled)
        m_changed();
}

// Works in two separate steps: first the invoice is taken for the order, then it is broken down.
// An error or a refusal in the first step ends the method before anything is broken down.
void OrderFollowUpTools::btnRozpisClick()
{
    const qint64 order = currentOrder();
    if (order <= 0)
        return;
    bool taken = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        taken =
            followup::InvoiceLinks(m_context.connection, m_context.prompt).JednoduchyRozpis(order);
        if (taken)
            purchasingModule(m_context).fftObjH.refresh();
    });
    if (!taken)
        return;
    m_changed();
    // Read only after the refresh above, so that it is the invoice number now stored on the order.
    const QString invoice = purchasingModule(m_context).fftObjH[u"ICF"_s].asString();
    // The order's invoice broken down onto a new repair record of its machine.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const costs::invoices::BreakdownUser user = costs::invoices::BreakdownUser::read(
            ui::forms::dataModules(m_context).get<core::modules::TDM>());
        costs::invoices::SimpleBreakdown(m_context.connection, m_context.prompt, user,
                                         m_context.clock.now())
            .Generovatrozpis1Click(invoice, true);
    });
    // Reached also when the breakdown ended in a shown error, so the invoice can still be looked
    // at. Where the form is not registered, the step is skipped.
    if (m_screens.contains(invoiceForm))
        m_screens.open(invoiceForm, invoice);
}

// The signal carries only the new index, so m_onInvoices remembers whether the invoice tab was the
// one left. With that tab at index 3, going 0 to 2 does nothing, 2 to 3 sets the flag and shows
// the order, and 3 to 0 clears it and writes the summary.
void OrderFollowUpTools::tabChanged(int index)
{
    core::data::TableDataset &orders = purchasingModule(m_context).fftObjH;
    if (m_onInvoices && index != m_invoiceTab) {
        m_onInvoices = false;
        const qint64 order = currentOrder();
        // A read-only order's summary stays as it is.
        if (order > 0 && !orders.isReadOnly())
            core::data::runShowingErrors(&m_context.prompt, [&] {
                followup::InvoiceLinks(m_context.connection, m_context.prompt).ShrnutiFaktur(order);
                orders.refresh();
            });
        // Called whether or not a summary was written, so the panel is left for read-only orders
        // as well.
        m_invoices->leave();
        return;
    }
    if (index != m_invoiceTab)
        return;
    m_onInvoices = true;
    // While the header is being edited the number is 0 and the tab stays empty. Testing it first
    // also keeps Partner from being read on a closed or empty dataset.
    const qint64 order = currentOrder();
    // An order without a partner shows an empty tab.
    if (order <= 0 || orders[u"Partner"_s].isNull()) {
        m_invoices->leave();
        return;
    }
    m_invoices->showOrder(order, orders.isReadOnly());
}

} // namespace purchasing
