#include "maintenance/entry/detail/EntryInvoiceLines.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "costs/invoices/InvoiceData.h"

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
    if (rows.isEditing())
        rows.cancel();
    rows.close();
}

QString EntryInvoiceLines::currentInvoice() const
{
    const core::data::TableDataset &rows = lines();
    if (!rows.isActive() || (rows.isEmpty() && !rows.isEditing()))
        return {};
    return rows[u"ICF"_s].asString();
}

void EntryInvoiceLines::takeInvoice()
{
    const core::data::TableDataset &heads = m_modules.get<core::modules::TDMdiag>().nxFEXTNH;
    if (!heads.isActive() || heads.isEmpty())
        return;
    core::db::Connection &connection = m_modules.context().connection;
    // The stored invoice: the screen's cursor may stand on an edit it left.
    const auto invoice =
        costs::invoices::InvoiceHeader::read(connection, heads[u"ICF"_s].asString());
    if (!invoice)
        return;
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::Dataset &record = dm.fftUdrzbyAll;
    const costs::invoices::BreakdownUser user = costs::invoices::BreakdownUser::read(dm);
    const QString group = connection
                              .scalar(u"SELECT Str02 FROM Stroje WHERE EvidCislo = ?"_s,
                                      {record[u"EvidCisloStroje"_s].value()})
                              .toString();
    core::data::TableDataset &rows = lines();
    if (!rows.isActive())
        rows.open();
    if (rows.isEmpty() && !rows.isEditing())
        rows.append();
    else if (!rows.isEditing())
        rows.edit();
    using costs::invoices::fitted;
    rows[u"ICF"_s] = invoice->icf;
    rows[u"CisObj"_s] = invoice->order > 0 ? QVariant(invoice->order) : QVariant();
    rows[u"UcetOprav"_s] = fitted(user.repairAccount, 8);
    rows[u"Dodavatel"_s] = invoice->supplier > 0 ? QVariant(invoice->supplier) : QVariant();
    rows[u"Datum"_s] = invoice->date.isValid() ? QVariant(invoice->date.date()) : QVariant();
    rows[u"NaklStred"_s] = fitted(invoice->costCentre, 10);
    for (int i = 1; i <= 4; ++i)
        rows[u"TypS%1"_s.arg(i)] = record[u"Typ%1S"_s.arg(i)].value();
    for (int i = 1; i <= 6; ++i)
        rows[u"TypOpr%1"_s.arg(i)] = record[u"TypOpr%1"_s.arg(i)].value();
    rows[u"Popis"_s] = invoice->description.isEmpty() ? QVariant() : QVariant(invoice->description);
    rows[u"Str02"_s] = fitted(group, 7);
    rows[u"Skupina"_s] = fitted(group + record[u"TypOpr1"_s].asString(), 47);
    rows[u"Castka"_s].setValue(invoice->remaining);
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
    core::data::TableDataset &rows = lines();
    if (!rows.isActive() || (rows.isEmpty() && !rows.isEditing()))
        return;
    if (!rows.isEditing())
        rows.edit();
    rows[field] = value;
    rows.post();
}

} // namespace maintenance::entry
