#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>

namespace core::db {
class Connection;
}

namespace maintenance::planning {

// The mark in `Param` that a total recalculation of the plan runs
// (`JeTransPlan`, `KdoTransPlan`, `DatTransPlan`). It is written outside the
// run's transaction so that every other copy of the program sees it, and it
// is claimed by one statement, so two workstations starting at once cannot
// both believe they hold it.
class PlanMarker
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDialogPlan)

public:
    // ownerConnected: whether the user named in the mark still has a copy
    // connected; unset, nobody counts as connected.
    PlanMarker(core::db::Connection &connection, std::function<bool()> ownerConnected);

    // Sets the mark for `who` unless it is set already. A mark whose owner is
    // gone is cleared first. False when another session holds it.
    bool claim(const QString &who, const QDateTime &now);
    // Clears the mark this object claimed.
    void release();
    bool claimed() const { return m_claimed; }

    // Whether another session holds the mark (a dead owner's mark is cleared
    // and does not count).
    bool heldElsewhere();

    // "Transakce je již jednou spuštěna! Zkuste znovu."
    static QString heldText();

private:
    bool setMark(const QString &who, const QDateTime &now);
    void clearMark();

    core::db::Connection &m_connection;
    std::function<bool()> m_ownerConnected;
    bool m_claimed = false;
};

} // namespace maintenance::planning
