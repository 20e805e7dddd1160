#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace core::data {
class DataModules;
}
namespace core::db {
class Connection;
}

namespace failures::sync {

// The MES mode: every new row (STATE 1) of the outside table EXP_FAILURES
// becomes a resolved failure report with its repair, in one transaction of
// ours with the report types and workers it adds; after the commit the
// outside row is marked 2 (taken) or 3 (refused, with its line). A row whose
// report exists already (IDalarmu) gets no second report or repair.
class MesImport
{
    Q_DECLARE_TR_FUNCTIONS(failures::sync::MesImport)

public:
    struct User
    {
        int code = 0;
        QString login;
        QString repairKind; // UisParam.ImplOsOpr
    };
    struct Outcome
    {
        int taken = 0;
        int refused = 0;
        // The problems of the run, a line each.
        QStringList lines;
        // The run did not start (no repair kind): the lines go to the
        // history only.
        bool started = true;
    };
    // A worker list from PERSON_ID ("7;12"); the part that is no number
    // when there is one.
    struct Workers
    {
        QList<qint64> numbers;
        std::optional<QString> badPart;
    };

    MesImport(core::db::Connection &connection, core::data::DataModules &modules,
              QSqlDatabase outside, User user);

    // Called before each row with the share done, in percent.
    std::function<void(int)> progress;

    Outcome run(const QDateTime &now);

    static Workers parseWorkers(const QString &text);

private:
    struct Row;
    int take(const Row &row, const QDateTime &now, QStringList &lines);
    qint64 writeReport(const Row &row, const QList<qint64> &workers) const;
    QString author(const QList<qint64> &workers) const;

    core::db::Connection &m_connection;
    core::data::DataModules &m_modules;
    QSqlDatabase m_outside;
    User m_user;
};

} // namespace failures::sync
