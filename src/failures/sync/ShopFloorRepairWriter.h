#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace core::data {
class DataModules;
}
namespace core::db {
class SaveScope;
}

namespace failures::sync {

struct RepairKind;

// The repair of a shop-floor failure, under the user's repair kind and linked
// to its report: a started repair is a head record only (unconfirmed, no
// end); finishing it, or writing a repair that arrives finished, adds the
// end, the kind's professions, the starting and the ending worker's rows
// split at midnight, the machine's downtime rows for a stopping repair type
// and the recomputed costs. Writes inside the caller's scope; throws
// DatasetError with the reason, and the caller rolls back.
class ShopFloorRepairWriter
{
    Q_DECLARE_TR_FUNCTIONS(failures::sync::ShopFloorRepairWriter)

public:
    struct Repair
    {
        QString kind;       // StupneUdrzby.Nazev
        QString machine;    // Stroje.EvidCislo, as the register spells it
        qint64 report = 0;  // PorHlas
        QString profession; // proposed by the import; the starter's own wins
        QDateTime repairFrom;
        QDateTime repairTo; // invalid for a started repair
        QDateTime failedFrom;
        QString repairType; // TypOpr1, converted
        QString description;
        QString reporter;   // EMPLOYEE_ID
        qint64 starter = 0; // REPAIR_STARTED_BY, 0: none
        qint64 ender = 0;   // REPAIR_ENDED_BY, 0: none
        QDateTime written;  // DatumZapisu
    };

    ShopFloorRepairWriter(core::db::SaveScope &scope, core::data::DataModules &modules);

    // A repair the shop floor has started: the head only.
    void start(const Repair &repair) const;
    // Ends the started repair with that row identity.
    void finish(const QVariant &identity, const Repair &repair) const;
    // A repair that arrives finished.
    void complete(const Repair &repair) const;

    // Repair types that stop the machine.
    static bool stopsMachine(const QString &repairType);
    // Hours between two times to two decimals, seconds included.
    static double hours(const QDateTime &from, const QDateTime &to);

private:
    QVariant insertHead(const Repair &repair, const RepairKind &kind, bool finished) const;
    void resources(const QVariant &identity, const Repair &repair, const RepairKind &kind) const;
    void workerRows(const Repair &repair, qint64 pc, qint64 worker, QString profession,
                    double duration) const;

    core::db::SaveScope &m_scope;
    core::data::DataModules &m_modules;
};

} // namespace failures::sync
