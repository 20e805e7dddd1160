#pragma once

#include "machines/mtbf/DowntimeFromMaintenance.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace core::data {
class Dataset;
}

namespace statistics::mtbf {

// Which span of a performed maintenance becomes downtime: its downtime
// ("Prostoj") or its repair time ("Čas opravy", always a failure).
enum class DowntimeSource { Downtime, RepairTime };

// The downtime rows of many performed maintenance records at once: each
// record through machines::mtbf::DowntimeFromMaintenance (one row a day, a
// rerun updates), all in one transaction.
class MaintenanceDowntime
{
    Q_DECLARE_TR_FUNCTIONS(statistics::MaintenanceDowntime)

public:
    using Record = machines::mtbf::DowntimeFromMaintenance::Record;
    struct Source
    {
        QString machine;
        Record record;
    };

    explicit MaintenanceDowntime(core::db::Connection &connection);

    // The record one maintenance row gives; none for a downtime of 0 or
    // none. Fields as Udrzby names them.
    static std::optional<Record> recordOf(const QVariantHash &row, DowntimeSource source);
    // The records of every row a list of Udrzby shows, in its order.
    static std::vector<Source> sourcesOf(core::data::Dataset &maintenance, DowntimeSource source);
    // The machines of the records, each once, in first-seen order.
    static QStringList machinesOf(const std::vector<Source> &sources);

    // Answers the downtime rows written.
    int write(const std::vector<Source> &sources);

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::mtbf
