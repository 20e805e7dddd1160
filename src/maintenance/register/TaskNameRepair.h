#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace core::db {
class Connection;
}

namespace maintenance::performed {

// The administrator's restore of task names from the backup tables
// UkonyDrUdrZal and UkonyUdrzbyZal, which exist only where somebody made
// them: the kinds' tasks (UkonyDrUdr) first, then the records' tasks
// (UkonyUdrzby), which take the backup's name or, without one, the kind's.
// Both passes are one transaction; each change is a numbered line of the log.
class TaskNameRepair
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmCisUkony)

public:
    explicit TaskNameRepair(core::db::Connection &connection);

    // Both backup tables are there to be read; never creates them.
    bool available() const;
    // Per cent done of the running pass.
    using Progress = std::function<void(int percent)>;
    QStringList run(const Progress &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace maintenance::performed
