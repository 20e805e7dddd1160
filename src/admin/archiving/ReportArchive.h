#pragma once

#include "admin/service/ServiceRun.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace core::db {
class Connection;
}

namespace admin::archiving {

// Failure reports between the live tables and their archive: the report
// (Hlaseni) with its EWO sheets, document links and material rows, all
// taken by the report's number, each run one transaction that moves or
// deletes everything or nothing. The document files stay where they are.
class ReportArchive
{
public:
    // An inclusive range of report numbers; none: every report.
    struct Range
    {
        qint64 first = 0;
        qint64 last = 0;
    };

    explicit ReportArchive(core::db::Connection &connection);

    // The live reports of the range with their rows into the archive;
    // answers the reports moved. The bar fills by the eight statements.
    int archive(const std::optional<Range> &range, const service::RunProgress &progress = {});
    // The live report and its rows deleted, not archived.
    void removeLive(qint64 number);
    // The archived reports of the numbers with their archived rows back into
    // the live tables; a number already live fails the whole run (its key).
    // The bar shows the reports done over their number.
    int restore(const QList<qint64> &numbers, const service::RunProgress &progress = {});
    // The archived reports above the number with their archived rows deleted.
    int countArchivedAbove(qint64 number) const;
    int purgeArchivedAbove(qint64 number);
    // The names the archived EWO sheets give as their analysis person (Ana4),
    // each once in order: people who are no longer users stay readable.
    QStringList archivedEwoPersons() const;

private:
    core::db::Connection &m_connection;
};

} // namespace admin::archiving
