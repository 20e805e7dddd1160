/*
 * Hosts the invoice lines page without margins and passes the tab's own show and hide on to it as
 * TabSheet7Show and TabSheet7Hide. When the page reports a chosen invoice, the supplier of the row
 * nxFEXTNH stands on is handed to RecordPartner, with errors shown through the prompt.
 */
#include "maintenance/forms/RecordInvoicesTab.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "maintenance/entry/forms/InvoiceLinesPage.h"
#include "maintenance/register/RecordPartner.h"
#include "ui/forms/ScreenServices.h"

#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

RecordInvoicesTab::RecordInvoicesTab(core::AppContext &context, core::ScreenRegistry &screens,
                                     QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_lines = new entry::InvoiceLinesPage(context, screens, this);
    column->addWidget(m_lines);
    m_lines->setInvoiceChosen([this] { invoiceChosen(); });
}

void RecordInvoicesTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when the window is minimised or
    // restored. They are passed over, so the page hears only of shows and hides made inside the
    // application.
    if (!event->spontaneous())
        m_lines->TabSheet7Show();
}

void RecordInvoicesTab::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        m_lines->TabSheet7Hide();
    QWidget::hideEvent(event);
}

void RecordInvoicesTab::invoiceChosen()
{
    auto &modules = ui::forms::dataModules(m_context);
    const core::data::TableDataset &invoices = modules.get<core::modules::TDMdiag>().nxFEXTNH;
    // Without a current invoice row there is no supplier to take.
    if (!invoices.isActive() || invoices.isEmpty())
        return;
    const QVariant supplier = invoices[u"Dodavatel"_s].value();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        performed::RecordPartner(modules.get<core::modules::TDM>()).takeSupplier(supplier);
    });
}

} // namespace maintenance
