#pragma once

#include "admin/service/ServiceRun.h"

#include <QCoreApplication>

namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}

namespace admin::service {

class KindCatalogue;

// Brings every machine's copies of its maintenance kinds back in line with
// the kinds: the kind types' letter case, the main stepped series, the
// diagnostic kinds and the further series of every machine, then the kinds
// assigned outside the series (AssignedKindConsistency). Each copied value,
// deleted assignment and repetition is one log line; letter-case fixes and
// the clearing of empty levels are silent. Runs in the caller's transaction.
class KindConsistency
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    KindConsistency(core::db::Connection &connection, core::log::VypisLog &log,
                    RunProgress progress = {});

    void run();

private:
    void normaliseKindTypes();
    void machinePass(const KindCatalogue &kinds);

    core::db::Connection &m_connection;
    core::log::VypisLog &m_log;
    RunProgress m_progress;
};

} // namespace admin::service
