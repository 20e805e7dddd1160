#include "core/login/LoginFormInstallations.h"

#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace core::login {

namespace {

bool names(const QString &setting, const QString &installation)
{
    return !setting.isEmpty() && setting.compare(installation, Qt::CaseInsensitive) == 0;
}

QString code(const QSettings &registry, const QString &key)
{
    return registry.value(u"LoginForm/"_s + key).toString().trimmed();
}

} // namespace

LoginFormInstallations LoginFormInstallations::read(const QSettings &registry)
{
    LoginFormInstallations installations;
    for (const QString &installation :
         registry.value(u"LoginForm/EnglishKeyboardForCards"_s).toStringList()) {
        if (!installation.trimmed().isEmpty())
            installations.englishKeyboardForCards.append(installation.trimmed());
    }
    installations.closeTimerOff = code(registry, u"CloseTimerOffInstallation"_s);
    installations.closeTimerKeepsRelogin = code(registry, u"CloseTimerKeepsReloginInstallation"_s);
    installations.okOnCard = code(registry, u"OkOnCardInstallation"_s);
    return installations;
}

bool LoginFormInstallations::wantsEnglishKeyboard(const QString &installation,
                                                  bool cardActive) const
{
    if (!cardActive)
        return false;
    return std::any_of(
        englishKeyboardForCards.cbegin(), englishKeyboardForCards.cend(),
        [&installation](const QString &setting) { return names(setting, installation); });
}

bool LoginFormInstallations::closeTimerRuns(const QString &installation) const
{
    return !names(closeTimerOff, installation);
}

bool LoginFormInstallations::closeTimerEndsProgram(const QString &reloginInstallation) const
{
    return !names(closeTimerKeepsRelogin, reloginInstallation);
}

bool LoginFormInstallations::pressesOkOnCard(const QString &installation) const
{
    return names(okOnCard, installation);
}

} // namespace core::login
