/*
 * Queries Operatori under the logged user's code, once for the list of names and once for the
 * stored password of the chosen one. Nothing is kept between calls, so each sees the table as it
 * is then.
 */
#include "failures/entry/ReportOperators.h"

#include "admin/users/OperatorPasswords.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"

using namespace Qt::StringLiterals;

namespace failures::entry {

ReportOperators::ReportOperators(core::AppContext &context)
    : m_context(context)
{
}

QStringList ReportOperators::names() const
{
    const auto rows = m_context.connection.select(
        u"SELECT CELEJMENO FROM Operatori WHERE KODUIS = ? ORDER BY CELEJMENO"_s,
        {m_context.modules->get<core::modules::TDM>().loggedUserCode()});
    QStringList names;
    while (rows->next())
        names << rows->value(0).toString();
    return names;
}

bool ReportOperators::confirm(const QString &fullName) const
{
    // Looked up by account and name together, so the same full name under another account does not
    // supply its password here.
    const QString stored =
        m_context.connection
            .scalar(u"SELECT HESLO FROM Operatori WHERE KODUIS = ? AND CELEJMENO = ?"_s,
                    {m_context.modules->get<core::modules::TDM>().loggedUserCode(), fullName})
            .toString();
    if (stored.isEmpty())
        return true;
    // Cancelling goes through the same comparison as an empty entry, so a mismatch ends in the
    // same warning.
    const QString typed =
        m_context.prompt.secret(tr("Zadejte heslo", "IDS_384"), tr("HESLO : ")).value_or(QString());
    if (admin::users::OperatorPasswords::matches(typed, stored))
        return true;
    m_context.prompt.warning(tr("Nesprávné heslo! Nelze zadat.", "IDS_385"));
    return false;
}

} // namespace failures::entry
