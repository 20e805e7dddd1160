#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace core::db {
class Connection;
}

namespace jobs::capacity {

// What the shop-floor terminal does with the database: the login by the
// combination's QR code, the traveller of the operation to start, the start,
// the end with its work reports and the cancel of a start. Codes are looked
// up as bound values. Each start and end is one transaction with its work
// reports and the job's roll-up; an end finds the combination still running
// or tells that it is ended already (another terminal ended it).
class TerminalSession
{
    Q_DECLARE_TR_FUNCTIONS(jobs::capacity::TerminalSession)

public:
    struct Combination
    {
        QString type;
        QString machine;
        qint64 worker = 0;
        bool valid = false;
        bool started = false;
        QDateTime start;
        qint64 job = 0;
        QString drawing;
    };
    enum class Step { Login, Start, End, Choose };
    struct Login
    {
        Step step = Step::Login;
        QString error;
        // Which of the three codes exist (shown red when not).
        bool typeKnown = false, machineKnown = false, workerKnown = false;
        QString typeName, machineName, workerName;
        Combination scanned;
        Combination running;              // Step::End
        std::vector<Combination> choices; // Step::Choose: the worker's running valid rows
    };
    struct Traveller
    {
        QString error;
        QStringList summary;
        bool startable = false;
    };

    // rollUp: the job's totals from its work reports, inside the caller's transaction.
    TerminalSession(core::db::Connection &connection, std::function<void(qint64 job)> rollUp);

    Login login(const QString &scanned);
    // The traveller for the logged combination; kept for start().
    Traveller traveller(const QString &scanned);
    // Starts the logged combination on the accepted traveller.
    void start(const QDateTime &at, const QDateTime &now);
    // The worker's shift around a moment: its start, or its end.
    std::optional<QDateTime> shiftStart(const QDateTime &at) const;
    std::optional<QDateTime> shiftEnd(const Combination &running) const;
    // Ends a running combination at endAt: its work reports (a day each),
    // the operation finished when asked, the roll-up. Answers the refusal,
    // else an empty text.
    QString end(const Combination &running, const QDateTime &endAt, double pieces, double scrap,
                bool finished, const QDateTime &now);
    // Ends every other running row of the chosen one's worker now, each with
    // its work reports; answers the refusals.
    QStringList endOthers(const Combination &chosen, const QDateTime &now);
    void cancel(const Combination &running);
    // The end tab's lines about a running combination: when and by whom it
    // started, the operation, machine, job and sub-assembly with their names,
    // and the sub-assembly's pieces.
    QStringList runningSummary(const Combination &running) const;
    // "[SVA] Svařování" of the type and "[M1] Lis" of the machine.
    QString typeLabel(const QString &type) const;
    QString machineLabel(const QString &machine) const;
    QString workerLabel(qint64 worker) const;

    const Combination &logged() const { return m_logged; }
    // "[SVA] Svařování" and the like.
    static QString labelled(const QString &code, const QString &name);

private:
    std::optional<Combination> find(const QString &type, qint64 worker,
                                    const QString &machine) const;
    std::vector<Combination> runningOf(qint64 worker, bool validOnly) const;
    QString name(const QString &sql, const QVariant &key) const;
    // The worker's shift (from, to) of that day holding the moment.
    std::optional<std::pair<QTime, QTime>> shiftAround(qint64 worker, const QDateTime &at) const;

    core::db::Connection &m_connection;
    std::function<void(qint64)> m_rollUp;
    Combination m_logged;
    qint64 m_job = 0;
    QString m_drawing;
};

} // namespace jobs::capacity
