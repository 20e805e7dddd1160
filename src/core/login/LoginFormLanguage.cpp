#include "core/login/LoginFormLanguage.h"

#include "core/app/Texts.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace core::login {

int loginFormLanguage(const QSettings &registry, int current)
{
    bool number = false;
    const int stored = registry.value(u"Lang"_s).toInt(&number);
    return number && stored >= 1 && stored <= Texts::languageCount ? stored : current;
}

} // namespace core::login
