/*
 * Joins the main window to the parts that minimise, lock, log in again and shut down. Those parts
 * decide what happens and when; they call back into this object, which carries the steps out on
 * the window, the shell, the database or the services given to it. They share m_user, the current
 * user's row and settings. A change of user passes through the steps from leaveUser to
 * finishLogin, and endProgram is the way out when a step refuses to go on.
 */
#include "shell/forms/MainWindowLifecycle.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDMdiag.h"
#include "core/db/Connection.h"
#include "core/lifecycle/forms/PasswordLockFilter.h"
#include "core/lifecycle/forms/TypedValuesFile.h"
#include "core/login/LoginSession.h"
#include "core/startup/PlanRecalculationWait.h"
#include "core/startup/UserStart.h"
#include "shell/UserFilterRights.h"
#include "shell/forms/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// Calls a service if it was given. Otherwise the result is the empty value of its type, such as no
// client list, so a caller for whom a missing service means something else has to test for it
// itself, as programLock does.
template<typename F, typename... Args>
auto callOr(const F &function, Args &&...args)
{
    using Result = decltype(function(std::forward<Args>(args)...));
    if (!function)
        return Result{};
    return function(std::forward<Args>(args)...);
}

} // namespace

// The helpers receive *this and m_user while this object is still being built, so they must not
// call back from their constructors. The lambdas run later and read the members as they are then;
// the restore check, for instance, gets the name of the user logged in at that moment.
MainWindowLifecycle::MainWindowLifecycle(core::AppContext &context, TfrmMain &window, Login login,
                                         Services services)
    : m_context(context)
    , m_window(window)
    , m_session(login.session)
    , m_services(std::move(services))
    , m_watcher(context.clock, this)
    , m_shutDown(context, *this, m_user)
    , m_errorHandler(context.prompt, *this)
    , m_relogin(context, login.session, m_user, login.hasher, std::move(login.connection), login.ui,
                *this, login.options)
    , m_restoreCheck(context, login.hasher, login.ui,
                     [this](const QString &name) {
                         m_relogin.OdhlasitPrihlasit(
                             true, core::lifecycle::Relogin::Starter::MainWindow, name);
                     })
    , m_minimiseRestore(context, *this, m_watcher, m_user, login.options.resetInstallation,
                        {[this] { return m_restoreCheck.run(m_user.row.JMENOUIS); },
                         [this] {
                             m_relogin.OdhlasitPrihlasit(
                                 true, core::lifecycle::Relogin::Starter::MainWindow);
                         }})
    , m_passwordLock(*this, login.unlockUi, context.prompt,
                     [this](const QString &password) {
                         return core::login::UnlockDialogLogic::secffDataUnlock(m_session,
                                                                                password);
                     })
    , m_stateWatcher(new core::lifecycle::WindowStateWatcher(window))
{
    // After the state watcher: the lock holds a restore back before the watcher sees it.
    new core::lifecycle::PasswordLockFilter(window, m_passwordLock);
    m_watcher.watch(qApp);
    connect(&m_watcher, &core::lifecycle::InactivityWatcher::inactivityStep, this,
            [this] { m_minimiseRestore.AutoMinimInactivityStep(); });
    connect(&m_watcher, &core::lifecycle::InactivityWatcher::inactivityComplete, this,
            [this] { m_minimiseRestore.AutoMinimInactivityComplete(); });
    connect(m_stateWatcher, &core::lifecycle::WindowStateWatcher::minimised, this,
            [this] { m_minimiseRestore.applicationMinimised(); });
    connect(m_stateWatcher, &core::lifecycle::WindowStateWatcher::restored, this,
            [this] { m_minimiseRestore.applicationRestored(); });
    // The window holds this lambda with a pointer to this object, which is why the destructor
    // takes it back.
    window.setCloseQuery([this] { return closeQuery(); });
    window.shell().screens.addCommand(u"Odhlenpihlennovhouivatele1"_s,
                                      [this] { m_relogin.menuItemClicked(); });
    // The user's own parameters change the idle minutes of the running session.
    window.shell().screens.add(
        {u"AutoMinim"_s, core::ScreenKind::Command, {}, {}, [this](const QString &minutes) {
             // A text that is no number gives 0. The new minutes reach the running session through
             // startForUser, which takes the place of a new login here.
             m_user.AutoMinim = minutes.toInt();
             m_minimiseRestore.startForUser();
             return true;
         }});
    window.shell().screens.addCommand(u"Zamenaplikace1"_s, [this] {
        m_passwordLock.Zamenaplikace1Click(m_user, m_session.LoggedUser);
    });
}

// The window is only referenced and may live longer than this object, so its close query is
// emptied before anything else; a later close would otherwise call into a destroyed object.
MainWindowLifecycle::~MainWindowLifecycle()
{
    m_window.setCloseQuery({});
    m_shutDown.FormDestroy(m_session);
}

// Fills m_user first, row before settings, because startForUser works for the user described
// there.
void MainWindowLifecycle::startUser(const core::login::UserRow &row)
{
    m_user.row = row;
    m_user.readSettings(m_context.connection);
    m_minimiseRestore.startForUser();
}

bool MainWindowLifecycle::closeQuery()
{
    // Once endProgram has begun, the close is granted without asking FormCloseQuery, so nothing
    // can hold the program open.
    return m_ending || m_shutDown.FormCloseQuery();
}

// Ends the program without the usual questions. The call returns to its caller, since exit and
// quit only make the event loop leave; steps that follow in the caller still run.
void MainWindowLifecycle::endProgram()
{
    // Has to be set before the window is closed below, because that close asks closeQuery.
    m_ending = true;
    m_watcher.setActive(false);
    callOr(m_services.stopSessionTimers);
    // Without its database the program can save nothing: the screens are not
    // asked to close, which would offer to save their edits and refuse the
    // close when that fails (what was typed is offered to be kept before).
    if (!m_context.connection.isOpen()) {
        // The exit code 1 tells this end from the normal one, which quits with 0.
        QCoreApplication::exit(1);
        return;
    }
    m_window.close();
    QCoreApplication::quit();
}

// A failure report being written or resolved keeps the program open; the
// registers that open later close themselves with the window.
bool MainWindowLifecycle::failureReportUnsaved()
{
    // Without data modules there is no report to lose, so the answer is false.
    return m_context.modules
        && m_context.modules->get<core::modules::TDMdiag>().fftHlaseniAll.isEditing();
}

void MainWindowLifecycle::showFailureReports()
{
    const core::ScreenRegistry &screens = m_window.shell().screens;
    // The screen may not be registered; then nothing is opened.
    if (screens.contains(u"TfrmHlaseni"_s))
        screens.open(u"TfrmHlaseni"_s);
}

void MainWindowLifecycle::restoreWindow()
{
    m_window.showNormal();
}

void MainWindowLifecycle::closeScreens() { }

void MainWindowLifecycle::stopBlinking() { }

void MainWindowLifecycle::stopTimers()
{
    // Must be read before the window's timers are stopped. The flag is kept once set, so a second
    // call with the timer already stopped does not lose it, and startTimers hands it back to the
    // window.
    m_mailTimer = m_mailTimer || m_window.TimerMail()->isActive();
    m_window.stopTimers();
    callOr(m_services.stopSessionTimers);
    m_minimiseRestore.stop();
}

void MainWindowLifecycle::closeEditingScreens() { }

void MainWindowLifecycle::packTables()
{
    callOr(m_services.packTables);
}

bool MainWindowLifecycle::databaseOpen()
{
    return m_context.connection.isOpen();
}

bool MainWindowLifecycle::hasTypedValues()
{
    // The typed values are gathered from the window anew at each call, here and in
    // keepTypedValues, so both see what stands in it at that time.
    return !core::lifecycle::TypedValuesFile(&m_window).isEmpty();
}

QString MainWindowLifecycle::keepTypedValues()
{
    return core::lifecycle::TypedValuesFile(&m_window).write(QDir::homePath());
}

void MainWindowLifecycle::minimise()
{
    m_window.showMinimized();
}

void MainWindowLifecycle::setApplicationTitle(const QString &title)
{
    m_window.setWindowTitle(title);
}

void MainWindowLifecycle::showCountdown(bool visible)
{
    m_window.lAutoMinimTime()->setVisible(visible);
    // Emptied when hidden, so the next countdown does not start with the last text of the old one.
    if (!visible)
        m_window.lAutoMinimTime()->clear();
}

void MainWindowLifecycle::setCountdownText(const QString &text)
{
    m_window.lAutoMinimTime()->setText(text);
}

// The window has no colour button: the countdown always shows.
bool MainWindowLifecycle::colourButtonVisible()
{
    return true;
}

void MainWindowLifecycle::enablePasswordChange(bool enabled)
{
    // A menu without this item is left as it is.
    if (QAction *item = m_window.menuAction(u"Zmnahesla2"_s))
        item->setEnabled(enabled);
}

void MainWindowLifecycle::repaintToolbar()
{
    if (QToolBar *toolbar = m_window.SMToolbar1())
        toolbar->update();
}

void MainWindowLifecycle::removeRegistration()
{
    callOr(m_services.removeRegistration);
}

std::optional<core::messaging::RegisteredClientList> MainWindowLifecycle::registeredClients()
{
    // Without the service the result is an empty optional, which a caller can tell from a list
    // with no clients in it.
    return callOr(m_services.registeredClients);
}

void MainWindowLifecycle::registerClient(int userCode)
{
    callOr(m_services.registerClient, userCode);
}

// Saves the toolbar layout while the user is leaving, before another login loads a different one.
// The startup menu switched off here is switched on again by showMainMenu.
void MainWindowLifecycle::leaveUser()
{
    m_window.shell().UlozToolBar();
    m_window.setStartupMenu(false);
}

// Acts only when entries are to be cancelled; with false it leaves the open screens alone.
void MainWindowLifecycle::closeScreens(bool cancelEntries)
{
    if (cancelEntries)
        callOr(m_services.cancelOpenEntries);
}

bool MainWindowLifecycle::programLock()
{
    // A missing service counts as a lock obtained. callOr would give false here and so report a
    // refusal.
    return !m_services.programLock || m_services.programLock();
}

void MainWindowLifecycle::rebuild()
{
    callOr(m_services.rebuild);
}

// A cancelled wait ends the program; the login's remaining steps still run
// while the window closes.
void MainWindowLifecycle::waitForPlanRecalculation()
{
    core::startup::PlanRecalculationWait wait(m_context.connection, m_context.prompt,
                                              m_window.shell().planRecalculation.ownerConnected);
    if (wait.run() == core::startup::PlanRecalculationWait::Result::Cancelled)
        endProgram();
}

// Waits in an event loop of its own, so the window keeps painting and timers keep firing; other
// slots can therefore run during the pause.
void MainWindowLifecycle::pauseBriefly()
{
    QEventLoop loop;
    QTimer::singleShot(core::lifecycle::Relogin::doubleLoginPauseMs, &loop, &QEventLoop::quit);
    loop.exec();
}

void MainWindowLifecycle::setLoggedUser(const core::login::UserRow &user)
{
    callOr(m_services.setLoggedUser, user);
}

void MainWindowLifecycle::setLoggedUserCount(int count)
{
    m_window.shell().setLoggedUserCount(count);
}

void MainWindowLifecycle::applyRights(const core::login::UserRow &user)
{
    m_window.login(user.KODUIS, user.TypUIS);
}

// The toolbar, menu font, window height and tray come with the rights
// (TfrmMain::login); the settings are those every login applies.
void MainWindowLifecycle::applySettings(const core::login::UserRow &user)
{
    core::startup::UserStart settings(m_context, user.KODUIS, user.TypUIS);
    // Comes first, so the steps after it have a settings row to work with. applyFilters relies on
    // this method having run, because it loads the rights as they stand in the database by then.
    settings.ensureSettingsRow();
    settings.firstMachineRights(core::startup::UserStart::MachineRule::AdministratorSeesAll);
    m_window.shell().state.shortDateFormat = settings.dateFormat();
    m_window.setLook(settings.look());
}

// The lists' rights filters as the settings left them; the reminders belong
// to screens not wired into the window yet.
void MainWindowLifecycle::applyFilters(const core::login::UserRow &user)
{
    // The filters are replaced before the register is created below, so that it is made under the
    // new user's rights and not the last one's.
    m_window.shell().filters.setUser(
        UserFilterRights::load(m_context.connection, user.KODUIS, user.TypUIS));
    // The failure-report register is made again for the new user, and shown
    // with his input filter when he wants the reports at start.
    const core::ScreenRegistry &screens = m_window.shell().screens;
    if (!screens.contains(u"TfrmHlaseni"_s))
        return;
    screens.create(u"TfrmHlaseni"_s);
    // A NULL setting reads as false: the register is created but not shown.
    const bool showReports =
        m_context.connection
            .scalar(u"SELECT Hlaseni FROM UisParam WHERE KodUIS = ?"_s, {user.KODUIS})
            .toBool();
    if (showReports && screens.contains(u"TfrmHlaseniStart"_s))
        screens.open(u"TfrmHlaseniStart"_s);
}

void MainWindowLifecycle::startTimers(const core::login::UserRow &user)
{
    const int reportMinutes =
        m_context.connection
            .scalar(u"SELECT RefHlasInt FROM UisParam WHERE KodUIS = ?"_s, {user.KODUIS})
            .toInt();
    // The setting is in minutes and the timer takes milliseconds: 5 becomes 300000. The mail timer
    // runs again only if stopTimers found it running.
    m_window.startTimers(reportMinutes * 60000, m_mailTimer);
    callOr(m_services.startSessionTimers);
    m_minimiseRestore.startForUser();
}

void MainWindowLifecycle::showMainMenu()
{
    m_window.setStartupMenu(true);
}

// A password past its age must be changed before the user goes on.
void MainWindowLifecycle::finishLogin(const core::login::UserRow &user)
{
    // The outcome is found by comparing the stored password before and after the dialog. A
    // cancelled dialog, a missing service or a change that leaves the same stored value all count
    // as not changed.
    const auto changePassword = [&] {
        const QString read = u"SELECT HESLO FROM Uis WHERE KODUIS = ?"_s;
        const QString before = m_context.connection.scalar(read, {user.KODUIS}).toString();
        callOr(m_services.changePassword);
        return m_context.connection.scalar(read, {user.KODUIS}).toString() != before;
    };
    // passwordAge is given the dialog as a callback; when it returns false, the login ends with
    // the program and not with a working user.
    if (!core::startup::UserStart(m_context, user.KODUIS, user.TypUIS).passwordAge(changePassword))
        endProgram();
}

} // namespace shell
