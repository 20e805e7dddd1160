#pragma once

#include "core/app/AppContext.h"
#include "shell/Shell.h"
#include "shell/forms/WindowHost.h"

#include <QMainWindow>

#include <QHash>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QSystemTrayIcon;
class QToolBar;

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

    QToolBar *SMToolbar1() const { return m_toolbar; }
    QWidget *progressPanelWidget() const { return m_progressPanel; }
    QLabel *lPrihlUIS() const { return m_loggedUsers; }
    QLabel *JvxLabelDb() const { return m_databaseLabel; }
    QLabel *JvxLabelVerze() const { return m_versionLabel; }
    QLabel *edLastLogin() const { return m_lastLogin; }
    // The idle countdown of the status bar.
    QLabel *lAutoMinimTime() const { return m_autoMinimTime; }
    // An item of the menu by name; none when the menu has no such item.
    QAction *menuAction(const QString &name) const { return m_menuActions.value(name); }

    // Asked before the window closes; false keeps it open. Unset, it closes.
    void setCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }

    // Runs once, when the window is first shown (the start-up sequence).
    void setFirstShow(std::function<void()> handler) { m_firstShow = std::move(handler); }
    // The start-up keeps the menu empty and the toolbar hidden until the
    // program is ready.
    void setStartupMenu(bool ready);
    // An item of the menu whose command is registered in the shell, added
    // below a top-level area at run time.
    void addMenuItem(const QString &parent, const QString &name, const char *caption);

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

    core::AppContext &m_context;
    Shell m_shell;
    WindowHost m_host;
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
    std::function<bool()> m_closeQuery;
    std::function<void()> m_firstShow;
    QHash<QString, const char *> m_addedItems;
    QSystemTrayIcon *m_tray = nullptr;
};

} // namespace shell
