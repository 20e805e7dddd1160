/*
 * Works on the invoice lines of the current record: the dataset is opened or refreshed when its
 * tab appears and closed when the tab goes. Finding the current invoice and taking one are handed
 * to a RecordInvoiceLines built afresh for each call, while a picked rate or unit is written here
 * and posted at once.
 */
#include "maintenance/entry/detail/EntryInvoiceLines.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "costs/invoices/InvoiceData.h"
#include "maintenance/invoices/RecordInvoiceLines.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

EntryInvoiceLines::EntryInvoiceLines(core::data::DataModules &modules)
    : m_modules(modules)
{
}

core::data::TableDataset &EntryInvoiceLines::lines() const
{
    return m_modules.get<core::modules::TDMdiag>().nxFEXTNRudr;
}

RecordInvoiceLines EntryInvoiceLines::recordLines() const
{
    return {m_modules.context().connection, lines(),
            m_modules.get<core::modules::TDM>().fftUdrzbyAll};
}

void EntryInvoiceLines::shown()
{
    core::data::TableDataset &rows = lines();
    rows.isActive() ? rows.refresh() : rows.open();
}

void EntryInvoiceLines::hidden()
{
    core::data::TableDataset &rows = lines();
    if (!rows.isActive())
        return;
    // A half-typed line is dropped rather than posted by the close.
    if (rows.isEditing())
        rows.cancel();
    rows.close();
}

QString EntryInvoiceLines::currentInvoice() const
{
    return recordLines().currentInvoice();
}

void EntryInvoiceLines::takeInvoice()
{
    const core::data::TableDataset &heads = m_modules.get<core::modules::TDMdiag>().nxFEXTNH;
    // With no invoice current there is no number to take, so the line stays as it was.
    if (!heads.isActive() || heads.isEmpty())
        return;
    // The stored invoice: the screen's cursor may stand on an edit it left.
    recordLines().takeInvoice(
        heads[u"ICF"_s].asString(),
        costs::invoices::BreakdownUser::read(m_modules.get<core::modules::TDM>()).repairAccount);
}

void EntryInvoiceLines::takeRate(const QVariant &rate)
{
    write(u"DPH"_s, rate);
}

void EntryInvoiceLines::takeUnit(const QVariant &unit)
{
    write(u"MJ"_s, unit);
}

void EntryInvoiceLines::write(const QString &field, const QVariant &value)
{
    // Checked before any edit starts, so a pick without a line never opens one.
    if (!recordLines().hasLine())
        return;
    core::data::TableDataset &rows = lines();
    // A line already in edit keeps its typed values, and the post below stores them together with
    // the pick.
    if (!rows.isEditing())
        rows.edit();
    rows[field] = value;
    rows.post();
}

} // namespace maintenance::entry
