/*
 * Leads from a freshly created account to a linked worker in two questions: whether to enter the
 * worker, and whether to assign him. The entry itself is a callback, and its result is read from
 * the workers dataset, which must stand on the new worker when the callback returns. Only the last
 * step writes to Uis.
 */
#include "admin/users/NewUserWorker.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

NewUserWorker::NewUserWorker(core::db::Connection &connection, core::Prompt &prompt,
                             std::function<bool()> enterWorker, const core::data::Dataset &workers)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_enterWorker(std::move(enterWorker))
    , m_workers(workers)
{
}

bool NewUserWorker::offer(int koduis)
{
    QSqlQuery user =
        m_connection.exec(u"SELECT JMENOUIS, CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {koduis});
    // An unknown user number ends the offer before any question is shown.
    if (!user.next())
        return false;
    if (!m_prompt.confirm(tr("Nový uživatel v pořádku vytvořen.") + u"\n["_s
                          + QString::number(koduis) + u"] "_s + user.value(0).toString() + u" - "_s
                          + user.value(1).toString() + u'\n'
                          + tr("Chcete nyní založit tohoto uživatele i jako nového pracovníka?")))
        return false;
    // A cancelled entry leaves no worker to link.
    if (!m_enterWorker() || !m_workers.isActive() || m_workers.isEmpty())
        return false;
    // Read only after the entry, when the dataset stands on the new worker. Refusing the next
    // question leaves the account's OsCis as it was and does not undo the entry.
    const QVariant number = m_workers.field(u"OsobniCislo"_s).value();
    if (!m_prompt.confirm(tr("Chcete přiřadit tohoto pracovníka k uživateli?") + u"\n["_s
                          + number.toString() + u"] "_s + m_workers.field(u"Jmeno"_s).asString()
                          + u' ' + m_workers.field(u"Prijmeni"_s).asString()))
        return false;
    m_connection.exec(u"UPDATE Uis SET OsCis = ? WHERE KODUIS = ?"_s, {number, koduis});
    return true;
}

} // namespace admin::users
