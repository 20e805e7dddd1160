/*
 * One tick goes through five checks in a fixed order, each reading the database afresh and talking
 * to the user through the prompt. What was already shown is remembered in two ways: messages, the
 * lock and the recalculation in members that reset() clears, the two order notices in flags of the
 * user's database row.
 */
#include "shell/jobs/PeriodicNotices.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/login/ProgramLock.h"
#include "core/schema/upgrade/ParamRow.h"
#include "shell/Shell.h"
#include "shell/jobs/JobOwners.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace shell::jobs {

PeriodicNotices::PeriodicNotices(JobEnvironment environment)
    : m_env(environment)
{
}

void PeriodicNotices::reset()
{
    m_noticedMessage = 0;
    m_noticedLock.clear();
    m_sawRecalculation = false;
}

void PeriodicNotices::Timer1Timer()
{
    if (m_running || m_env.shell.userCode() <= 0)
        return;
    m_running = true;
    // A check that throws ends the tick and the checks after it wait for the next one; the guard
    // makes sure that there is a next one.
    const auto done = qScopeGuard([this] { m_running = false; });
    programLock();
    planRecalculation();
    unreadMessages();
    ordersToApprove();
    ordersToSend();
}

void PeriodicNotices::unreadMessages()
{
    QSqlQuery unread = m_env.context.connection.exec(
        u"SELECT COUNT(*), MAX(MsgID) FROM MsgTarget WHERE MsgRcp = ? AND (IsRead = ? OR IsRead IS NULL)"_s,
        {m_env.shell.userCode(), false});
    if (!unread.next())
        return;
    const int count = unread.value(0).toInt();
    const int newest = unread.value(1).toInt();
    // MsgID serves as the high-water mark. With 40 noticed and 42 the newest unread, the notice
    // shows and 42 is kept; the next tick finds 42 <= 42 and stays silent until a higher number
    // arrives. The count shown covers all unread messages, not just the new ones.
    if (count == 0 || newest <= m_noticedMessage)
        return;
    if (m_env.owners.userTyping && m_env.owners.userTyping())
        return; // asked at a later tick
    // Set only after the typing check, so a postponed notice is not lost, and before the question,
    // so a refusal is not asked again.
    m_noticedMessage = newest;
    sound();
    if (m_env.context.prompt.confirm(tr("Máte nepřečtené zprávy (%1).").arg(count),
                                     core::Prompt::Icon::Information)
        && m_env.owners.openMail)
        m_env.owners.openMail();
}

void PeriodicNotices::programLock()
{
    const std::optional<core::login::ProgramLock::Row> lock =
        core::login::ProgramLock(m_env.context.connection).first();
    // Forgetting the key once the lock is gone keeps it from being compared with a later lock.
    if (!lock) {
        m_noticedLock.clear();
        return;
    }
    // User and time together name a lock, so one released and set again by the same user is
    // announced again.
    const QString key =
        QString::number(lock->KdoZamkKod) + u' ' + lock->KdyZamknuto.toString(Qt::ISODateWithMs);
    if (lock->KdoZamkKod == m_env.shell.userCode() || key == m_noticedLock)
        return;
    m_noticedLock = key;
    QString text = tr("Velmaris je nyní uzamčen pro přihlašování nových uživatelů") + u'\n'
        + tr("Zamkl ho uživatel: ") + lock->KdoZamkCeleJmeno;
    if (!lock->DoKdy.trimmed().isEmpty())
        text += u' ' + lock->DoKdy.trimmed();
    m_env.context.prompt.message(text, core::Prompt::Icon::Warning);
}

void PeriodicNotices::planRecalculation()
{
    const bool running =
        core::schema::ParamRow(m_env.context.connection).value(u"JeTransPlan"_s).toBool();
    // The message needs the flag seen set at one tick and clear at a later one. A recalculation
    // that was over before the first tick is not reported.
    if (running) {
        m_sawRecalculation = true;
        return;
    }
    if (!m_sawRecalculation)
        return;
    m_sawRecalculation = false;
    m_env.context.prompt.message(tr("Přepočet plánu byl dokončen."));
}

void PeriodicNotices::ordersToApprove()
{
    const JobOwners &owners = m_env.owners;
    // Checked before the flag is read, so while the list shows the flag stays set and can still
    // lead to a notice later.
    if (!owners.showApprovalQueue || (owners.approvalQueueShown && owners.approvalQueueShown()))
        return;
    core::db::Connection &connection = m_env.context.connection;
    const int user = m_env.shell.userCode();
    if (!connection.scalar(u"SELECT JeObjNaSchv FROM Uis WHERE KODUIS = ?"_s, {user}).toBool())
        return;
    // Cleared before the question: a refusal counts as noticed, and the notice returns only when
    // the flag is set again.
    connection.exec(u"UPDATE Uis SET JeObjNaSchv = ? WHERE KODUIS = ?"_s, {false, user});
    sound();
    if (!m_env.context.prompt.confirm(tr("Máte nové objednávky ke schválení."),
                                      core::Prompt::Icon::Information))
        return;
    // The orders may have been dealt with between the flag and the answer, so an empty queue is
    // told to the user.
    if (!owners.showApprovalQueue())
        m_env.context.prompt.message(tr("Žádné objednávky ke schválení."));
}

// Works like ordersToApprove() with the flag JeObjNaOdes; showOrdersToSend returns nothing, so
// there is no message for an empty list.
void PeriodicNotices::ordersToSend()
{
    const JobOwners &owners = m_env.owners;
    if (!owners.showOrdersToSend || (owners.ordersToSendShown && owners.ordersToSendShown()))
        return;
    core::db::Connection &connection = m_env.context.connection;
    const int user = m_env.shell.userCode();
    if (!connection.scalar(u"SELECT JeObjNaOdes FROM Uis WHERE KODUIS = ?"_s, {user}).toBool())
        return;
    connection.exec(u"UPDATE Uis SET JeObjNaOdes = ? WHERE KODUIS = ?"_s, {false, user});
    sound();
    if (m_env.context.prompt.confirm(tr("Máte nové objednávky na odeslání."),
                                     core::Prompt::Icon::Information))
        owners.showOrdersToSend();
}

void PeriodicNotices::sound()
{
    if (m_env.owners.playSound)
        m_env.owners.playSound();
}

} // namespace shell::jobs
