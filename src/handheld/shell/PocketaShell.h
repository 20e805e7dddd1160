#pragma once

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/shell/DeviceTokenStore.h"
#include "handheld/shell/HandheldUser.h"
#include "handheld/shell/MenuLayout.h"
#include "handheld/shell/NavigationState.h"
#include "handheld/shell/PocketaSettings.h"
#include "handheld/shell/RemoteConnector.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <optional>

class QColor;

namespace core {
class Prompt;
}

namespace handheld::shell {

struct BackStep;

// The logic of the handheld's one form: start-up from the settings file, the
// login, the menu, the connection test, the back key and the end of the app.
// The form shows what this holds and forwards the user's actions.
class PocketaShell
{
    Q_DECLARE_TR_FUNCTIONS(PocketaShell)

public:
    static inline const QString version = QStringLiteral("24.01");
    static inline const QDate versionDate{2024, 2, 1};

    PocketaShell(QString settingsFile, core::Prompt &prompt);

    // FormCreate: reads the settings; without a service address the settings
    // screen opens with IDS_87.
    void start();

    PocketaSettings &settings() { return m_settings; }
    const QString &settingsFile() const { return m_settingsFile; }
    remote::RemoteDatabase &database() { return m_database; }
    const std::optional<HandheldUser> &user() const { return m_user; }
    NavigationState &navigation() { return m_navigation; }
    const MenuLayout &menuLayout() const { return m_menuLayout; }
    // An operator's menu is his machine list (GridKarsit) instead of the tiles.
    const remote::RemoteRows &operatorMachines() const { return m_operatorMachines; }
    QString operatorTitle() const;
    bool isConnected() const { return m_database.isConnected(); }
    // The database of the last login, or of the address after a change of it.
    const QString &currentDatabase() const { return m_loggedDatabase; }
    QTimer &pollTimer() { return m_poll; }

    // The login button; the error label's text on refusal, empty otherwise.
    QString login(const QString &name, const QString &password);
    bool tileEnabled(MenuLayout::Tile tile) const;
    // The MATERIÁL tile is the tool connection in this installation.
    bool toolTile() const;

    // Shows a screen alone (every tab hidden first).
    void show(Screen screen);
    // The NASTAVENÍ tile and the overflow menu's settings item; before login
    // the login screen stays under the settings, where the back key returns.
    void openSettings();

    // "Barva hlavního menu": the colour panel over the settings; a chosen
    // colour is the tiles' colour at once.
    void openColorPanel();
    void setMenuColor(const QColor &color);
    // "Rozvržení hlavního menu": the menu with its layout panel, the tile edit
    // mode on until the panel closes; only a logged-in user has a menu.
    bool openMenuLayout();
    void closeMenuLayout() { m_navigation.menuLayoutPanel = false; }
    bool tileEditMode() const { return m_navigation.menuLayoutPanel; }
    // The edit mode's long tap: the tile's visibility toggles and the layout
    // to be saved follows (UlozPoradiMenu); false when nothing changed.
    bool toggleTile(MenuLayout::Tile tile);
    void setMenuFontSize(int size) { m_settings.menuFontSize = size; }

    // btnTestSpojeniClick: the caption and its colour (ARGB) as the test goes.
    using Caption = std::function<void(const QString &text, quint32 argb)>;
    bool testConnection(const Caption &caption);
    // ZmenaDatabaze: after a successful test, a different database logs out.
    bool changeDatabase();

    // FormKeyUp: the step for the key, already applied to the navigation state.
    BackStep back();

    // WriteToIni.
    bool writeSettings() const;
    // End (tile, overflow item, closing the window): settings written, then
    // IDS_46; true when the user confirmed.
    bool confirmEnd();

    // The version memo's two lines.
    static QString versionText();

private:
    void logout();

    QString m_settingsFile;
    core::Prompt &m_prompt;
    PocketaSettings m_settings;
    remote::RemoteDatabase m_database;
    RemoteConnector m_connector;
    DeviceTokenStore m_tokens;
    std::optional<HandheldUser> m_user;
    QString m_loggedDatabase; // the database of the last login
    NavigationState m_navigation;
    MenuLayout m_menuLayout;
    remote::RemoteRows m_operatorMachines;
    QTimer m_poll; // TimerNewHlas; its handler comes with the failure reports
};

} // namespace handheld::shell
