#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace maintenance::performed {

// A repair written to the wrong machine moves to another one with every row
// that hangs on its key (material, professions and workers, external invoice
// lines, documents, its stock issue, downtime rows, tasks): it takes the next
// free number of its kind there and the target machine's data. One
// transaction (joining the caller's when there is one); each move is written
// to "Gridy/MaintChange.txt", which is only ever appended to, once the move
// is committed.
class RecordMachineMove
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    struct Record
    {
        QString machine; // EvidCisloStroje
        QString kind;    // DruhUdrzby
        int pc = 0;      // ProfPC
    };
    // Who moves it, for the log's head.
    struct User
    {
        int number = 0;   // KODUIS
        QString fullName; // CELEJMENO
    };

    RecordMachineMove(core::db::Connection &connection, core::Prompt &prompt,
                      const core::Clock &clock, QString baseFolder, User user);

    // Who may move a record from the register's menu: an administrator or a
    // head (role below 3), anyone else only his own records (Zapsal, his
    // login name) when he is not read-only.
    static bool mayMove(int role, const QString &writtenBy, const QString &login, bool readOnly);

    // Why the record cannot move (it is locked), said before any question.
    std::optional<QString> refusal(const Record &record) const;
    // "Chcete opravdu přesunout opravu …": asked before any write; a record
    // staying on its machine is renumbered only after a second question.
    bool confirm(const Record &record, const QString &target);
    // The move, after confirm; throws what failed (then nothing moved). The
    // record's new number.
    int move(const Record &record, const QString &target);
    // The move's lines appended to the log; called once the transaction the
    // move ran in is committed.
    void writeLog();

private:
    struct Values;
    Values read(const Record &record, const QString &target) const;
    void moveRows(const Record &record, const QString &target, const Values &values, int pc);
    QStringList keysOf(const QString &sql, const QVariantList &values) const;
    void appendLog(const QStringList &lines);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    QString m_baseFolder;
    User m_user;
    QStringList m_log; // the committed move's lines, until written
};

} // namespace maintenance::performed
