#include "core/db/Collation.h"

namespace core::db {

QString collationName(Collation collation)
{
    switch (collation) {
    case Collation::CzechAccentInsensitive: return QStringLiteral("cz_ci_ai");
    case Collation::CzechStringSort: return QStringLiteral("cz_ci");
    case Collation::CzechCaseSensitive: return QStringLiteral("cz_cs");
    case Collation::Binary: return QStringLiteral("cz_bin");
    case Collation::NoLocale: return QStringLiteral("nl_ci");
    }
    return {};
}

} // namespace core::db
