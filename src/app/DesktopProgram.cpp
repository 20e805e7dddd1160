#include "app/DesktopProgram.h"

#include "admin/directory/InstallationSettings.h"
#include "admin/directory/ServiceCode.h"
#include "app/CurrentDataLayer.h"
#include "app/JobsPhase.h"
#include "app/LoginPhase.h"
#include "app/ProgramWindow.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/app/forms/MessageBoxPrompt.h"
#include "core/connection/ConnectionSettings.h"
#include "core/connection/DatabaseLocator.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/EmbeddedFile.h"
#include "core/db/LinkRestore.h"
#include "core/lifecycle/ApplicationErrorHandler.h"
#include "core/lifecycle/forms/GuardedApplication.h"
#include "core/login/FirstAdministrator.h"
#include "core/login/PasswordHash.h"
#include "core/services/InhibitKeepAwake.h"
#include "core/services/SystemCritical.h"
#include "core/services/forms/WaitCursor.h"
#include "core/startup/BaseFolder.h"
#include "core/startup/DatabaseConnector.h"
#include "core/startup/DatabaseCopy.h"
#include "core/startup/StartupSchema.h"
#include "core/startup/forms/DialogServerChooser.h"
#include "shell/forms/ProgramIcon.h"
#include "shell/forms/TfrmSplash.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

namespace app {

namespace {

// Holding F10 at start opens the server dialog before anything else; here the
// option --select-database does it. False when the start is to end.
bool DetekceServeruF10(QSettings &registry, core::Prompt &prompt)
{
    core::startup::DialogServerChooser chooser(registry, prompt);
    return core::startup::DatabaseConnector::chooseBeforeStart(chooser, registry);
}

// Today's service code on standard output, for the service staff.
int printServiceCode(const QSettings &registry, const core::Clock &clock)
{
    const admin::directory::ServiceCode code =
        admin::directory::ServiceCode::fromSettings(admin::directory::InstallationSettings(
            admin::directory::InstallationSettings::besideStore(registry.fileName())));
    if (!code.available()) {
        std::fputs("No service secret is set in the installation settings.\n", stderr);
        return 1;
    }
    std::fputs(qPrintable(code.forDate(clock.today()) + u'\n'), stdout);
    return 0;
}

// Installation scripts create the first administrator of a new database
// without a window: the password and its confirmation come on standard input.
int createAdministrator(core::AppContext &context, const QString &argument,
                        const QString &loginName, const QString &fullName)
{
    core::ScriptedPrompt silent;
    struct NoChoice final : core::startup::ServerChooser
    {
        void detect(const core::connection::ConnectionSettings &) override { }
        std::optional<core::connection::ConnectionSettings> choose() override
        {
            return std::nullopt;
        }
    } noChoice;
    QTextStream errors(stderr);
    context.baseFolder = core::startup::programWorkingFolder(QCoreApplication::applicationDirPath(),
                                                             context.registry);
    core::startup::DatabaseConnector connector(context.connection, context.registry, silent,
                                               noChoice);
    connector.createMissingDatabase();
    if (!connector.PripojDatabazi(argument)) {
        errors << silent.texts().join(u'\n') << Qt::endl;
        return 1;
    }
    try {
        if (!core::startup::StartupSchema(context).createWhenNew()) {
            errors << "The database schema could not be created." << Qt::endl;
            return 1;
        }
        QTextStream input(stdin);
        const core::login::PasswordHash hasher;
        return core::login::FirstAdministrator(context.connection, context.clock, hasher)
            .createFromInput(loginName, fullName, input, errors);
    } catch (const std::exception &error) {
        errors << core::lifecycle::ApplicationErrorHandler::errorText(error) << Qt::endl;
        return 1;
    }
}

// A plant's data moves into another database (the embedded file's into the
// shared server's): the target gets the program's schema and every row, each
// table in a transaction of its own; the counts are compared at the end.
int copyDatabase(core::AppContext &context, const QString &from, const QString &to)
{
    QTextStream errors(stderr);
    QTextStream output(stdout);
    if (from.isEmpty() || to.isEmpty()) {
        errors << "velmaris --copy-database FROM TO: name both databases." << Qt::endl;
        return 1;
    }
    try {
        core::connection::DatabaseLocator locator(context.registry);
        core::connection::ConnectionSettings settings;
        core::connection::NactiNastaveniSpojeni(settings, context.registry, from);
        const core::db::ConnectionParams sourceParams = locator.locate(settings);
        if (core::db::embeddedFileMissing(sourceParams)) {
            errors << "The database " << sourceParams.database << " does not exist." << Qt::endl;
            return 1;
        }
        core::db::Connection source(QStringLiteral("copy-source"));
        source.open(sourceParams);
        core::connection::NactiNastaveniSpojeni(settings, context.registry, to);
        context.connection.open(locator.locate(settings));
        if (context.connection.params() == source.params()) {
            errors << "The source and the target are the same database." << Qt::endl;
            return 1;
        }
        core::startup::DatabaseCopy copy(source, context.connection);
        copy.refuseIncompleteSource();
        copy.refuseTargetWithData();
        context.baseFolder = core::startup::programWorkingFolder(
            QCoreApplication::applicationDirPath(), context.registry);
        core::ScriptedPrompt silent;
        core::AppContext target{context.connection, context.registry, context.texts,
                                context.clock,      silent,           context.baseFolder};
        if (!core::startup::StartupSchema(target).createWhenNew()) {
            errors << silent.texts().join(u'\n') << Qt::endl
                   << "The database schema could not be created." << Qt::endl;
            return 1;
        }
        copy.copyTables([&output](const QString &table, qint64 rows) {
            output << table << ": " << rows << Qt::endl;
        });
        const QStringList differing = copy.differingCounts();
        if (!differing.isEmpty()) {
            errors << "The row counts differ (source / target):" << Qt::endl
                   << differing.join(u'\n') << Qt::endl;
            return 1;
        }
        output << "Every table was copied; the row counts agree." << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        errors << core::lifecycle::ApplicationErrorHandler::errorText(error) << Qt::endl;
        return 1;
    }
}

} // namespace

int runDesktopProgram(core::lifecycle::GuardedApplication &app, const ProgramOptions &options)
{
    QSettings registry;
    core::db::Connection NxDbMain;
    // The database's schema is read on a worker thread while the icon, the
    // fonts and the splash are made.
    if (!options.serviceCode && !options.createAdministrator && !options.selectDatabase
        && !options.copyDatabase)
        core::startup::DatabaseConnector::openAhead(NxDbMain, registry, options.database);
    // Every window and dialog of the program carries its icon.
    QApplication::setWindowIcon(shell::programIcon());
    core::Texts texts;
    core::SystemClock clock;
    core::MessageBoxPrompt prompt;
    // Until the main window's lifecycle takes over, an error escaping an event
    // handler (the login form's, say) is shown instead of ending the program;
    // the handler goes before the prompt it uses, on every way out.
    app.setErrorHandler([&prompt](const std::exception &error) {
        prompt.error(core::lifecycle::ApplicationErrorHandler::errorText(error));
    });
    const auto dropErrorHandler = qScopeGuard([&app] { app.setErrorHandler({}); });

    core::services::InhibitKeepAwake keepAwake;
    core::services::SystemCritical systemCritical(keepAwake);
    core::AppContext context{NxDbMain, registry, texts, clock, prompt, {}, {}, false};
    // While a statement waits for a lost server, the hourglass says so. A
    // server that did not come back ends the program through the
    // application's error handler, once the screen that met it has shown its
    // error: the screens catch their errors and would otherwise go on without
    // a database.
    auto waiting = std::make_shared<std::optional<core::services::WaitCursor>>();
    core::db::linkrestore::setNotice(
        NxDbMain.name(), [&app, waiting](core::db::linkrestore::State state) {
            if (state == core::db::linkrestore::State::Waiting) {
                waiting->emplace();
                return;
            }
            waiting->reset();
            if (state == core::db::linkrestore::State::Lost)
                QMetaObject::invokeMethod(
                    &app,
                    [] {
                        throw core::db::DbError(core::db::DbError::Kind::ConnectionFailed,
                                                core::db::linkrestore::lostText());
                    },
                    Qt::QueuedConnection);
        });
    context.systemCritical = &systemCritical;
    if (options.serviceCode)
        return printServiceCode(registry, clock);
    if (options.copyDatabase)
        return copyDatabase(context, options.database, options.login);
    if (options.createAdministrator)
        return createAdministrator(context, options.database, *options.createAdministrator,
                                   options.fullName);

    if (options.selectDatabase && !DetekceServeruF10(registry, prompt))
        return 1;

    // The phases in their order; each lives until the program ends.
    auto splash = std::make_unique<shell::TfrmSplash>();
    splash->show();
    QApplication::processEvents();

    LoginPhase login(context, options, splash);
    if (!login.run())
        return 1;
    CurrentDataLayer data(context);
    ProgramWindow window(app, context, login, data);
    JobsPhase jobs(context, login, data, window, splash);
    window.window().show();
    return QApplication::exec();
}

} // namespace app
