/*
 * Shows the invoices of one order and lets the user link and unlink them. showOrder narrows the
 * invoice dataset to the order's number; picking asks a replaceable chooser for an invoice number
 * and passes it to InvoiceLinks. Deleting a row in the dataset is turned into an unlink and then
 * aborted. After a link or unlink the rows are read again and summaryChanged is emitted. The
 * read-only flag set by showOrder guards both ways of changing links.
 */
#include "purchasing/forms/InvoiceLinksPanel.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/requests/InvoicePickerRequest.h"
#include "purchasing/followup/InvoiceLinks.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

const char *const textContext = "purchasing::InvoiceLinksPanel";

// DodavatelLookUp is a calculated field, so it has to be added to the dataset before these columns
// are set on the grid.
std::vector<ui::kit::ListColumn> invoiceColumns()
{
    return {
        {u"ICF"_s, nullptr, 15},
        {u"VS"_s, nullptr, 15},
        {u"Datum"_s, nullptr, 12},
        {u"Dodavatel"_s, nullptr, 8},
        {u"DodavatelLookUp"_s,
         QT_TRANSLATE_NOOP("purchasing::InvoiceLinksPanel", "Název dodavatele"), 30},
        {u"Castka"_s, nullptr, 12},
        {u"RozCastka"_s, nullptr, 12},
        {u"ZbyvaRoz"_s, nullptr, 12},
        {u"CisObj"_s, nullptr, 8},
        {u"PCisObj"_s, nullptr, 16},
        {u"PorHlas"_s, nullptr, 8},
        {u"EvidCislo"_s, nullptr, 15},
        {u"NaklStred"_s, nullptr, 10},
        {u"Ozn"_s, nullptr, 3},
        {u"MimoUdrzbuKc"_s, QT_TRANSLATE_NOOP("purchasing::InvoiceLinksPanel", "MimoÚdržbuKč"), 12},
        {u"CelkCastka"_s, QT_TRANSLATE_NOOP("purchasing::InvoiceLinksPanel", "Celk.částka s DPH"),
         12},
        {u"Popis"_s, nullptr, 30}};
}

} // namespace

InvoiceLinksPanel::InvoiceLinksPanel(core::AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_invoices(std::make_unique<core::data::TableDataset>(
          context.connection, *core::schema::findTable(u"FEXTNH"_s), u"tblFEXTNH"_s))
    , m_links(std::make_unique<followup::InvoiceLinks>(context.connection, context.prompt))
{
    setObjectName(u"InvoiceLinksPanel"_s);
    core::data::TableDataset &invoices = *m_invoices;
    invoices.setIndexName(u"byCisObj"_s);
    invoices.addCalculatedField(u"DodavatelLookUp"_s, core::schema::FieldType::String, 80);
    invoices.events.onCalcFields += [&context](core::data::Dataset &invoice) {
        // A row without a supplier keeps an empty name and costs no query; the others run one
        // query each time they are calculated.
        if (invoice[u"Dodavatel"_s].isNull())
            return;
        invoice[u"DodavatelLookUp"_s] = context.connection.scalar(
            u"SELECT Nazev FROM Partneri WHERE Kod = ?"_s, {invoice[u"Dodavatel"_s].value()});
    };
    // Deleting a row unlinks the invoice; it stays among the invoices.
    invoices.events.beforeDelete += [this](core::data::Dataset &invoice) {
        // A read-only panel skips the unlinking but still reaches the abort below, so the row
        // stays as it was.
        if (!m_readOnly) {
            m_links->unlink(invoice[u"ICF"_s].asString());
            // Read again once the refused delete is over.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // By the time this queued call runs, leave may have closed the dataset, hence
                    // the check. With the panel as its context, the call is dropped if the panel
                    // is destroyed first.
                    core::data::runShowingErrors(&m_context.prompt, [this] {
                        if (m_invoices->isActive())
                            m_invoices->refresh();
                    });
                    // Sent even when the dataset was closed meanwhile, because the link is already
                    // gone by then.
                    Q_EMIT summaryChanged();
                },
                Qt::QueuedConnection);
        }
        // The abort stops the dataset's own delete, which would otherwise remove the invoice
        // itself. It is thrown after the unlink, so an unlink that fails leaves with its own error
        // instead.
        throw core::data::Abort();
    };

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(invoices, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid5"_s);
    m_grid->setColumns(invoiceColumns(), textContext);
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoShowLookup);
    // Nothing is typed here: the number comes through its picker only.
    for (ui::grid::GridColumn &column : m_grid->columns())
        column.readOnly = true;
    if (const int icf = m_grid->columns().indexOfField(u"ICF"_s); icf >= 0)
        m_grid->columns()[icf].ellipsisButton = true;
    layout->addWidget(m_grid, 1);
    // The button also answers on a read-only order; pickInvoice does the refusing.
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this] { pickInvoice(); });
    using Button = ui::forms::DatasetNavigator::Button;
    m_navigator = new ui::forms::DatasetNavigator(invoices, context.prompt, this);
    m_navigator->setObjectName(u"DBNavigator5"_s);
    // Delete is the one changing button offered, and it goes through the beforeDelete handler
    // above. There is no insert, as rows arrive by linking.
    m_navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                    Button::Delete, Button::Refresh});
    layout->addWidget(m_navigator);
}

InvoiceLinksPanel::~InvoiceLinksPanel() = default;

void InvoiceLinksPanel::showOrder(qint64 order, bool readOnly)
{
    m_order = order;
    // An order without a positive number has nothing to link to: showOrder(0, false) still ends up
    // read-only.
    m_readOnly = readOnly || order <= 0;
    core::data::runShowingErrors(&m_context.prompt, [this, order] {
        // Closed first, so that the new mode and range apply to a fresh open. Both bounds are the
        // same number on the byCisObj index: order 120 gives the range 120 to 120, which is that
        // order's invoices.
        m_invoices->close();
        m_invoices->setReadOnly(m_readOnly);
        m_invoices->setRange({order}, {order});
        m_invoices->open();
    });
}

void InvoiceLinksPanel::leave()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_invoices->close(); });
}

void InvoiceLinksPanel::useInvoiceScreen(const core::ScreenRegistry &screens)
{
    static const QString invoiceForm = u"TfrmExtNakl"_s;
    // Without the registered screen the chooser stays as it was; if none was set, picking links
    // nothing.
    if (!screens.contains(invoiceForm))
        return;
    // The chooser keeps a reference to the registry, which must outlive the panel or at least this
    // chooser.
    m_choose = [this, &screens]() -> QString {
        const core::requests::InvoicePickerRequest request{{}, u"CisObj IS NULL"_s};
        if (!screens.open(invoiceForm, request.toArgument()))
            return {};
        // The screen returns no number itself. The answer is the row on which the shared nxFEXTNH
        // dataset stands once open has returned true; a closed or empty dataset counts as no
        // choice.
        const core::data::TableDataset &heads =
            ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().nxFEXTNH;
        return heads.isActive() && !heads.isEmpty() ? heads[u"ICF"_s].asString() : QString();
    };
}

QString InvoiceLinksPanel::chooseInvoice()
{
    return m_choose ? m_choose() : QString();
}

void InvoiceLinksPanel::pickInvoice()
{
    if (m_readOnly)
        return;
    QString invoice;
    // A failed choice and an empty answer both stop here, before anything is written.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { invoice = chooseInvoice(); })
        || invoice.isEmpty())
        return;
    // Kept outside the guarded block so that a link already made is still announced when the
    // refresh or locate after it fails.
    bool linked = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        linked = m_links->link(m_order, invoice);
        // Read again even when the link was refused, so the grid shows the current state; the
        // cursor is moved just for a new link.
        m_invoices->refresh();
        if (linked)
            m_invoices->locate(u"ICF"_s, {invoice});
    });
    if (linked)
        Q_EMIT summaryChanged();
}

void InvoiceLinksPanel::unlinkCurrent()
{
    if (m_readOnly || !m_invoices->isActive() || m_invoices->isEmpty())
        return;
    // The number is copied before the unlink and refresh, which can take the current row away.
    // Errors are not caught here: they reach the caller, and the signal is then not sent.
    const QString invoice = (*m_invoices)[u"ICF"_s].asString();
    m_links->unlink(invoice);
    m_invoices->refresh();
    Q_EMIT summaryChanged();
}

} // namespace purchasing
