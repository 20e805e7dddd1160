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

// Brings the kinds assigned to machines outside their stepped series
// (StrojeProf) in line with their machine and kind: letter case of the type,
// machine number and kind name, the kind's interval, tolerances, control and
// diagnostic settings; rows of a missing machine or kind, and of a stepped
// kind, are deleted; a kind the machine also carries in a stepped series is
// listed. Runs in the caller's transaction.
class AssignedKindConsistency
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    AssignedKindConsistency(core::db::Connection &connection, core::log::VypisLog &log,
                            RunProgress progress = {});

    void run(const KindCatalogue &kinds);

private:
    core::db::Connection &m_connection;
    core::log::VypisLog &m_log;
    RunProgress m_progress;
};

} // namespace admin::service
