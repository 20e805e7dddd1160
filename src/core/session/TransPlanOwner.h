#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}
namespace core::messaging {
class RegisteredClientList;
}

namespace core::session {

// Whether the user who started the running total plan recalculation
// (`Param.KdoTransPlan`, a full name) still has a desktop copy registered on
// this database.
class TransPlanOwner
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    static bool JePripojenKdoTransPlan(const messaging::RegisteredClientList &clients,
                                       const QString &alias, db::Connection &connection);

    // The warning that a recalculation started by `who` at `when` is running.
    static QString runningMessage(const QString &who, const QDateTime &when);
    // The planning item's own refusal while a total recalculation runs.
    static QString planStartedMessage(const QString &who, const QDateTime &when);
};

} // namespace core::session
