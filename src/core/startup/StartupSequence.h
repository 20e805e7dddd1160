#pragma once

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/startup/StartupOutcome.h"
#include "core/startup/UserStart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVariant>

#include <functional>
#include <optional>

namespace core::data {
class DataModules;
class ReadOnlyMode;
} // namespace core::data
namespace core::log {
class VypisLog;
}
namespace core::login {
struct LoginSession;
}
namespace core::messaging {
class RegisteredClientList;
}
namespace core::services {
class BusyIndicator;
}
namespace core::modules {
class TDM;
}

namespace core::startup {

// What happens when the main window is first shown, from the logged user to a
// ready program: the schema brought up to the program's version, the global
// program lock, the wait for a running total plan recalculation, the logged
// user's row, settings, rights and registration, the user's screens and
// reminders, the timers, the one-off upgrades, the login record and the
// password's age. Numbered steps, each callable alone; the step counter is
// what the error message names. No widgets: the window calls run() once and
// applies the outcome.
class StartupSequence
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    static constexpr int lastStep = 46;
    // The wait for the first copy of a double login to end.
    static constexpr int secondCopyPollMs = 1000;
    static constexpr int secondCopyPolls = 60;
    // The plan-recalculation wait asks whether to go on waiting at this pass.

    // What the sequence reaches outside the database; every hook is optional
    // (a missing one is a part not wired yet and is skipped).
    struct Hooks
    {
        // Each step: the splash fades and pending events run.
        std::function<void()> tick;
        // Step 5: the schema check (CheckTables); true when every table is right.
        std::function<bool()> checkTables;
        // Step 6: the global program lock's login; false ends the program.
        std::function<bool()> programLock;
        // Step 8: the database server's date and time.
        std::function<QDateTime()> serverNow;
        // Step 11: the user's toolbar, menu font, menu and role rights.
        std::function<void(int kodUis, int typUis)> applyUser;
        // Steps 7 and 12: the registered messaging clients; none when unreadable.
        std::function<std::optional<messaging::RegisteredClientList>()> clients;
        // Step 14.
        std::function<void(int kodUis)> registerClient;
        // Step 12: waits so long, keeping the window responsive.
        std::function<void(int ms)> pause;
        // Step 34: the session timers.
        std::function<void()> startTimers;
        // Step 46: the change-password dialog.
        std::function<void()> changePassword;
        // Step 36: the one-off conversion under way (its Param flag), its
        // number and how many run; called once more with number == total at the end.
        std::function<void(const QString &conversion, int number, int total)> conversionProgress;
    };

    struct Environment
    {
        AppContext &context;
        login::LoginSession &session;
        data::DataModules &modules; // TDM and TDMLookUp exist
        ScreenRegistry &screens;
        log::VypisLog &log;
        QString alias; // NxDbMain's alias
        data::ReadOnlyMode *readOnly = nullptr;
        services::BusyIndicator *busy = nullptr;
        // Installation codes whose user-files folder is Param.DocPath.
        QStringList docPathInstallations;
        // Installation codes whose read-only users get the plan read-only on
        // the plan screens (TDM::PlanReadOnlyForScreens).
        QStringList readOnlyPlanInstallations;
    };

    enum class Flow { Next, Stop, Terminate };

    StartupSequence(Environment environment, Hooks hooks);

    // The whole sequence, steps 0 to 46 and the finish.
    StartupOutcome run();

    // One step, as run() calls it (the counter is the caller's business).
    Flow step(int number);

    const StartupOutcome &outcome() const { return m_outcome; }

private:
    Flow step0();
    Flow step1ParamStructure();
    Flow step2OpenParam();
    Flow step4NewerDatabase();
    Flow step5Upgrade();
    Flow step6InstallationAndLock();
    Flow step7PlanRecalculation();
    Flow step8ServerAndUser();
    Flow step9UserSettings();
    Flow step10Colours();
    Flow step11Caption();
    Flow step12DoubleLogin();
    Flow step14Register();
    Flow step15ReadOnly();
    Flow step19HelpDesk();
    Flow step22PlanReminders(const QString &settingsField, const QString &form,
                             const QString &filter);
    Flow step27MachineFilters();
    Flow step31FailureReports();
    Flow step32Backup();
    Flow step33WorkerFilter();
    Flow step34Timers();
    Flow step35PersonalPlan();
    Flow step36OneOffUpgrades();
    Flow step38Templates();
    Flow step41Mail();
    Flow step43LoginRecord();
    Flow step46();
    Flow passwordAge();
    void settingDefaults();
    void stockMonth();
    void totalPlanReminder();

    // Opens a screen, reminder or job of another area; one of an area not
    // built yet has no entry in the registry and is skipped.
    bool showScreen(const QString &name, const QString &argument = {});
    // Makes a register the program keeps, without showing it.
    bool createScreen(const QString &name);
    Flow handleError(const QString &text);
    void waitForSecondCopy();

    modules::TDM &tdm() const;
    QVariant param(const QString &field) const;
    void setParam(const QString &field, const QVariant &value);
    QVariant user(const QString &field) const;
    QVariant userParam(const QString &field) const;
    bool isAdministrator() const;
    UserStart userStart() const;
    int language() const;

    Environment m_env;
    Hooks m_hooks;
    StartupOutcome m_outcome;
};

} // namespace core::startup
