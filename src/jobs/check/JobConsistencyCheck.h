#pragma once

#include "jobs/check/OrphanRows.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

class QSqlQuery;

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}

namespace jobs {

// "Kontrola konzistence": the rows of the job tables whose parent is gone
// (sub-assemblies without their job, operations and material without their
// sub-assembly, work reports without their operation, sub-assembly or job)
// and the operations of a type that no longer exists, appended to the log
// window. Orphans are deleted when the user said so before the check, all in
// one transaction; an operation of a missing type is only reported.
class JobConsistencyCheck
{
    Q_DECLARE_TR_FUNCTIONS(jobs::JobConsistencyCheck)

public:
    using Result = OrphanRows::Result;

    JobConsistencyCheck(core::db::Connection &connection, core::log::VypisLog &log);

    // Asks to run and whether to delete: the deletion choice, nothing when
    // the user said No.
    static std::optional<bool> ask(core::Prompt &prompt);
    // The four stages; stage() hears "1/4" to "4/4" before each.
    Result check(bool deleteOrphans, const std::function<void(const QString &)> &stage = {});
    // "OK" when the log holds no line, else the summary and the log shown.
    void report(core::Prompt &prompt, const Result &result);

private:
    void reports();

    core::db::Connection &m_connection;
    OrphanRows m_rows;
};

} // namespace jobs
