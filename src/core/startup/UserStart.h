#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <functional>

namespace core {
struct AppContext;
}

namespace core::startup {

// What every login does with the user's settings, at the start-up and at log
// out and in again alike: the settings row, the first-time machine rights,
// the date format, the colours and the password age.
class UserStart
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // The start-up gives every new user the empty machine rights; log out and
    // in again lets an administrator see every machine.
    enum class MachineRule { NoMachines, AdministratorSeesAll };

    // What the window takes from the user's settings.
    struct Look
    {
        int appColor = 0;                     // UisParam.AppColor, a 0x00BBGGRR value
        bool smsButtonOn = false;             // UisParam.ZasilatSMS
        bool labelsInWindowColour = false;    // the chosen colour would hide the status labels
        bool countdownInWindowColour = false; // pure red would hide the idle countdown
    };

    UserStart(AppContext &context, int kodUis, int typUis);

    bool administrator() const { return m_typUis == 1; }

    // The user's UisParam row, created with the table's defaults when missing.
    void ensureSettingsRow();
    // The first login of a user gets the machine rights filters once.
    void firstMachineRights(MachineRule rule);
    // The program's short date format; stored in the user's settings when the
    // workstation's own format is used. The program's display of dates and
    // money (core::data::programFormats) takes it with the settings' currency.
    QString dateFormat();
    Look look() const;

    // The password older than the allowed age, or the first password of a new
    // account, must be changed: changePassword
    // runs the change and answers whether the password now differs. False
    // when it was not changed: the program ends.
    bool passwordAge(const std::function<bool()> &changePassword);

private:
    QVariant userParam(const QString &field) const;

    AppContext &m_context;
    int m_kodUis;
    int m_typUis;
};

} // namespace core::startup
