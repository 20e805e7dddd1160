#include "core/login/ChristmasSeason.h"

namespace core::login {

bool isChristmasSeason(const QDate &today, const QDate &adventStart)
{
    return (today.month() == 1 && today.day() <= 6)
        || (adventStart.isValid() && today >= adventStart);
}

} // namespace core::login
