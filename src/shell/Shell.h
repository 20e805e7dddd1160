#pragma once

#include "shell/FormEditorOpener.h"
#include "shell/InputMethodLayouts.h"
#include "shell/KeyboardSwitch.h"
#include "shell/LanguageSwitch.h"
#include "shell/MainMenu.h"
#include "shell/PersonalStart.h"
#include "shell/PlanRecalculation.h"
#include "shell/ProgressPanel.h"
#include "shell/RecordFilters.h"
#include "shell/SapLogon.h"
#include "shell/ServiceGates.h"
#include "shell/SharedTexts.h"
#include "shell/ShellState.h"
#include "shell/StoredFilterNames.h"
#include "shell/ToolbarLayout.h"
#include "shell/TrayNotices.h"

#include "core/app/ScreenRegistry.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace core {
struct AppContext;
}

namespace shell {

// The main window without its widgets: program-wide values, shared texts,
// menu and toolbar with the user's rights, the language switch, the progress
// panel, the record filters, the service gates and the other services the
// screens call through the main window. The window binds widgets to it; other
// areas register their screens on it.
class Shell : public QObject
{
    Q_OBJECT

public:
    explicit Shell(core::AppContext &context, QObject *parent = nullptr);

    core::AppContext &context() const { return m_context; }

    ShellState state;
    StoredFilterNames storedFilterNames;
    SharedTexts texts;
    core::ScreenRegistry screens;
    ProgressPanel progress;
    MainMenu menu = MainMenu::standard();
    ToolbarLayout toolbar;
    LanguageSwitch language;
    ServiceGates gates;
    RecordFilters filters;
    PlanRecalculation planRecalculation;
    // ZaslatMailSMTPobecny(recipients, subject, body): the program's own
    // mails, as the mail settings send them; unset, nothing is sent.
    std::function<bool(const QString &, const QString &, const QString &)> generalMail;
    // Holds the main window's timers off for a long run while the answer
    // lives; unset until the background jobs exist.
    std::function<std::shared_ptr<void>()> pauseTimers;
    // Gives a background job (its timer's name) a new interval in minutes at
    // once, without switching it on or off; unset until the jobs exist.
    std::function<void(const QString &job, int minutes)> jobInterval;
    // The report timer's picture of the report list for a display
    // workstation; set by the failure-report register.
    std::function<void()> reportListPicture;
    TrayNotices tray;
    FormEditorOpener formEditor;
    PersonalStart personalStart;

private:
    // Declared before the services that use them.
    InputMethodLayouts m_keyboardLayouts;
    UnavailableSapConnector m_sapConnector;

public:
    KeyboardSwitch keyboard;
    SapLogon sap;

    // After a login: the user's menu and role rights, toolbar layout and menu
    // font, record-filter rights, service-gate user and personal start keys.
    // A damaged toolbar layout is replaced by the default one.
    void login(int kodUis, int typUis);
    int userCode() const { return m_kodUis; }
    // Rules of the areas that set their menu items after the rights did
    // (the stock entries by the role's stock rights), run at every login.
    std::vector<std::function<void(MainMenu &menu, int kodUis, int typUis)>> menuRules;
    // Rules run each time a submenu opens (captions completed with what the
    // database holds now); the submenu's name is given.
    std::vector<std::function<void(MainMenu &menu, const QString &submenu)>> openingRules;
    // Stores the toolbar layout and menu font of the logged user (at close).
    void UlozToolBar() const;

    // Whether a menu item can be used: its area and itself allowed by the
    // rights and a screen registered under it. Language items always can.
    bool itemEnabled(const QString &name) const;
    bool buttonEnabled(const ToolbarLayout::Button &button) const;
    // Runs a menu item or toolbar command; a toolbar button may hand its
    // screen an argument (the SQL editor runs its stored text at once).
    void run(const QString &name, const QString &argument = {});

    void setLoggedUserCount(int count);
    QString loggedUsersText() const;

    // The tray icon shows when the user wants it; its hint names the user.
    bool trayVisible() const { return m_trayVisible; }
    QString trayHint() const;

Q_SIGNALS:
    void menuChanged();
    void languageChanged();
    void loggedUsersChanged();

private:
    core::AppContext &m_context;
    int m_kodUis = 0;
    int m_loggedUsers = 0;
    bool m_trayVisible = false;
    QString m_userName;
    QString m_loginName;
};

} // namespace shell
