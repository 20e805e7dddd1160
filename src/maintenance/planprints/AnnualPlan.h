#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::planprints {

// One calendar year of the plan as a table: a row per machine and kind of
// maintenance, a mark for each month the kind is planned on the machine.
// Only the long-interval kinds (30 days or more) are taken, and with "+DG"
// the diagnostic ones (RidU "DG", "DGK") whatever their interval; skipped
// items never. Worked out by one grouped statement over the plan.
class AnnualPlan
{
public:
    struct Row
    {
        QString machine;               // EvidCisloStroje
        QString kind;                  // DruhUdrzby
        QString shutdownPoint;         // BodOdstavky
        QString description;           // the kind's Popis40
        std::array<bool, 12> months{}; // m01 ... m12
        QString machineName;           // StrojNazev
        QString shutdownPointName;
        QString type;        // TypUdr
        QString control;     // RidU
        double duration = 0; // the kind's ImplHodin
    };

    struct Selection
    {
        int year = 0;
        bool diagnostics = false; // "+DG"
        // Only these machines (the machine register's filter); none: all.
        std::optional<QStringList> machines;
        // Only these kinds (the kinds register's filter); none: all.
        std::optional<QStringList> kinds;
    };

    static constexpr int shortestInterval = 30;

    // Sorted by shutdown point, machine and kind, without regard to case.
    static std::vector<Row> compute(core::db::Connection &connection, const Selection &selection);
};

} // namespace maintenance::planprints
