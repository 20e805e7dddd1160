#pragma once

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/shell/DeviceTokenStore.h"
#include "handheld/shell/HandheldUser.h"
#include "handheld/shell/MenuLayout.h"
#include "handheld/shell/NavigationState.h"
#include "handheld/shell/OperatorRequest.h"
#include "handheld/shell/PocketaSettings.h"
#include "handheld/shell/RemoteConnector.h"
#include "handheld/shell/TabChange.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <optional>

class QColor;

namespace core {
class Prompt;
class Texts;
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
    // The machine list's statement as designed (vPuvodniSQLStroju); the
    // server keeps it to the user's machines.
    static inline const QString designMachineStatement = QStringLiteral("tblStroje");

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
    // GridKarsitCellClick: the tapped row is the current machine and the
    // request's type and text are read from the group "Operator" (kept when
    // it has no row); false when the read failed (said).
    bool requestOperatorVisit(int row);
    const OperatorRequest &operatorRequest() const { return m_operatorRequest; }
    int operatorMachineRow() const { return m_operatorMachine; }
    QString operatorMachine() const;
    // The statement the machine list reads; a screen that narrows the list
    // sets another, the logout puts the designed one back.
    const QString &machineStatement() const { return m_machineStatement; }
    void setMachineStatement(const QString &statement) { m_machineStatement = statement; }
    bool isConnected() const { return m_database.isConnected(); }
    // The database of the last login, or of the address after a change of it.
    const QString &currentDatabase() const { return m_loggedDatabase; }
    QTimer &pollTimer() { return m_poll; }

    // The login button; the error label's text on refusal, empty otherwise.
    QString login(const QString &name, const QString &password);
    // The next login's name and password come from a scanned login code.
    void markCodeLogin() { m_codeLogin = true; }
    bool tileEnabled(MenuLayout::Tile tile) const;
    // The MATERIÁL tile is the tool connection in this installation.
    bool toolTile() const;

    // Shows a screen alone (every tab hidden first).
    void show(Screen screen);
    // TabControlChange, run by the form each time it shows the navigation:
    // nothing when the active screen is the one of the last run. On the
    // menu an open remote transaction is committed.
    std::optional<TabChange> tabChanged();
    // Commits an open remote transaction left by a screen, not one of a call
    // still waiting for its answer; a failed commit is rolled back and said.
    // False when nothing was committed.
    bool commitOpenTransaction();
    // The app goes to the background: an open transaction committed, the
    // settings written.
    void enterBackground();
    // The NASTAVENÍ tile and the overflow menu's settings item; before login
    // the login screen stays under the settings, where the back key returns.
    void openSettings();

    // "Barva hlavního menu": the colour panel over the settings. Picked
    // colours are only shown until "OK" makes one the tiles' colour;
    // "Default" makes the designed one theirs at once.
    void openColorPanel();
    void setMenuColor(const QColor &color);
    void setDefaultMenuColor() { m_settings.colorMenu = PocketaSettings::defaultColorMenu; }
    // "Rozvržení hlavního menu": the menu with its layout panel, the tile edit
    // mode on until the panel closes; only a logged-in user has a menu.
    bool openMenuLayout();
    // The close cross, the back key, a change of screen: the mode ends; the
    // tiles stay as changed, the stored layout (vPoradiMenu) does not follow.
    void closeMenuLayout() { m_navigation.menuLayoutPanel = false; }
    // "OK": the layout as it stands is the one stored (UlozPoradiMenu).
    void saveMenuLayout();
    // "Default": the designed layout and caption size, the mode ended.
    void defaultMenuLayout();
    bool tileEditMode() const { return m_navigation.menuLayoutPanel; }
    // The edit mode's long tap: the tile's visibility toggles; false when
    // nothing changed.
    bool toggleTile(MenuLayout::Tile tile);
    // ZamenDlazdice: in the edit mode two different tiles exchange their
    // cells; false when nothing changed.
    bool swapTiles(MenuLayout::Tile first, MenuLayout::Tile second);
    void setMenuFontSize(int size) { m_settings.menuFontSize = size; }

    // cbLangChange: the language of the index (LANG) for the program's
    // texts, Czech for one without a translation; false then.
    void setTexts(core::Texts *texts) { m_texts = texts; }
    bool switchLanguage(int index);
    // btnTestSpojeniClick: the caption and its colour (ARGB) as the test goes.
    using Caption = std::function<void(const QString &text, quint32 argb)>;
    // A server certificate the device does not trust yet is offered by its
    // fingerprint; confirmed, it is kept beside the settings as CA_FILE.
    bool testConnection(const Caption &caption);
    // ZmenaDatabaze: after a successful test, a different database logs out.
    bool changeDatabase();

    // FormKeyUp: the step for the key, already applied to the navigation state.
    BackStep back();

    // WriteToIni.
    bool writeSettings() const;
    // lUISClick after Yes: settings written, the login screen alone, the
    // connection ended, the user's rows dropped and the machine statement
    // back as designed.
    void logOut();
    // End (tile, overflow item, closing the window): settings written, then
    // IDS_46, after the warning lost when given; true when the user confirmed.
    bool confirmEnd(const QString &lost = {});

    // The version memo's two lines.
    static QString versionText();

private:
    // The untrusted certificate of the last connection attempt, confirmed
    // and stored; whether the connection then succeeded.
    bool trustShownCertificate();

    void logout();

    QString m_settingsFile;
    core::Prompt &m_prompt;
    PocketaSettings m_settings;
    remote::RemoteDatabase m_database;
    RemoteConnector m_connector;
    DeviceTokenStore m_tokens;
    std::optional<HandheldUser> m_user;
    bool m_codeLogin = false;
    QString m_loggedDatabase; // the database of the last login
    NavigationState m_navigation;
    Screen m_bookedScreen = Screen::None; // the active screen of the last tab change
    MenuLayout m_menuLayout;
    remote::RemoteRows m_operatorMachines;
    int m_operatorMachine = -1;
    OperatorRequest m_operatorRequest;
    QString m_machineStatement = designMachineStatement;
    core::Texts *m_texts = nullptr;
    QTimer m_poll; // TimerNewHlas; its handler comes with the failure reports
};

} // namespace handheld::shell
