#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace core::login {

// Where installations differ in the login form, each named by its
// installation code (`Param.AdrKod`) in the workstation's settings. An empty
// setting names no installation.
struct LoginFormInstallations
{
    // Card readers type as an English keyboard: these installations want it
    // while card login is active.
    QStringList englishKeyboardForCards;
    // The five-minute close timer does not run at all.
    QString closeTimerOff;
    // After log out and in again the close timer does not end the program.
    QString closeTimerKeepsRelogin;
    // A user's card number alone in the password box presses OK.
    QString okOnCard;

    static LoginFormInstallations read(const QSettings &registry);

    // When the form opens, and again after another database was chosen.
    bool wantsEnglishKeyboard(const QString &installation, bool cardActive) const;
    bool closeTimerRuns(const QString &installation) const;
    // `reloginInstallation` is the code log out and in again sets before its
    // login dialog; empty at the program's start.
    bool closeTimerEndsProgram(const QString &reloginInstallation) const;
    bool pressesOkOnCard(const QString &installation) const;
};

} // namespace core::login
