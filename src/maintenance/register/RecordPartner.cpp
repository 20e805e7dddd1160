/*
 * Reads and changes the Partner code of the current maintenance record directly on the shared
 * dataset, where 0 stands both for no record and for no partner. Writing happens in set alone, and
 * takeSupplier goes through it once the field proved free. The lock is read only in editable, so a
 * caller asks there first.
 */
#include "maintenance/register/RecordPartner.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"

using namespace Qt::StringLiterals;

namespace maintenance::performed {

RecordPartner::RecordPartner(core::modules::TDM &dm)
    : m_dm(dm)
{
}

bool RecordPartner::editable() const
{
    const core::data::TableDataset &record = m_dm.fftUdrzbyAll;
    return record.isActive() && !record.isEmpty() && !record[u"Zamek"_s].asBool();
}

quint32 RecordPartner::partner() const
{
    const core::data::TableDataset &record = m_dm.fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return 0;
    // A NULL partner converts to 0, the same answer as for no record.
    return record[u"Partner"_s].value().toUInt();
}

QString RecordPartner::partnerName() const
{
    const quint32 code = partner();
    if (code == 0)
        return {};
    return m_dm.context()
        .connection.scalar(u"SELECT Nazev FROM Partneri WHERE Kod = ?"_s, {code})
        .toString();
}

void RecordPartner::set(const QVariant &partner)
{
    core::data::TableDataset &record = m_dm.fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return;
    if (!record.isEditing())
        record.edit();
    // Zero, null and non-numeric values are all stored as NULL, so a missing partner has one form
    // in the table.
    record[u"Partner"_s] = partner.toUInt() > 0 ? partner : QVariant();
    record.post();
}

bool RecordPartner::takeSupplier(const QVariant &supplier)
{
    if (partner() != 0 || supplier.toUInt() == 0)
        return false;
    set(supplier);
    return true;
}

} // namespace maintenance::performed
