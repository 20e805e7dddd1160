#pragma once

#include <QString>
#include <QVariantMap>

namespace core::db {
class Connection;
}

namespace failures::sync {

// A failure report written for an outside row, with the machine's fields
// copied into it (its other number, stop point, cost centre, place, tool
// flag, unit, types, risk and name; its module and safety person when set).
// Written straight into the table: the failure-report workflow's rules and
// notifications do not run for imported reports. Answers PorHlas.
qint64 insertOutsideReport(core::db::Connection &connection, const QString &machine,
                           QVariantMap fields);

} // namespace failures::sync
