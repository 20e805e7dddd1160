#include "app/JobsPhase.h"

#include "app/CurrentDataLayer.h"
#include "app/LoginPhase.h"
#include "app/ProgramWindow.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/lifecycle/forms/TypingEditors.h"
#include "core/login/UserAccounts.h"
#include "core/modules/TDMobj.h"
#include "core/schema/SchemaCheck.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/startup/ServerClockCheck.h"
#include "failures/forms/TfrmBrentaScreens.h"
#include "failures/forms/TfrmImportHlasPellar.h"
#include "maintenance/forms/MaintenanceScreens.h"
#include "purchasing/forms/ApprovalScreens.h"
#include "purchasing/forms/FollowUpScreens.h"
#include "reporting/exports/FailureReportExportJob.h"
#include "shell/Shell.h"
#include "stock/forms/StockTakingScreens.h"
#include "stock/forms/RavellaImportRun.h"
#include "machines/forms/DiagnosticsScreens.h"
#include "core/session/WorkstationAddress.h"
#include "shell/forms/TfrmJazMutUpgrade.h"
#include "shell/forms/TfrmSplash.h"
#include "statistics/forms/MtbfImportJob.h"

#include <QApplication>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace app {

namespace {

QStringList installationList(const QSettings &registry, const QString &key)
{
    return registry.value(key).toString().split(u',', Qt::SkipEmptyParts);
}

void applyOutcome(shell::TfrmMain &frmMain, const core::startup::StartupOutcome &outcome)
{
    using End = core::startup::StartupOutcome::End;
    frmMain.setStatus(outcome.status);
    frmMain.setLook(outcome.look);
    frmMain.setHelpDeskVersion(outcome.helpDeskVersion);
    frmMain.shell().state.shortDateFormat = outcome.dateFormat;
    if (outcome.loggedUsers >= 0)
        frmMain.shell().setLoggedUserCount(outcome.loggedUsers);
    if (!outcome.caption.isEmpty())
        frmMain.setWindowTitle(outcome.caption);
    if (outcome.end == End::Ready) {
        frmMain.setStartupMenu(true);
        frmMain.startTimers(outcome.timerHlasInterval, outcome.mailTimer);
    }
}

} // namespace

JobsPhase::JobsPhase(core::AppContext &context, LoginPhase &login, CurrentDataLayer &data,
                     ProgramWindow &window, std::unique_ptr<shell::TfrmSplash> &splash)
    : m_context(context)
    , m_login(login)
    , m_data(data)
    , m_window(window)
    , m_splash(splash)
    , m_jobs(context, window.window().shell())
    , m_docPathInstallations(
          installationList(context.registry, QStringLiteral("DocPathInstallations")))
    , m_readOnlyPlanInstallations(
          installationList(context.registry, QStringLiteral("ReadOnlyPlanInstallations")))
{
    shell::TfrmMain &frmMain = window.window();
    // The background jobs follow the main window's timers.
    m_jobs.attach(*frmMain.TimerHlas(), *frmMain.TimerMail());
    m_jobs.log().showLine = [&data](const QString &line) { data.vypis.append(line); };
    m_jobs.owners.playSound = [] { QApplication::beep(); };
    m_jobs.owners.userTyping = &core::lifecycle::keyboardInEditor;
    purchasing::attachApprovalQueue(m_jobs.owners, frmMain.shell().screens, context, frmMain);
    purchasing::attachOrdersToSend(m_jobs.owners, frmMain.shell().screens, context, frmMain);
    statistics::attachMtbfImport(m_jobs.owners, context, m_jobs.log());
    frmMain.shell().generalMail = [this](const QString &to, const QString &subject,
                                         const QString &body) {
        return m_jobs.generalMail().ZaslatMailSMTPobecny(to, subject, body);
    };
    frmMain.shell().pauseTimers = [this] {
        return std::make_shared<shell::jobs::BackgroundJobs::Pause>(m_jobs);
    };
    frmMain.shell().jobInterval = [this](const QString &job, int minutes) {
        m_jobs.setInterval(job, minutes);
    };
    m_jobs.owners.autoPlanning = maintenance::automaticPlanning(frmMain.shell(), context);
    m_jobs.owners.AutoImportDavkyDG =
        machines::unattendedBatchImport(frmMain.shell(), context, [this](const QString &line) {
            m_jobs.log().appendLine(QStringLiteral("AutoImportDG.log"), line);
        });
    stock::attachStockTaking(m_jobs.owners, context);
    stock::attachRavellaImport(m_jobs.owners, context);
    failures::attachSynchronisation(m_jobs.owners, frmMain.shell().screens);
    failures::attachAlarmListImport(m_jobs.owners, context, frmMain.shell(), m_jobs.log());
    reporting::attachFailureReportExport(m_jobs.owners, context);
    QObject::connect(&frmMain, &shell::TfrmMain::timersStarted, &m_jobs,
                     &shell::jobs::BackgroundJobs::start);
    QObject::connect(&frmMain, &shell::TfrmMain::timersStopped, &m_jobs,
                     &shell::jobs::BackgroundJobs::stop);
    m_hooks = startupHooks();
    frmMain.setFirstShow([this] { firstShow(); });
}

JobsPhase::~JobsPhase() = default;

core::startup::StartupSequence::Hooks JobsPhase::startupHooks()
{
    core::startup::StartupSequence::Hooks hooks;
    hooks.tick = [this] {
        if (m_splash) {
            m_fade = std::max(m_fade - 3, 0);
            m_splash->setWindowOpacity(m_fade / 255.0);
        }
        QApplication::processEvents();
    };
    hooks.checkTables = [this] {
        core::schema::SchemaCheck check(m_context.connection, core::schema::allTables(),
                                        m_data.vypis, m_context.prompt, m_context.clock,
                                        {m_context.baseFolder, m_login.session.LoggedUser,
                                         core::schema::programSchemaVersion()});
        return check.checkTables(false);
    };
    hooks.programLock = [this] { return m_window.programLock().check(); };
    hooks.serverNow = [this] {
        return core::startup::ServerClockCheck::serverNow(m_context.connection);
    };
    hooks.applyUser = [this](int kodUis, int typUis) {
        m_window.window().login(kodUis, typUis);
        m_window.setPrintUser(kodUis);
    };
    hooks.clients = [this] { return m_window.messaging().GetMessagingClients(); };
    hooks.registerClient = [this](int kodUis) {
        m_window.messaging().RegisterClient(kodUis, m_window.alias(),
                                            core::session::WorkstationAddress::IP_adresa());
    };
    hooks.pause = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    hooks.startTimers = [this] { m_window.guard().start(); };
    hooks.changePassword = [this] { m_window.changePassword(); };
    hooks.conversionProgress = [this](const QString &conversion, int number, int total) {
        showConversion(conversion, number, total);
    };
    return hooks;
}

void JobsPhase::showConversion(const QString &conversion, int number, int total)
{
    if (!m_conversionWindow) {
        m_conversionWindow = std::make_unique<shell::TfrmJazMutUpgrade>(
            QStringLiteral("Upgrade - Table Merge"), &m_window.window());
        m_conversionWindow->show();
    }
    m_conversionWindow->step(conversion, number, total);
    if (number == total)
        m_conversionWindow.reset();
}

void JobsPhase::firstShow()
{
    shell::TfrmMain &frmMain = m_window.window();
    m_login.takeOver.completeFromTemplate();
    core::startup::StartupSequence sequence(
        {m_context, m_login.session, m_data.modules(), frmMain.shell().screens, m_data.vypis,
         m_window.alias(), &m_data.layer().readOnly, &m_data.waitCursor, m_docPathInstallations,
         m_readOnlyPlanInstallations},
        m_hooks);
    const core::startup::StartupOutcome outcome = sequence.run();
    m_splash.reset();
    applyOutcome(frmMain, outcome);
    m_data.userFilesFolder = outcome.userFilesFolder;
    m_data.modules().get<core::modules::TDMobj>().setUserFilesFolder(outcome.userFilesFolder);
    if (outcome.end == core::startup::StartupOutcome::End::Terminate) {
        m_window.lifecycle().endProgram();
        return;
    }
    // A new database on the server was made without the indexes no first
    // screen needs: they are made now, while the user works.
    m_laterIndexes = std::make_unique<core::startup::LaterIndexPass>(m_context.connection.params());
    // The logged user the close, the idle watch and the restore check work with.
    if (const auto row =
            core::login::UserAccounts(m_context.connection).findByName(m_login.session.vLoggedUser))
        m_window.lifecycle().startUser(*row);
    frmMain.shell().screens.open(QStringLiteral("StartupBackupCheck"));
}

} // namespace app
