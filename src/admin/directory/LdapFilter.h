#pragma once

#include <QString>

namespace admin::directory {

// A value escaped for an LDAP search filter (RFC 4515): "*", "(", ")", "\"
// and NUL become "\2a", "\28", "\29", "\5c" and "\00", so the value matches
// only itself.
QString escapeFilterValue(const QString &value);

} // namespace admin::directory
