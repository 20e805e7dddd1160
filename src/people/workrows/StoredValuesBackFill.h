#pragma once

namespace core::db {
class Connection;
}

namespace people::workrows {

// "Zpětné naplnění uložených údajů": every worker row of performed
// maintenance takes again what was copied into it when it was written, from
// where it came: the cost centre, department and risk from its machine, the
// six repair-type levels from its maintenance record, and an empty hourly
// rate the worker's own when he has one. A row whose machine or record is
// gone keeps its values; a row that already holds them is not written. One
// transaction of set-based statements, whole or not at all.
class StoredValuesBackFill
{
public:
    struct Result
    {
        int fromMachines = 0;
        int fromRecords = 0;
        int hourlyRates = 0;
    };

    static Result run(core::db::Connection &connection);
};

} // namespace people::workrows
