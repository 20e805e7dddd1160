#pragma once

#include "core/app/AppContext.h"
#include "core/startup/StatusLine.h"
#include "core/startup/UserStart.h"
#include "shell/Shell.h"
#include "shell/forms/WindowHost.h"

#include <QMainWindow>

#include <QHash>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QProgressBar;
class QSystemTrayIcon;
class QTimer;
class QToolBar;

namespace core::log {
class VypisLog;
}

namespace ui::forms {
class SheetSaveDialog;
}

namespace shell {

// The desktop program's main window: binds the menu bar, the toolbar, the
// progress strip, the logged-user count and the tray icon to the shell.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(core::AppContext &context, QWidget *parent = nullptr);
    ~TfrmMain() override;

    Shell &shell() { return m_shell; }
    // Shows the screens of the registry (see WindowHost).
    WindowHost &windowHost() { return m_host; }

    // After a login: rights, toolbar and tray of the user.
    void login(int kodUis, int typUis);

    void ProgressPanelShow() { m_shell.progress.ProgressPanelShow(); }
    void ProgressPanelHide() { m_shell.progress.ProgressPanelHide(); }
    void NastavVelikostMenu(int size);
    // The window's height from its strips.
    void NastavVyskuOkna();
    // The user's colours on the window, its strips and labels, and the SMS button.
    void setLook(const core::startup::UserStart::Look &look);
    // The new-failure-report timer every `reportInterval` ms (0: off) and, on the
    // workstation that sends the mail queue, the mail timer; each tick runs the
    // command of the timer's name when a subsystem has registered it.
    void startTimers(int reportInterval, bool mail);
    void stopTimers();
    QTimer *TimerHlas() const { return m_timerHlas; }
    QTimer *TimerMail() const { return m_timerMail; }
    // The help-desk version hides the document, personal-menu and password buttons.
    void setHelpDeskVersion(bool helpDesk);

    QToolBar *SMToolbar1() const { return m_toolbar; }
    QWidget *progressPanelWidget() const { return m_progressPanel; }
    QLabel *lPrihlUIS() const { return m_loggedUsers; }
    QLabel *JvxLabelDb() const { return m_databaseLabel; }
    QLabel *JvxLabelVerze() const { return m_versionLabel; }
    QLabel *edLastLogin() const { return m_lastLogin; }
    // What the status bar names; its labels follow the language.
    const core::startup::StatusLine &status() const { return m_status; }
    void setStatus(const core::startup::StatusLine &status);
    // The idle countdown of the status bar.
    QLabel *lAutoMinimTime() const { return m_autoMinimTime; }
    // An item of the menu by name; none when the menu has no such item.
    QAction *menuAction(const QString &name) const { return m_menuActions.value(name); }

    // The shared listing; "Upgrade.log" shows there where the desktop has no
    // program for the file.
    void setListing(core::log::VypisLog *listing) { m_listing = listing; }

    // Asked before the window closes; false keeps it open. Unset, it closes.
    void setCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }

    // Runs once, when the window is first shown (the start-up sequence).
    void setFirstShow(std::function<void()> handler) { m_firstShow = std::move(handler); }
    // The start-up keeps the menu empty and the toolbar hidden until the
    // program is ready.
    void setStartupMenu(bool ready);

Q_SIGNALS:
    // The timers went on (end of the start-up, after a re-login) or off.
    void timersStarted();
    void timersStopped();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildMenu();
    void buildToolbar();
    void updateTexts();
    void updateStates();
    void updateProgress();
    void toolbarMenu(const QPoint &position);
    void updateMenuTexts(QMenu *menu);
    void updateLanguageChecks();
    void restoreGeometryOfWorkstation();

    core::AppContext &m_context;
    Shell m_shell;
    WindowHost m_host;
    // The form editor, made on its first opening.
    std::unique_ptr<FormEditorHost> m_formEditorHost;
    // The save dialog of the xlsx exports ("FileSaveDialog1").
    std::unique_ptr<ui::forms::SheetSaveDialog> m_sheetSave;
    QHash<QString, QAction *> m_menuActions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QAction *> m_buttons;
    QToolBar *m_toolbar = nullptr;
    QWidget *m_progressPanel = nullptr;
    QProgressBar *m_P1 = nullptr;
    QLabel *m_lLevel = nullptr;
    QLabel *m_lLevel2 = nullptr;
    QLabel *m_loggedUsers = nullptr;
    QLabel *m_databaseLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_lastLogin = nullptr;
    QLabel *m_autoMinimTime = nullptr;
    QActionGroup *m_languages = nullptr;
    core::startup::StatusLine m_status;
    core::log::VypisLog *m_listing = nullptr;
    core::startup::UserStart::Look m_look;
    bool m_helpDesk = false;
    QTimer *m_timerHlas;
    QTimer *m_timerMail;
    std::function<bool()> m_closeQuery;
    std::function<void()> m_firstShow;
    QSystemTrayIcon *m_tray = nullptr;
};

} // namespace shell
