/*
 * Moves a session's transaction between None, Open and Aborted. begin() and commit() are refused
 * while it is Aborted, and only rollback() leads from there back to None. Reports written in an
 * open transaction wait in a pending list, which commit() releases and rollback() or abort()
 * empties.
 */
#include "handheld/remote/server/SessionTransaction.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/SteadyTime.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

const QString abortedText =
    u"Transakce byla serverem zrušena a nic z ní nebylo uloženo. Uložte znovu."_s;

} // namespace

void SessionTransaction::begin(core::db::Connection &connection)
{
    requireUsable();
    if (m_state.load() == State::Open)
        throw RemoteError(u"Transakce již běží"_s);
    connection.beginTransaction();
    // Stored before the state, so a thread that sees Open does not compute the age from an earlier
    // transaction's start.
    m_beganAt = steadyNowMs();
    m_state = State::Open;
}

void SessionTransaction::commit(core::db::Connection &connection)
{
    requireUsable();
    if (m_state.load() != State::Open || !connection.inTransaction())
        throw RemoteError(u"Žádná transakce k potvrzení"_s);
    connection.commit();
    // Not reached when the connection's commit throws, so a failed commit releases no report.
    m_state = State::None;
    m_committedReports += m_pendingReports;
    m_pendingReports.clear();
}

void SessionTransaction::rollback(core::db::Connection &connection)
{
    m_state = State::None;
    m_pendingReports.clear();
    connection.rollback();
}

void SessionTransaction::requireUsable() const
{
    if (m_state.load() == State::Aborted)
        throw RemoteError(abortedText);
}

void SessionTransaction::abort(core::db::Connection &connection)
{
    if (m_state.load() != State::Open)
        return;
    // Set before the rollback, so the transaction counts as aborted even if that throws.
    m_state = State::Aborted;
    m_pendingReports.clear();
    try {
        connection.rollback();
    } catch (const core::db::DbError &) {
        // A connection that cannot roll back has lost the transaction anyway.
    }
}

void SessionTransaction::wroteReport(const QString &event, int porHlas)
{
    if (m_state.load() == State::Open)
        m_pendingReports.append({event, porHlas});
    else
        m_committedReports.append({event, porHlas});
}

bool SessionTransaction::takeCommittedReport(const QString &event, int porHlas)
{
    // Takes out one matching entry, so a report written once is granted once and a second request
    // gets false.
    return m_committedReports.removeOne(std::pair(event, porHlas));
}

qint64 SessionTransaction::ageMs() const
{
    return isOpen() ? steadyNowMs() - m_beganAt.load() : 0;
}

} // namespace handheld::remote
