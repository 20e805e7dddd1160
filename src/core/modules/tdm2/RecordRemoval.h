#pragma once

#include <QVariantList>

namespace core::db {
class Connection;
}

namespace core::modules::tdm2 {

// Deletes the maintenance record the key names (EvidCisloStroje, DruhUdrzby,
// ProfPC) with every row that hangs on it: professions and their workers,
// material, tasks, documents, PM cards, breakdown analyses, downtime rows and
// external-invoice lines. The invoices of those lines get their distributed
// amount back. Runs in the caller's transaction, so all of it goes or none.
void removeMaintenanceRecord(db::Connection &connection, const QVariantList &key);

} // namespace core::modules::tdm2
