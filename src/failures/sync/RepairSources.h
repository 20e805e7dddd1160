#pragma once

#include <QString>
#include <QVariant>

namespace core::db {
class Connection;
}

namespace failures::sync {

// What an imported repair record copies from the user's repair kind and
// from its machine, read the same way by every writer of such records.
// Lookups run through the connection's kept statements: a run reads them
// for every row.

struct RepairKind
{
    QString name;
    QVariant type, interval, te, to, downtimeType, ridU, responsible, profession;
};
// Throws DatasetError when the register has no such kind.
RepairKind repairKind(const core::db::Connection &connection, const QString &kind);

struct RepairMachine
{
    QVariant name, costCentre, stopPoint, location, unit, downtimeCost, isTool, module, risk;
    QVariant types[4];
    qint64 safetyPerson = 0; // ZodOsobaStroj, 0: none
};
// Throws DatasetError when the register has no such machine.
RepairMachine repairMachine(const core::db::Connection &connection, const QString &machine);

// Who wrote a record for a personal number: the user's login, else the
// worker's surname; empty when neither exists.
QString recordWriter(const core::db::Connection &connection, qint64 personalNumber);

} // namespace failures::sync
