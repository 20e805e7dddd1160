#pragma once

namespace core::db {
class Connection;
}

namespace people {

// "Označit / Odznačit všechny jako pracovníky údržby": every stored worker,
// inactive ones and those outside any filter included, gets the flag in one
// transaction, so a failure leaves every worker as he was.
class MaintenanceWorkerMarks
{
public:
    explicit MaintenanceWorkerMarks(core::db::Connection &connection);

    // Answers the number of workers written; throws DbError (nothing written).
    int markAll(bool maintenanceWorker);

private:
    core::db::Connection &m_connection;
};

} // namespace people
