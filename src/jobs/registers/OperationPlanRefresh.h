#pragma once

#include <QDate>
#include <QDateTime>

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace jobs {

class RefreshedPlans;

// The plan comparison of the operations a list shows: hours over and under
// the plan for all pieces, the job's order number, customer, due date and
// series copied, and the operation's own due date its lead time before the
// job's. Operations whose job or sub-assembly is gone are left as they are.
// Each operation is written on its own, so those done stay when a later one
// fails; an operation already up to date is not written. With a memory of
// earlier refreshes, operations refreshed since nothing changed are skipped.
class OperationPlanRefresh
{
public:
    explicit OperationPlanRefresh(core::db::Connection &connection,
                                  RefreshedPlans *refreshed = nullptr);

    struct Hours
    {
        double over = 0;
        double under = 0;
        bool operator==(const Hours &) const = default;
    };
    // Hours over and under the plan for all pieces.
    static Hours compare(double planPerPiece, double pieces, double real);
    // The operation's due date: lead days before the job's.
    static QDateTime dueDate(QDate jobDue, int leadDays);

    // The operations written.
    int run(const core::data::TableDataset &listed);

private:
    core::db::Connection &m_connection;
    RefreshedPlans *m_refreshed;
};

} // namespace jobs
