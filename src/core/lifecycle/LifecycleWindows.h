#pragma once

#include "core/login/UserRow.h"

#include <QString>

#include <optional>

namespace core::messaging {
class RegisteredClientList;
}

namespace core::lifecycle {

// What the services of this folder need from the main window. The window
// implements them; tests use fakes. A method that fails throws.

// Ending the program: closes the main window without asking and quits.
class ProgramEnd
{
public:
    virtual ~ProgramEnd() = default;
    virtual void endProgram() = 0;
};

// The close of the main window.
class ShutDownWindow : public virtual ProgramEnd
{
public:
    // A failure report is being edited or inserted and not yet saved.
    virtual bool failureReportUnsaved() = 0;
    virtual void showFailureReports() = 0;
    // Brings the minimised window back.
    virtual void restoreWindow() = 0;
    // Closes the open non-modal screens and forgets them.
    virtual void closeScreens() = 0;
    virtual void stopBlinking() = 0;
};

// What the application's error handler touches.
class ErrorWindow : public virtual ProgramEnd
{
public:
    // Every timer of the window and the inactivity watcher.
    virtual void stopTimers() = 0;
    // The material catalogue, purchase request, enquiry and job screens.
    virtual void closeEditingScreens() = 0;
    // Packs every table (a table the database must rebuild).
    virtual void packTables() = 0;
    // The database connection is open (again, after a lost server came back).
    virtual bool databaseOpen() = 0;
    // What the user typed into the open screens, written to a file so that
    // nothing typed is lost with the connection: the file's path, or empty
    // when no screen holds typed values.
    virtual bool hasTypedValues() = 0;
    virtual QString keepTypedValues() = 0;
};

// Minimise, restore and the idle countdown.
class IdleWindow : public virtual ProgramEnd
{
public:
    virtual void minimise() = 0;
    virtual void setApplicationTitle(const QString &title) = 0;
    // The countdown label `lAutoMinimTime`; hiding it clears its text.
    virtual void showCountdown(bool visible) = 0;
    virtual void setCountdownText(const QString &text) = 0;
    // The countdown is written only while the colour button shows.
    virtual bool colourButtonVisible() = 0;
    // The menu item "Změna hesla" of the restored window.
    virtual void enablePasswordChange(bool enabled) = 0;
    virtual void repaintToolbar() = 0;
};

// The password lock of a running copy: the window goes down while locked.
class LockWindow : public virtual ProgramEnd
{
public:
    virtual void minimise() = 0;
};

// Log out and in again: the window's part of every phase, in the order called.
class ReloginWindow : public virtual ProgramEnd
{
public:
    // The registration of this copy with the messaging server.
    virtual void removeRegistration() = 0;
    virtual std::optional<messaging::RegisteredClientList> registeredClients() = 0;
    virtual void registerClient(int userCode) = 0;

    // Stores the user's toolbar, gives the window the empty menu and hides the toolbar.
    virtual void leaveUser() = 0;
    // Closes the user's screens; with `cancelEntries` an unfinished maintenance
    // entry and failure report are cancelled first.
    virtual void closeScreens(bool cancelEntries) = 0;
    // Every timer and the inactivity watcher with its label.
    virtual void stopTimers() = 0;
    virtual void setApplicationTitle(const QString &title) = 0;
    // A new login data module and registers; the connection opened again with
    // every table writable.
    virtual void rebuild() = 0;
    // The global program lock; false when its login failed.
    virtual bool programLock() = 0;
    // Waits while a total plan recalculation runs.
    virtual void waitForPlanRecalculation() = 0;
    // Pauses between two reads of the double-login flag.
    virtual void pauseBriefly() = 0;
    // The user's row becomes the logged user's (`DM.fftUISall`).
    virtual void setLoggedUser(const login::UserRow &user) = 0;
    virtual void setLoggedUserCount(int count) = 0;
    // Read-only mode, menu and role rights of the user.
    virtual void applyRights(const login::UserRow &user) = 0;
    // User settings, toolbar, user menu, menu size, first machine rights,
    // date format, colours.
    virtual void applySettings(const login::UserRow &user) = 0;
    // Plan, machine and worker filters, reminders, failure-report register.
    virtual void applyFilters(const login::UserRow &user) = 0;
    // The window's timers and the inactivity watcher for the user, personal
    // plan, mail sender, webcam picture store.
    virtual void startTimers(const login::UserRow &user) = 0;
    // The real menu and the toolbar strip.
    virtual void showMainMenu() = 0;
    // Personal start menu, info board, password age, material below limit, tray icon.
    virtual void finishLogin(const login::UserRow &user) = 0;
};

} // namespace core::lifecycle
