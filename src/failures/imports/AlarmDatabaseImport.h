#pragma once

#include "failures/imports/AlarmDatabaseRow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QVariantList>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

namespace core::data {
class DataModules;
}
namespace core::db {
class Connection;
class SaveScope;
} // namespace core::db

namespace failures::imports {

// The finished alarms of a customer's alarm database as resolved failure
// reports, each with a repair record of one repair kind (its professions,
// workers and material, the costs recomputed), and each alarm's number
// appended to the database's output table. An alarm that has a report is
// left alone; each alarm is one transaction, its missing employees included.
class AlarmDatabaseImport
{
    Q_DECLARE_TR_FUNCTIONS(failures::imports::AlarmDatabaseImport)

public:
    struct Outcome
    {
        int imported = 0;
        int skipped = 0; // alarms reported before
    };

    AlarmDatabaseImport(core::db::Connection &connection, core::data::DataModules &modules,
                        QString repairKind, QString login, QDateTime now);

    // The table of the database's list whose trimmed upper-case name equals
    // the setting's; empty when none does.
    static QString matchingTable(const QStringList &tables, const QString &setting);
    // One log line for each alarm whose machine is not in the register.
    QStringList missingMachines(const QList<AlarmDatabaseRow> &rows) const;
    // Writes every alarm not yet reported; afterEach runs when an alarm is
    // committed (the output row). A failing alarm throws, the alarms before
    // it stay written.
    Outcome run(const QList<AlarmDatabaseRow> &rows,
                const std::function<void(const AlarmDatabaseRow &)> &afterEach);

    // The records' entry stamp (DatumZapisu) holds the day without the time,
    // as some installations keep it.
    bool dayOnlyStamp = false;

    // Test hook: called inside an alarm's transaction after its report.
    std::function<void(const AlarmDatabaseRow &)> beforeRepair;

private:
    // What every alarm of a run looks up, read once for the run (the kind,
    // the reported alarms, the employees, the failure types) or once for
    // each machine; kept up to date with what the run itself adds.
    struct Worker
    {
        qint64 number = 0;
        QVariant describe;
        QVariant workType;
    };
    struct Profession
    {
        QString code;
        QVariant count;
        QList<Worker> workers;
    };
    struct RunLookups
    {
        bool read = false;
        QVariantList kind; // empty: the kind was deleted
        QList<Profession> professions;
        QSet<qint64> reported;
        QSet<qint64> employees;
        QSet<QString> failureTypes;
        bool alarmType = false;
        QHash<QString, QVariantList> machines; // empty list: no such machine
    };
    void readLookups();
    const QVariantList &machine(const QString &number) const;
    void addEmployee(const QVariant &number, const QString &first, const QString &last);
    qint64 writeReport(const AlarmDatabaseRow &row);
    void writeRepair(core::db::SaveScope &scope, const AlarmDatabaseRow &row, qint64 report);

    core::db::Connection &m_connection;
    core::data::DataModules &m_modules;
    QString m_kind;
    QString m_login;
    QDateTime m_now;
    mutable RunLookups m_lookups;
};

} // namespace failures::imports
