#pragma once

#include <QString>

namespace shell::jobs {

// The user's folder for mailed copies: "<base><login>/Attach", under the
// language's number first when it is not Czech. Empty for a login that is
// no plain folder name.
QString attachFolder(const QString &base, int language, const QString &login);

} // namespace shell::jobs
