#pragma once

#include "statistics/comparative/ComparativeDowntimeFile.h"

#include <QHash>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace statistics::comparative {

// Writes the rows of the comparative downtime file to SrovProstoj: each
// cost centre's row goes to the machines of that centre
// (Stroje.NaklStredisko), a code that is no cost centre is dropped, hours
// the file leaves at 0 come from the minutes / 60, and the row of a machine
// and month is replaced (a later line for the same month wins). One
// transaction: a failure leaves the table as it was; a row that already
// holds the values is not written again.
class ComparativeDowntimeImport
{
public:
    struct Outcome
    {
        int inserted = 0;
        int updated = 0;
        int unchanged = 0;
    };

    explicit ComparativeDowntimeImport(core::db::Connection &connection);

    Outcome run(const std::vector<ComparativeDowntimeRow> &fileRows);

    // The rows the file's rows give per machine, in file order, hours filled.
    std::vector<ComparativeDowntimeRow> spread(const std::vector<ComparativeDowntimeRow> &fileRows);

private:
    QStringList machinesOf(const QString &costCentre);

    core::db::Connection &m_connection;
    QHash<QString, QStringList> m_machines;
};

} // namespace statistics::comparative
