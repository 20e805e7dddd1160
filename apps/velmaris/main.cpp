#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/HelpRequest.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/app/forms/MessageBoxPrompt.h"
#include "core/connection/ConnectionSettings.h"
#include "core/db/Connection.h"
#include "core/login/FirstAdministrator.h"
#include "core/login/LoginSession.h"
#include "core/login/OsAccount.h"
#include "core/login/PasswordHash.h"
#include "core/login/ProgramLockFile.h"
#include "core/login/StartupLogin.h"
#include "core/login/forms/DialogLoginUi.h"
#include "core/startup/MainWindowStart.h"
#include "core/startup/StartupSchema.h"
#include "core/startup/forms/DialogServerChooser.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/TfrmSplash.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QTextStream>

#include <cstdio>

namespace {

// Holding F10 at start opens the server dialog before anything else; here the
// option --select-database does it.
void DetekceServeruF10(QSettings &registry, core::Prompt &prompt)
{
    core::startup::DialogServerChooser chooser(registry, prompt);
    chooser.detect({});
    if (const auto choice = chooser.choose())
        core::connection::UlozNastaveniSpojeni(*choice, registry);
}

// Installation scripts create the first administrator of a new database
// without a window: the password and its confirmation come on standard input.
int createAdministrator(core::AppContext &context, const QString &argument, const QString &loginName,
                        const QString &fullName)
{
    core::ScriptedPrompt silent;
    struct NoChoice final : core::startup::ServerChooser
    {
        void detect(const core::connection::ConnectionSettings &) override {}
        std::optional<core::connection::ConnectionSettings> choose() override { return std::nullopt; }
    } noChoice;
    QTextStream errors(stderr);
    core::startup::DatabaseConnector connector(context.connection, context.registry, silent, noChoice);
    if (!connector.PripojDatabazi(argument)) {
        errors << silent.texts().join(u'\n') << Qt::endl;
        return 1;
    }
    if (!core::startup::StartupSchema(context).createWhenNew()) {
        errors << "The database schema could not be created." << Qt::endl;
        return 1;
    }
    QTextStream input(stdin);
    const core::login::PasswordHash hasher;
    return core::login::FirstAdministrator(context.connection, context.clock, hasher)
        .createFromInput(loginName, fullName, input, errors);
}

} // namespace

int main(int argc, char *argv[])
{
    core::answerHelpWithoutDisplay(argc, argv, {"--create-administrator"});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmaris"));
    QApplication::setApplicationName(QStringLiteral("Velmaris"));
    QApplication::setApplicationDisplayName(QStringLiteral("VELMARIS"));
    QApplication::setApplicationVersion(QStringLiteral(VELMARIS_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Maintenance management for production plants"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption selectDatabase(QStringLiteral("select-database"),
                                            QStringLiteral("Choose the working database before starting."));
    parser.addOption(selectDatabase);
    const QCommandLineOption createAdministratorOption(
        QStringLiteral("create-administrator"),
        QStringLiteral("Create the first administrator of a new database and end; the password and its "
                       "confirmation are read from standard input."),
        QStringLiteral("login"));
    parser.addOption(createAdministratorOption);
    const QCommandLineOption fullNameOption(QStringLiteral("full-name"),
                                            QStringLiteral("The full name of the administrator to create."),
                                            QStringLiteral("name"));
    parser.addOption(fullNameOption);
    parser.addPositionalArgument(QStringLiteral("database"),
                                 QStringLiteral("An alias, or [ServerName=S;AliasName=A;Port=P;Protocol=N]."),
                                 QStringLiteral("[database]"));
    parser.addPositionalArgument(QStringLiteral("login"), QStringLiteral("The login name to offer."),
                                 QStringLiteral("[login]"));
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();

    QSettings registry;
    core::Texts texts;
    core::SystemClock clock;
    core::MessageBoxPrompt prompt;
    core::db::Connection NxDbMain;

    core::AppContext context{NxDbMain, registry, texts, clock, prompt, {}, {}, false};
    if (parser.isSet(createAdministratorOption))
        return createAdministrator(context, arguments.value(0), parser.value(createAdministratorOption),
                                   parser.value(fullNameOption));

    if (parser.isSet(selectDatabase))
        DetekceServeruF10(registry, prompt);

    auto splash = std::make_unique<shell::TfrmSplash>();
    splash->show();
    QApplication::processEvents();

    core::startup::DialogServerChooser chooser(registry, prompt);
    core::startup::StartupSchema schema(context);
    core::login::LoginSession session;
    const core::login::PasswordHash hasher;
    const core::login::SystemOsAccount osAccount;

    core::startup::MainWindowStart::Steps steps;
    steps.settingsTableKnown = [&schema] { return schema.settingsTableKnown(); };
    steps.prepareNewDatabase = [&schema] { return schema.createWhenNew(); };
    steps.login = [&] {
        core::connection::ConnectionSettings connection;
        core::connection::NactiNastaveniSpojeni(connection, registry, arguments.value(0));
        core::login::TRxnxLoginForm::ServiceEntry service;
        service.lockOwner = context.lockOwner;
        core::login::DialogLoginUi ui(prompt, connection.ServerName, service);
        core::login::StartupLogin::Options options;
        options.account = &osAccount;
        options.commandLineName = arguments.value(1);
        options.removeStartupLock = [&] {
            core::login::ProgramLockFile(context.baseFolder, connection.AliasName).remove();
        };
        return core::login::StartupLogin(context, session, hasher,
                                         {connection.AliasName, connection.ServerName, connection.Protocol},
                                         ui, options)
            .run();
    };
    core::startup::MainWindowStart start(context, chooser, std::move(steps));
    if (!start.run(QApplication::applicationDirPath(), arguments.value(0)))
        return 1;

    shell::TfrmMain frmMain(context);
    frmMain.show();
    splash.reset();
    return QApplication::exec();
}
