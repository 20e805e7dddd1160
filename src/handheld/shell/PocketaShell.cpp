/*
 * Drives the app around its screens: it loads the settings, logs the user in and out, tracks which
 * screens and panels are open, and decides when settings are saved and a leftover transaction is
 * committed. start() comes first, since it loads the settings that login() and testConnection()
 * use. login() fills the user, the tile layout and the operator's machines, and logout() clears
 * the user and the machines again. Screen changes are made in m_navigation; tabChanged() then
 * compares it with m_bookedScreen and carries out what the change entails. Changes to m_settings
 * reach the file only through writeSettings().
 */
#include "handheld/shell/PocketaShell.h"

#include "core/data/DisplayFormat.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/BackKey.h"
#include "handheld/shell/HandheldLanguage.h"
#include "handheld/shell/HandheldLogin.h"
#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/ServiceAddress.h"

#include "core/app/Prompt.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSslCertificate>
#include <QLocale>

#include <utility>

using namespace Qt::StringLiterals;

namespace handheld::shell {

namespace {

// Caption colours for testConnection() as alpha, red, green, blue; the leading FF makes them
// opaque.
constexpr quint32 grey = 0xFF808080;
constexpr quint32 green = 0xFF008000;
constexpr quint32 red = 0xFFFF0000;

} // namespace

// The parameter has been moved from by the time the token store is built, so that uses
// m_settingsFile, which must be declared before m_tokens.
PocketaShell::PocketaShell(QString settingsFile, core::Prompt &prompt)
    : m_settingsFile(std::move(settingsFile))
    , m_prompt(prompt)
    , m_connector(m_database, prompt)
    , m_tokens(DeviceTokenStore::besideSettings(m_settingsFile))
{
}

void PocketaShell::start()
{
    m_settings = PocketaSettings::read(m_settingsFile);
    show(Screen::Login);
    m_database.setAddress(m_settings.url);
    // A general limit until somebody logs in; login() replaces it with one that depends on the
    // user.
    m_database.setTimeoutMs(HandheldInstallations::requestTimeoutMs);
    m_database.setCaFile(m_settings.caFile);
    if (ServiceAddress::isUnset(m_settings.url)) {
        if (m_settings.url.trimmed().isEmpty())
            m_settings.url = ServiceAddress::addressTemplate;
        // Added by hand because show() would take the login screen out of the visible set.
        m_navigation.visible.insert(Screen::Param);
        m_navigation.active = Screen::Param;
        m_prompt.message(HandheldTexts::text(HandheldTexts::ZadejteServer));
    }
}

// Returns the error label of a failed login, or an empty string after a successful one.
QString PocketaShell::login(const QString &name, const QString &password)
{
    HandheldLogin login(m_database, m_connector, m_prompt, m_tokens);
    m_database.setCaFile(m_settings.caFile);
    // m_codeLogin counts for one attempt: exchange() clears it whether the login succeeds or not.
    // m_settings.userName still names the previous user here and is replaced only after success.
    auto result = login.login({m_settings.url, name, password, m_settings.requirePassword,
                               m_settings.userName, std::exchange(m_codeLogin, false)});
    if (!result.user)
        return result.errorLabel;
    m_user = std::move(result.user);
    m_settings.userName = m_user->loginName;
    // Lets changeDatabase() notice an address that names another database; logout() leaves it set.
    m_loggedDatabase = m_user->databaseName;
    m_database.setTimeoutMs(m_settings.installations.timeoutMs(*m_user));
    show(Screen::Menu);
    m_menuLayout = MenuLayout();
    if (m_settings.menu != PocketaSettings::defaultMenu) {
        try {
            m_menuLayout = MenuLayout::parse(m_settings.menu);
        } catch (const std::invalid_argument &) {
            // Only the layout panel writes this string; a damaged one keeps the default.
            m_settings.menu = PocketaSettings::defaultMenu;
        }
    }
    // Only an operator gets machines. A failed query is shown but does not undo the login, which
    // goes on with an empty list.
    m_operatorMachines = {};
    if (m_user->isOperator()) {
        try {
            m_operatorMachines = m_database.query(m_machineStatement);
        } catch (const remote::RemoteError &error) {
            m_prompt.message(error.text(), core::Prompt::Icon::Error);
        }
    }
    m_poll.setInterval(m_settings.pollIntervalMs());
    m_poll.start();
    return {};
}

QString PocketaShell::operatorTitle() const
{
    if (!m_user || !m_user->isOperator())
        return {};
    const QString title = tr("požadavek návštěvy seřizovače");
    return m_user->operatorCaption.isEmpty() ? title : title + u'\n' + m_user->operatorCaption;
}

bool PocketaShell::requestOperatorVisit(int row)
{
    // The row must lie within the list login() loaded, which stays empty for a user who is not an
    // operator.
    if (row < 0 || row >= m_operatorMachines.count())
        return false;
    m_operatorMachine = row;
    try {
        const remote::RemoteRows groups = m_database.query(u"tblCisUisGroup"_s);
        if (!groups.isEmpty())
            m_operatorRequest = OperatorRequest::fromNazev(groups.value(0, u"Nazev"_s).toString());
    } catch (const remote::RemoteError &error) {
        m_prompt.message(error.text(), core::Prompt::Icon::Error);
        return false;
    }
    return true;
}

QString PocketaShell::operatorMachine() const
{
    // A negative index means that no machine is chosen; logout() sets it back to -1.
    return m_operatorMachine < 0
        ? QString()
        : m_operatorMachines.value(m_operatorMachine, u"EvidCislo"_s).toString();
}

bool PocketaShell::toolTile() const
{
    return m_user && m_settings.installations.toolTile(*m_user);
}

bool PocketaShell::tileEnabled(MenuLayout::Tile tile) const
{
    if (!m_user)
        return false;
    const HandheldRights &rights = m_user->rights;
    // Tiles without a right of their own are enabled for whoever is logged in.
    switch (tile) {
    case MenuLayout::Material:
    case MenuLayout::Sklad: return rights.mniSklad;
    case MenuLayout::Oprava: return rights.mniUdrzba;
    case MenuLayout::Plan: return rights.mniPlanovani;
    default: return true;
    }
}

void PocketaShell::show(Screen screen)
{
    // Leaves a single screen visible. The panel switches are not touched, which is why logout()
    // clears two of them itself.
    m_navigation.visible.clear();
    m_navigation.visible.insert(screen);
    m_navigation.active = screen;
}

std::optional<TabChange> PocketaShell::tabChanged()
{
    if (m_navigation.active == m_bookedScreen)
        return std::nullopt;
    const TabChange change = TabChange::apply(m_navigation, m_bookedScreen);
    m_bookedScreen = change.to;
    // Reaching the menu ends the previous screen's work, so a transaction still open is committed
    // here.
    if (change.to == Screen::Menu)
        commitOpenTransaction();
    return change;
}

bool PocketaShell::commitOpenTransaction()
{
    // While a call waits for its answer, the transaction is a save's under
    // way, which ends it itself: committing it now would keep half of it.
    if (!m_database.inTransaction() || m_database.isBusy())
        return false;
    try {
        m_database.commit();
        return true;
    } catch (const remote::RemoteError &error) {
        // The rollback keeps a failed commit from leaving the connection inside the transaction;
        // the message shows the commit's error, not the rollback's.
        try {
            m_database.rollback();
        } catch (const remote::RemoteError &) {
            // The server rolls back a transaction it no longer hears from.
        }
        m_prompt.message(error.text(), core::Prompt::Icon::Error);
        return false;
    }
}

void PocketaShell::enterBackground()
{
    commitOpenTransaction();
    writeSettings();
}

void PocketaShell::openSettings()
{
    // With a user the settings replace the other screens; before a login they open beside the
    // login screen, which stays in the visible set.
    if (m_user) {
        show(Screen::Param);
        return;
    }
    m_navigation.visible.insert(Screen::Param);
    m_navigation.active = Screen::Param;
}

void PocketaShell::openColorPanel()
{
    m_navigation.colorPanel = true;
}

void PocketaShell::setMenuColor(const QColor &color)
{
    // An invalid colour changes nothing. Opaque red is stored as "#FFFF0000", alpha first like
    // defaultColorMenu.
    if (color.isValid())
        m_settings.colorMenu = color.name(QColor::HexArgb).toUpper();
}

bool PocketaShell::openMenuLayout()
{
    if (!m_user)
        return false;
    // The menu becomes the screen first, so that its change does not end
    // the mode it starts.
    show(Screen::Menu);
    tabChanged();
    m_navigation.menuLayoutPanel = true;
    return true;
}

void PocketaShell::saveMenuLayout()
{
    // Only the memory copy changes here; the file follows with the next writeSettings(), which
    // stores the menu only for a logged-in user.
    m_settings.menu = m_menuLayout.text();
    closeMenuLayout();
}

void PocketaShell::defaultMenuLayout()
{
    m_settings.menu = PocketaSettings::defaultMenu;
    m_menuLayout = MenuLayout();
    m_settings.menuFontSize = PocketaSettings::defaultMenuFontSize;
    closeMenuLayout();
}

bool PocketaShell::toggleTile(MenuLayout::Tile tile)
{
    // Outside edit mode toggle() is not even called; in it, false means the Param tile, which
    // cannot be hidden this way.
    return tileEditMode() && m_menuLayout.toggle(tile);
}

bool PocketaShell::swapTiles(MenuLayout::Tile first, MenuLayout::Tile second)
{
    if (!tileEditMode() || first == second)
        return false;
    m_menuLayout.swap(first, second);
    return true;
}

bool PocketaShell::switchLanguage(int index)
{
    // The index is kept even when no translation can be applied, so it is saved with the settings
    // either way.
    m_settings.language = index;
    return m_texts && HandheldLanguage::apply(*m_texts, index);
}

bool PocketaShell::testConnection(const Caption &caption)
{
    // Dropping the old connection first makes the test use the address and certificate file now in
    // m_settings.
    m_database.disconnectService();
    m_database.setAddress(m_settings.url);
    m_database.setCaFile(m_settings.caFile);
    caption(HandheldTexts::text(HandheldTexts::ProbihaTestovani), grey);
    // A failed connect gets a second chance: trustShownCertificate() offers the server's
    // certificate for confirmation and reconnects itself once it is accepted.
    if (!m_connector.connect() && !trustShownCertificate()) {
        caption(HandheldTexts::text(HandheldTexts::TestSelhal), red);
        return false;
    }
    caption(HandheldTexts::text(HandheldTexts::TestOk), green);
    // This logs the user out when the tested address names another database; the test still counts
    // as passed.
    changeDatabase();
    return true;
}

bool PocketaShell::trustShownCertificate()
{
    const QSslCertificate shown = m_database.untrustedCertificate();
    if (shown.isNull())
        return false;
    // The plant's own certificate: trusted once its fingerprint is confirmed
    // against the one its server's administrator reads out.
    if (!m_prompt.confirm(tr("Server se prokázal certifikátem, kterému zařízení zatím nedůvěřuje.\n"
                             "Otisk SHA-256:\n%1\n"
                             "Shoduje-li se s otiskem certifikátu vašeho serveru, má mu zařízení "
                             "důvěřovat?")
                              .arg(remote::RemoteDatabase::fingerprint(shown))))
        return false;
    const QString file = QFileInfo(m_settingsFile).dir().filePath(u"Pocketa-server.pem"_s);
    QSaveFile out(file);
    // The chain stops at the first failure, and QSaveFile leaves an earlier certificate file
    // intact unless commit() succeeds.
    if (!out.open(QIODevice::WriteOnly) || out.write(shown.toPem()) < 0 || !out.commit()) {
        m_prompt.message(tr("Certifikát nelze uložit do %1.").arg(file), core::Prompt::Icon::Error);
        return false;
    }
    // Set only after the save, because the setting holds the file's path and not the certificate
    // itself.
    m_settings.caFile = file;
    m_database.setCaFile(file);
    return m_connector.connect();
}

bool PocketaShell::changeDatabase()
{
    const QString database = ServiceAddress::databaseName(m_settings.url);
    // An empty m_loggedDatabase means there was no login to end. Names that differ only in case
    // count as the same database.
    if (m_loggedDatabase.isEmpty() || database.compare(m_loggedDatabase, Qt::CaseInsensitive) == 0)
        return false;
    // Saved before logout(), which resets m_user; afterwards writeSettings() would leave out the
    // keys that need a user.
    writeSettings();
    m_loggedDatabase = database;
    logout();
    return true;
}

void PocketaShell::logOut()
{
    writeSettings();
    logout();
}

void PocketaShell::logout()
{
    m_poll.stop();
    show(Screen::Login);
    m_navigation.colorPanel = false;
    m_navigation.menuLayoutPanel = false;
    m_user.reset();
    m_database.disconnectService();
    m_operatorMachines = {};
    m_operatorMachine = -1;
    // The next operator login runs m_machineStatement, so it must start again from the design
    // statement.
    m_machineStatement = designMachineStatement;
}

BackStep PocketaShell::back()
{
    const BackStep step = BackKey::step(m_navigation);
    // An unhandled step leaves the screens and panels as they were.
    if (!step.handled)
        return step;
    // From a page of the tool screen back to its menu page.
    if (m_navigation.active == Screen::Harnik && step.show == Screen::Harnik)
        m_navigation.toolMenuPage = true;
    m_navigation.colorPanel = false;
    m_navigation.menuLayoutPanel = false;
    m_navigation.overflowMenu = false;
    switch (step.hidePanel) {
    case Panel::About: m_navigation.aboutPanel = false; break;
    case Panel::StoreChoice: m_navigation.storeChoicePanel = false; break;
    case Panel::Postponement: m_navigation.postponementPanel = false; break;
    case Panel::TakeOver: m_navigation.takeOverPanel = false; break;
    case Panel::Downtime: m_navigation.downtimePanel = false; break;
    case Panel::None: break;
    }
    if (step.hideAll)
        m_navigation.visible.clear();
    for (Screen screen : step.hide)
        m_navigation.visible.remove(screen);
    // Applied after hideAll and hide, so a screen listed here stays visible even when everything
    // was cleared.
    for (Screen screen : step.keepVisible)
        m_navigation.visible.insert(screen);
    // A step that names no screen, for example one that only closes a panel, leaves the active
    // screen unchanged.
    if (step.show != Screen::None) {
        m_navigation.visible.insert(step.show);
        m_navigation.active = step.show;
    }
    return step;
}

bool PocketaShell::writeSettings() const
{
    const bool loggedIn = !m_navigation.isVisible(Screen::Login) && m_user.has_value();
    return m_settings.write(m_settingsFile, {m_database.isConnected(), loggedIn, m_user.has_value()});
}

bool PocketaShell::confirmEnd(const QString &lost)
{
    // Saved before disconnecting, because the address is written only while the database reports a
    // connection.
    writeSettings();
    m_database.disconnectService();
    const QString question = HandheldTexts::text(HandheldTexts::OpravduUkoncit);
    return m_prompt.confirm(lost.isEmpty() ? question : lost + u'\n' + question);
}

QString PocketaShell::versionText()
{
    return u"Pocketa\n"_s + HandheldTexts::text(HandheldTexts::Verze) + u' ' + version + u' '
        + core::data::formatDate(versionDate);
}

} // namespace handheld::shell
