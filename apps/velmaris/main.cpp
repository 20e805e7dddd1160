/*
 * Turns the command line into the ProgramOptions that runDesktopProgram works from. The line is
 * parsed twice: first without an application object, so that mistakes are reported where there is
 * no display, and then by process() with the real application. The option objects serve both to
 * declare the options and to read them back.
 */
#include "app/DesktopProgram.h"
#include "core/app/HelpRequest.h"
#include "core/app/LocalTimeZone.h"
#include "core/lifecycle/forms/GuardedApplication.h"

#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    core::pinLocalTimeZone();
    // These names repeat options declared below, with the dashes in front; renaming one there
    // means renaming it here.
    core::answerHelpWithoutDisplay(argc, argv,
                                   {"--create-administrator", "--service-code", "--copy-database"});
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Maintenance management for production plants"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption selectDatabase(
        QStringLiteral("select-database"),
        QStringLiteral("Choose the working database before starting."));
    parser.addOption(selectDatabase);
    // Holding F10 and F11 at start is not asked of a desktop here: options do it.
    const QCommandLineOption loginDialog(
        QStringLiteral("login-dialog"),
        QStringLiteral("Ask for the user even where the operating-system "
                       "account would log in automatically."));
    parser.addOption(loginDialog);
    const QCommandLineOption createAdministrator(
        QStringLiteral("create-administrator"),
        QStringLiteral(
            "Create the first administrator of a new database and end; the password and its "
            "confirmation are read from standard input."),
        QStringLiteral("login"));
    parser.addOption(createAdministrator);
    const QCommandLineOption fullName(
        QStringLiteral("full-name"),
        QStringLiteral("The full name of the administrator to create."), QStringLiteral("name"));
    parser.addOption(fullName);
    const QCommandLineOption serviceCode(
        QStringLiteral("service-code"),
        QStringLiteral("Print today's service code of this installation and end."));
    parser.addOption(serviceCode);
    // Takes no value of its own, as an option can carry only one; FROM and TO arrive as the two
    // positional arguments.
    const QCommandLineOption copyDatabase(
        QStringLiteral("copy-database"),
        QStringLiteral("Copy every table of the database FROM into the empty database TO (both "
                       "written as the database argument: an alias or the bracketed list) and "
                       "end: velmaris --copy-database FROM TO."));
    parser.addOption(copyDatabase);
    // Declaring positional arguments only shapes the help text; the parser does not check how many
    // are given.
    parser.addPositionalArgument(
        QStringLiteral("database"),
        QStringLiteral("An alias, or [ServerName=S;AliasName=A;Port=P;Protocol=N]."),
        QStringLiteral("[database]"));
    parser.addPositionalArgument(QStringLiteral("login"),
                                 QStringLiteral("The login name to offer."),
                                 QStringLiteral("[login]"));
    // Checked before the application object, which needs a display.
    if (!core::commandLineValid(parser, argc, argv))
        return 1;
    core::lifecycle::GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmaris"));
    QApplication::setApplicationName(QStringLiteral("Velmaris"));
    QApplication::setApplicationVersion(QStringLiteral(VELMARIS_VERSION));
    // The name and version are set before this call, because --version prints them and ends the
    // program here.
    parser.process(app);

    app::ProgramOptions options;
    // value() gives an empty string for an argument that is absent. With --copy-database the same
    // two fields carry the databases: "velmaris --copy-database A B" gives database "A", login "B"
    // and copyDatabase true.
    options.database = parser.positionalArguments().value(0);
    options.login = parser.positionalArguments().value(1);
    options.selectDatabase = parser.isSet(selectDatabase);
    options.loginDialog = parser.isSet(loginDialog);
    // Assigned only when the option is present, so otherwise the default of ProgramOptions stays;
    // the full name is simply empty when not given.
    if (parser.isSet(createAdministrator))
        options.createAdministrator = parser.value(createAdministrator);
    options.fullName = parser.value(fullName);
    options.serviceCode = parser.isSet(serviceCode);
    options.copyDatabase = parser.isSet(copyDatabase);
    return app::runDesktopProgram(app, options);
}
