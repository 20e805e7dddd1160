#pragma once

#include <QCoreApplication>

#include <optional>

namespace core::db {
class Connection;
}

namespace jobs {

// "Přepočet PlanHod": the planned hours of every operation (per piece times
// the sub-assembly's pieces) spread over its work reports, in one
// transaction over all jobs.
class WorkReportPlans
{
public:
    explicit WorkReportPlans(core::db::Connection &connection);

    // A report's share of its operation's planned hours: all of them for the
    // only report, in proportion to its hours where the operation has several
    // and hours reported; nothing (the report keeps its plan) otherwise.
    static std::optional<double> share(double planned, int reports, double hours,
                                       double operationHours);

    // The reports written.
    int run();

private:
    core::db::Connection &m_connection;
};

} // namespace jobs
