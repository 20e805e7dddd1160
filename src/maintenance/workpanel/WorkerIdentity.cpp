/*
 * Keeps who the panel books for, partly in program-wide values held by reference and partly in a
 * flag and a name of its own. atOpening() fills them from the logged user, identify() from a card,
 * and logOff() ends the identification. PanelBezPrac carries the state from one panel to the next:
 * while it is set, an opening does not fall back on the logged user.
 */
#include "maintenance/workpanel/WorkerIdentity.h"

#include "core/app/ShellValues.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

#include <utility>

using namespace Qt::StringLiterals;

namespace maintenance::workpanel {

WorkerIdentity::WorkerIdentity(core::db::Connection &connection, core::PanelWorker &worker,
                               int &panelUser, LoggedUser logged)
    : m_connection(connection)
    , m_worker(worker)
    , m_panelUser(panelUser)
    , m_logged(logged)
{
}

WorkerIdentity::LoggedUser WorkerIdentity::loggedUser(core::db::Connection &connection, int code)
{
    // A user with no worker number gets 0, which activeWorker() treats as nobody.
    return {code, connection.scalar(u"SELECT OsCis FROM Uis WHERE KODUIS = ?"_s, {code}).toUInt()};
}

QString WorkerIdentity::userNotFoundText()
{
    return tr("Uživatel nenalezen!");
}

QString WorkerIdentity::workerNotFoundText()
{
    return tr("Pracovník nenalezen!");
}

// An unknown number and an inactive worker give the same empty result, so the caller cannot tell
// them apart.
std::optional<WorkerIdentity::Found> WorkerIdentity::activeWorker(quint32 number) const
{
    if (number == 0)
        return std::nullopt;
    QSqlQuery row = m_connection.exec(u"SELECT OsobniCislo, KodProfs, Jmeno, Prijmeni, "
                                      "JeNeaktivni FROM Pracovnici WHERE OsobniCislo = ?"_s,
                                      {number});
    if (!row.next() || row.value(4).toBool())
        return std::nullopt;
    return Found{row.value(0).toUInt(), row.value(1).toString().trimmed(),
                 row.value(2).toString() + u' ' + row.value(3).toString()};
}

void WorkerIdentity::atOpening()
{
    // Cleared before the early return, so a panel opened with PanelBezPrac set shows nobody,
    // although the shared number and profession keep their earlier values.
    m_identified = false;
    if (m_worker.PanelBezPrac)
        return;
    // Reset before the lookup, so a logged user without an active worker does not inherit the last
    // panel's worker.
    m_worker.PracOsCis = 0;
    m_worker.PracKodProfs.clear();
    m_panelUser = 0;
    const std::optional<Found> found = activeWorker(m_logged.worker);
    if (!found)
        return;
    m_worker.PracOsCis = found->number;
    m_worker.PracKodProfs = found->profession;
    m_name = found->name;
    m_panelUser = m_logged.code;
    m_identified = true;
}

std::optional<QString> WorkerIdentity::identify(const QString &readerText)
{
    QString text = readerText.trimmed();
    text.remove(u'\r').remove(u'\n');
    if (text.isEmpty())
        return std::nullopt;
    // A longer text is no card of ours; it is never looked up.
    if (text.size() > maxCardText)
        return userNotFoundText();
    QSqlQuery users(m_connection.exec(
        u"SELECT KODUIS, OsCis, RFID FROM Uis WHERE RFID = ? ORDER BY KODUIS"_s, {text}));
    // The card's text exactly, whatever the column's collation lets match.
    std::optional<std::pair<int, quint32>> user;
    // Takes the first exact match in KODUIS order, so the lowest code wins if a text is stored
    // twice. Where the collation ignores case, "ab12" may also bring back "AB12", which is passed
    // over.
    while (!user && users.next())
        if (users.value(2).toString() == text)
            user = std::pair{users.value(0).toInt(), users.value(1).toUInt()};
    if (!user)
        return userNotFoundText();
    const int code = user->first;
    const std::optional<Found> found = activeWorker(user->second);
    if (!found)
        return workerNotFoundText();
    // Nothing shared is written before this point, so a card that fails leaves the earlier worker
    // in place.
    m_worker.PracOsCis = found->number;
    // A worker without a profession works under "XXX".
    m_worker.PracKodProfs = found->profession.isEmpty() ? u"XXX"_s : found->profession;
    m_name = found->name;
    // Another worker's card sets the flag, so the next opening does not put the logged user back.
    // The logged user's own card leaves it unchanged.
    if (found->number != m_logged.worker)
        m_worker.PanelBezPrac = true;
    m_panelUser = code;
    m_identified = true;
    return std::nullopt;
}

// The worker's number and profession stay in the shared values, so identified() tells whether
// somebody is there, not worker().
void WorkerIdentity::logOff()
{
    m_identified = false;
    m_worker.PanelBezPrac = true;
    m_panelUser = 0;
}

quint32 WorkerIdentity::worker() const
{
    return m_worker.PracOsCis;
}

const QString &WorkerIdentity::profession() const
{
    return m_worker.PracKodProfs;
}

QString WorkerIdentity::label() const
{
    if (!m_identified)
        return tr("nepřihlášen");
    return u'[' + QString::number(m_worker.PracOsCis) + u"] "_s + m_name;
}

} // namespace maintenance::workpanel
