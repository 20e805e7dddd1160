/*
 * Answers what a role may do with a sheet from the values given at construction; recordLocked
 * alone asks the database. sheetWritable does not look at the lock, so a caller must check that
 * separately.
 */
#include "failures/ewo/EwoEditRights.h"

#include "core/db/Connection.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace failures::ewo {

EwoEditRights::EwoEditRights(Role role)
    : m_role(role)
{
}

bool EwoEditRights::mayEdit() const
{
    return m_role.editEwo || (!m_role.strict && m_role.typUis == 1);
}

bool EwoEditRights::mayTickChecks() const
{
    return mayEdit() && m_role.ewoCheckbox;
}

bool EwoEditRights::mayRunDateCheck() const
{
    return m_role.typUis == 1;
}

bool EwoEditRights::sheetWritable(bool analysisDated) const
{
    if (!mayEdit())
        return false;
    // With editEwo set, role 3 may write an undated sheet but not a dated one, while role 2 may
    // write both.
    return m_role.typUis <= 2 || !analysisDated;
}

bool EwoEditRights::recordLocked(const core::db::Connection &db, const QString &machine,
                                 const QString &kind, const QVariant &number)
{
    return db
        .scalar(u"SELECT Zamek FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND "
                "ProfPC = ?"_s,
                {machine, kind, number})
        .toBool();
}

QString EwoEditRights::lockedText()
{
    return tr("Věta je zamčená. Nelze provést!");
}

} // namespace failures::ewo
