/*
 * Stands in for the main window in the lifecycle tests by implementing five window interfaces in
 * one class without showing anything. Actions append their name to one shared list, so a test can
 * compare the order of calls across all five interfaces. Title, countdown text and its visibility
 * go to fields of their own instead and leave that list alone. Queries answer from public fields,
 * which a test sets before it runs the service.
 */
#pragma once

#include "core/lifecycle/LifecycleWindows.h"
#include "core/messaging/RegisteredClientList.h"

#include <QStringList>

#include <functional>
#include <stdexcept>

namespace lifecycletest {

// The main window as the services see it: every call is recorded by name
// (with the user's login name where one is passed), answers are set up front.
class FakeWindow : public core::lifecycle::ShutDownWindow,
                   public core::lifecycle::ErrorWindow,
                   public core::lifecycle::IdleWindow,
                   public core::lifecycle::LockWindow,
                   public core::lifecycle::ReloginWindow
{
public:
    // Tests compare this list whole, so a name added to a method here changes the expected lists
    // of the tests that reach it.
    QStringList calls;
    bool unsavedReport = false;
    bool colourButton = true;
    bool lockPasses = true;
    // Makes both closeScreens overloads throw, after the call has been recorded.
    bool closeScreensFails = false;
    bool databaseIsOpen = false;
    QString typedValuesFile; // empty: no screen holds typed values
    // Empty until a test sets it, so registeredClients() gives no list by default.
    std::optional<core::messaging::RegisteredClientList> clients;
    QString title;
    QString countdown;
    bool countdownVisible = false;
    // Runs inside pauseBriefly, so a test can change the state in the middle of a service's wait,
    // for example by setting another client list, with no real time passing.
    std::function<void()> onPause;

    // Counts whole entries, not beginnings: a call with an argument must be given with it, as in
    // "registerClient 1".
    int count(const QString &call) const { return int(calls.count(call)); }

    void endProgram() override { calls << QStringLiteral("endProgram"); }

    bool failureReportUnsaved() override { return unsavedReport; }
    void showFailureReports() override { calls << QStringLiteral("showFailureReports"); }
    void restoreWindow() override { calls << QStringLiteral("restoreWindow"); }
    // Leaves the same entry as closeScreens(false) below, so the list does not tell these two
    // apart.
    void closeScreens() override
    {
        calls << QStringLiteral("closeScreens");
        if (closeScreensFails)
            throw std::runtime_error("screen refused to close");
    }
    void stopBlinking() override { calls << QStringLiteral("stopBlinking"); }

    void stopTimers() override { calls << QStringLiteral("stopTimers"); }
    void closeEditingScreens() override { calls << QStringLiteral("closeEditingScreens"); }
    void packTables() override { calls << QStringLiteral("packTables"); }
    bool databaseOpen() override { return databaseIsOpen; }
    // Derived from the path, so one field drives both this answer and the file name that
    // keepTypedValues returns.
    bool hasTypedValues() override { return !typedValuesFile.isEmpty(); }
    QString keepTypedValues() override
    {
        calls << QStringLiteral("keepTypedValues");
        return typedValuesFile;
    }

    void minimise() override { calls << QStringLiteral("minimise"); }
    void setApplicationTitle(const QString &text) override { title = text; }
    // Hiding also clears the text, so an empty countdown after hiding shows that no later step
    // wrote it again.
    void showCountdown(bool visible) override
    {
        countdownVisible = visible;
        if (!visible)
            countdown.clear();
    }
    // Not recorded in calls: the text can change with each tick, and the entries would swamp the
    // lists that tests compare.
    void setCountdownText(const QString &text) override { countdown = text; }
    bool colourButtonVisible() override { return colourButton; }
    void enablePasswordChange(bool enabled) override
    {
        calls << (enabled ? QStringLiteral("passwordChangeOn")
                          : QStringLiteral("passwordChangeOff"));
    }
    void repaintToolbar() override { calls << QStringLiteral("repaintToolbar"); }

    void removeRegistration() override { calls << QStringLiteral("removeRegistration"); }
    std::optional<core::messaging::RegisteredClientList> registeredClients() override
    {
        return clients;
    }
    void registerClient(int userCode) override
    {
        calls << QStringLiteral("registerClient %1").arg(userCode);
    }
    void leaveUser() override { calls << QStringLiteral("leaveUser"); }
    // A separate virtual from the one without arguments; the entry gets the word "cancel" when
    // entries are to be dropped, so tests can check which way was chosen.
    void closeScreens(bool cancelEntries) override
    {
        calls << (cancelEntries ? QStringLiteral("closeScreens cancel")
                                : QStringLiteral("closeScreens"));
        if (closeScreensFails)
            throw std::runtime_error("screen refused to close");
    }
    void rebuild() override { calls << QStringLiteral("rebuild"); }
    // The attempt is recorded whether or not the lock passes, so a refused lock still shows in
    // calls.
    bool programLock() override
    {
        calls << QStringLiteral("programLock");
        return lockPasses;
    }
    void waitForPlanRecalculation() override
    {
        calls << QStringLiteral("waitForPlanRecalculation");
    }
    void pauseBriefly() override
    {
        calls << QStringLiteral("pause");
        if (onPause)
            onPause();
    }
    // This and the calls below that take a user row add its JMENOUIS, for example "setLoggedUser
    // novak", so a test sees for which user the step was made as well as when.
    void setLoggedUser(const core::login::UserRow &user) override
    {
        calls << u"setLoggedUser " + user.JMENOUIS;
    }
    void setLoggedUserCount(int count) override
    {
        calls << QStringLiteral("loggedUsers %1").arg(count);
    }
    void applyRights(const core::login::UserRow &user) override
    {
        calls << u"applyRights " + user.JMENOUIS;
    }
    void applySettings(const core::login::UserRow &user) override
    {
        calls << u"applySettings " + user.JMENOUIS;
    }
    void applyFilters(const core::login::UserRow &user) override
    {
        calls << u"applyFilters " + user.JMENOUIS;
    }
    void startTimers(const core::login::UserRow &user) override
    {
        calls << u"startTimers " + user.JMENOUIS;
    }
    void showMainMenu() override { calls << QStringLiteral("showMainMenu"); }
    void finishLogin(const core::login::UserRow &user) override
    {
        calls << u"finishLogin " + user.JMENOUIS;
    }
};

} // namespace lifecycletest
