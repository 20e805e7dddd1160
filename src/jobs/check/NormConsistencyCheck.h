#pragma once

#include "jobs/check/OrphanRows.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}

namespace jobs {

// "Kontrola konzistence" of the norms: sub-assemblies without their norm,
// operations and material without their sub-assembly, and operations of a
// type no longer in the code list, appended to the log window. Orphans are
// deleted when the user said so before the check, all in one transaction; an
// operation of a missing type is only reported.
class NormConsistencyCheck
{
    Q_DECLARE_TR_FUNCTIONS(jobs::NormConsistencyCheck)

public:
    using Result = OrphanRows::Result;

    NormConsistencyCheck(core::db::Connection &connection, core::log::VypisLog &log);

    // Whether to delete the orphans found.
    static bool ask(core::Prompt &prompt);
    // The three stages; stage() hears "1/3" to "3/3" before each.
    Result check(bool deleteOrphans, const std::function<void(const QString &)> &stage = {});
    // "OK" when the log holds no line, else the summary and the log shown.
    void report(core::Prompt &prompt, const Result &result);

private:
    core::db::Connection &m_connection;
    OrphanRows m_rows;
};

} // namespace jobs
