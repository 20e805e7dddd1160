/*
 * Passes a request to end from one running copy to another through a flag on the user's row.
 * startupCheck, in the new copy, sets or clears it; TimerDoublePrihlTimer, in the copy already
 * running, reads and clears it. Neither ends the program: their results tell the caller to.
 */
#include "core/session/DoubleLogin.h"

#include "core/app/Prompt.h"
#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/LoggedUsers.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace core::session {

DoubleLogin::DoubleLogin(db::Connection &connection, Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

DoubleLogin::StartupResult DoubleLogin::startupCheck(const messaging::RegisteredClientList &clients,
                                                     const QString &alias, int userCode)
{
    if (LoggedUsers::desktopCopyOf(clients, alias, userCode)) {
        // Only Yes to both questions sets the flag; after No to the first, the second is not
        // asked.
        if (m_prompt.ask(tr("Jste již jednou do Velmarisu přihlášen!", "IDS_93") + u'\n'
                             + tr("Chcete ukončit Vaše předchozí přihlášení?", "IDS_24"),
                         Prompt::Buttons::YesNo, Prompt::Icon::Warning)
                == Prompt::Answer::Yes
            && m_prompt.ask(tr("Opravdu chcete vstoupit???", "IDS_80"), Prompt::Buttons::YesNo,
                            Prompt::Icon::Question)
                == Prompt::Answer::Yes) {
            setDoubleUis(userCode, true);
            m_prompt.message(tr("Dojde k ukončení aplikace.", "IDS_94") + u'\n'
                                 + tr("Pokuste se znovu přihlásit.", "IDS_25"),
                             Prompt::Icon::Warning);
        }
        return {true, 0};
    }
    // A flag still set would end this new copy at its own timer check.
    setDoubleUis(userCode, false);
    // This copy is not in the list yet: two clients on the alias give 3.
    return {false, LoggedUsers::countOnAlias(clients, alias) + 1};
}

bool DoubleLogin::TimerDoublePrihlTimer(const QString &loginName)
{
    QSqlQuery query =
        m_connection.exec(u"SELECT KODUIS, DoubleUIS FROM Uis WHERE JMENOUIS = ? COLLATE "_s
                              + db::collationName(db::Collation::CzechStringSort),
                          {loginName});
    // A login name without a row counts as no request.
    if (!query.next() || !query.value(1).toBool())
        return false;
    // Cleared before the message, so that a further tick while it is shown finds no request and
    // does not repeat it.
    setDoubleUis(query.value(0).toInt(), false);
    // The same request ends a copy that an administrator logs out.
    m_prompt.message(tr("Toto přihlášení do Velmarisu bylo ukončeno z jiného počítače.") + u'\n'
                         + tr("Dojde k ukončení aplikace.", "IDS_94"),
                     Prompt::Icon::Warning);
    return true;
}

void DoubleLogin::setDoubleUis(int userCode, bool value)
{
    m_connection.exec(u"UPDATE Uis SET DoubleUIS = ? WHERE KODUIS = ?"_s, {value, userCode});
}

} // namespace core::session
