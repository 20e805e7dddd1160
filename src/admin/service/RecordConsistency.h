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

// Repairs the links between performed maintenance (Udrzby), its workers
// (UdrzbyPrac) and its professions (UdrzbyProfs): records without a machine
// are deleted, worker rows without a profession get their worker's, worker
// rows of the zero date take their record's date, a missing profession row
// is created where the record exists and the worker row is deleted where it
// does not. Each change is a log line. Runs in the caller's transaction.
class RecordConsistency
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    RecordConsistency(core::db::Connection &connection, core::log::VypisLog &log,
                      RunProgress progress = {});

    void run();

private:
    void deleteRecordsWithoutMachine();
    void fillProfessions();
    void linkProfessions();

    core::db::Connection &m_connection;
    core::log::VypisLog &m_log;
    RunProgress m_progress;
};

} // namespace admin::service
