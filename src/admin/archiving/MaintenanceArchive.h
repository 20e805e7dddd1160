#pragma once

#include "admin/archiving/ArchiveClashRepair.h"
#include "admin/service/ServiceRun.h"

#include <QDate>
#include <QList>

namespace core::db {
class Connection;
}

namespace admin::archiving {

// Performed maintenance into its archive, never back: each record of a
// period with every row of its six detail tables (found by the record's key
// alone, whatever their own dates), in one transaction. The downtime rows of
// the records stay live.
class MaintenanceArchive
{
public:
    struct Outcome
    {
        int records = 0;
        // Archived records renumbered to make room, for the user's list.
        QList<ArchiveClashRepair::Renumbering> renumbered;
    };

    explicit MaintenanceArchive(core::db::Connection &connection);

    // Records whose Datum falls on a day from first to last, both included.
    int count(const QDate &first, const QDate &last) const;
    // The steps told: "Fix" (the archive's repairs), "1/3" (the records and
    // their professions copied), "2/3" (their other rows), "3/3" (deleted).
    Outcome archive(const QDate &first, const QDate &last,
                    const service::RunProgress &progress = {});
    // One live record with its detail rows and its downtime rows, not archived.
    void removeLive(const QString &machine, const QString &kind, qint64 number);

private:
    core::db::Connection &m_connection;
};

} // namespace admin::archiving
