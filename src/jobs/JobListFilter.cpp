/*
 * Joins two filter texts with AND; when one is blank, the other is returned alone and without
 * brackets.
 */
#include "jobs/JobListFilter.h"

using namespace Qt::StringLiterals;

namespace jobs {

QString jobListFilter(const QString &base, const QString &user)
{
    if (user.trimmed().isEmpty())
        return base;
    if (base.trimmed().isEmpty())
        return user;
    return u"("_s + base + u") AND ("_s + user + u")"_s;
}

} // namespace jobs
