#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <QUrl>

#include <functional>
#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace purchasing::approval {

// "Zastupování objednávek": a deputy takes over the in-force mark of a
// principal's user and approver rows in the active series and of his
// pending approval rows, naming the principal on every row he stands in
// on; the principal, back again, hands back only the rows that stood in for
// him. Each is one transaction, logged in "ZastupObj.txt" after the commit.
class Deputising
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmZastupObj)

public:
    // logFolder: the program's base folder (ends with a separator).
    Deputising(core::db::Connection &connection, const core::Clock &clock, core::Prompt &prompt,
               int user, QString logFolder);

    // "Převzít zastoupení" for the principal; true when something moved.
    bool takeOver(int principal);
    // "Odebrat zastoupení" of everything done for the logged user.
    bool remove();
    // The mail link to the principal the take-over leaves (percent-encoded).
    const QUrl &mailLink() const { return m_mailLink; }

    static QString logName() { return QStringLiteral("ZastupObj.txt"); }

private:
    // The writes in one transaction, kept only when they changed something.
    bool writeTogether(const std::function<bool()> &writes);
    void log(const QString &line) const;
    QList<int> activeSeries() const;
    void swapInForce(const QString &table, const QString &userField, int series, int principal,
                     int deputy);
    bool takeOverInSeries(int series, int X, int D);
    bool takeOverPending(int X, int D);
    // A series' table whose rows a deputy takes over: the field naming the
    // user, the field whose value a deputy's row must share with the
    // principal's (given, or read from the principal's row), and what the
    // deputy's ZastupZaUIS is set to when he hands back.
    struct HandBack
    {
        QString table;
        QString userField;
        QString kindField;
        std::optional<QVariant> kind;
        QVariant cleared;
    };
    bool handBack(const HandBack &table, int series, int P);
    bool handBackInSeries(int series, int P);
    bool handBackPending(int P);

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    core::Prompt &m_prompt;
    int m_user;
    QString m_logFolder;
    QUrl m_mailLink;
};

} // namespace purchasing::approval
