#pragma once

#include <QString>

namespace jobs {

// The job list's filter: the base filter the opener set (the series) and the
// user's own filter on top of it. The user's text is bracketed, so an OR in it
// cannot reach past the base filter.
QString jobListFilter(const QString &base, const QString &user);

} // namespace jobs
