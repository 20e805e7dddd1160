#pragma once

#include <QString>

#include <QList>

#include <atomic>

namespace core::db {
class Connection;
}

namespace handheld::remote {

// The transaction a device holds on its session. One the server ended (idle
// too long, older than its limit, a failed or refused statement) stays
// aborted until the device says rollback: its writes and its commit are
// refused meanwhile, so nothing of it is committed by halves. The calls run on
// the session's thread and throw RemoteError; the state is read by the sweep.
class SessionTransaction
{
public:
    void begin(core::db::Connection &connection);
    void commit(core::db::Connection &connection);
    // Ends an open or aborted transaction; nothing to end is no error.
    void rollback(core::db::Connection &connection);
    // Refuses a statement while the transaction is aborted.
    void requireUsable() const;
    // Rolls an open transaction back and marks it aborted.
    void abort(core::db::Connection &connection);

    // A report event this session wrote ("NoveHlas", ...): once committed,
    // its notification may be asked for once (the device never names
    // another's report, nor an event that did not happen).
    void wroteReport(const QString &event, int porHlas);
    bool takeCommittedReport(const QString &event, int porHlas);

    bool isOpen() const { return m_state.load() == State::Open; }
    // Milliseconds since the open transaction began.
    qint64 ageMs() const;

private:
    enum class State { None, Open, Aborted };
    std::atomic<State> m_state{State::None};
    std::atomic<qint64> m_beganAt{0};
    // Used on the session's thread only.
    QList<std::pair<QString, int>> m_pendingReports;
    QList<std::pair<QString, int>> m_committedReports;
};

} // namespace handheld::remote
