#pragma once

#include <QDate>

namespace core::login {

// The login form's Christmas animation runs from the first Sunday of Advent
// (`adventStart`, of today's year) to 6 January.
bool isChristmasSeason(const QDate &today, const QDate &adventStart);

} // namespace core::login
