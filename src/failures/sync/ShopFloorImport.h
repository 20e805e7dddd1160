#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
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

namespace failures::sync {

// The shop-floor mode: every row of the outside view olo_sfc_fails that is
// new, or changed since its report was last resolved or postponed here,
// becomes or updates a failure report; a started repair postpones the report
// and writes a started repair, an ended one resolves it and finishes that
// repair (or writes a complete one). Each row is one transaction of ours
// with the code-list rows and workers it adds; a rejected row writes
// nothing and is taken again on the next run.
class ShopFloorImport
{
    Q_DECLARE_TR_FUNCTIONS(failures::sync::ShopFloorImport)

public:
    struct User
    {
        int code = 0;
        QString login;
        QString repairKind; // UisParam.ImplOsOpr
    };
    // The problems already told, kept while the synchronisation lives so that
    // a problem that stays is sent as a message only once.
    struct Memory
    {
        QStringList missingMachines; // upper case
        QString worker, starter, ender, report, repair;
    };
    struct Outcome
    {
        int taken = 0;
        int rejected = 0;
        QStringList lines;
        // A problem not told before was met.
        bool newProblem = false;
        // The run did not start (no repair kind).
        bool started = true;
    };

    ShopFloorImport(core::db::Connection &connection, core::data::DataModules &modules,
                    QSqlDatabase outside, User user, Memory &memory);

    std::function<void(int)> progress;

    Outcome run(const QDateTime &now);

    // "3,1" -> "3.1": the first comma only.
    static QString typeCode(QString text);
    // The view's time text (dd.mm.yyyy hh24:mi:ss) or a driver's date and
    // time; invalid when empty or unreadable.
    static QDateTime readTime(const QVariant &value);

private:
    struct Row;
    void take(const Row &row, int position, int count, const QDateTime &now, Outcome &outcome);
    bool checks(const Row &row, QString &machine, QString &profession, Outcome &outcome);
    qint64 worker(const Row &row, const QString &number, const QString &column, QString &memory,
                  bool added, QString &profession, Outcome &outcome, bool &rejected);
    void buildReport(const Row &row, const QDateTime &now) const;
    void writeRepair(const Row &row, const QString &machine, const QString &profession,
                     const QDateTime &now);
    QString personalName(const QString &number) const;
    void remember(QString &last, const QString &line, Outcome &outcome) const;

    core::db::Connection &m_connection;
    core::data::DataModules &m_modules;
    QSqlDatabase m_outside;
    User m_user;
    Memory &m_memory;
    core::db::SaveScope *m_scope = nullptr;
    QHash<QString, QString> m_machines; // the register's number by its capitals
};

} // namespace failures::sync
