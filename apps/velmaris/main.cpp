#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/HelpRequest.h"
#include "core/app/Texts.h"
#include "core/app/forms/MessageBoxPrompt.h"
#include "core/connection/ConnectionSettings.h"
#include "core/db/Connection.h"
#include "core/startup/MainWindowStart.h"
#include "core/startup/forms/DialogServerChooser.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/TfrmSplash.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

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

} // namespace

int main(int argc, char *argv[])
{
    core::answerHelpWithoutDisplay(argc, argv);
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

    if (parser.isSet(selectDatabase))
        DetekceServeruF10(registry, prompt);

    auto splash = std::make_unique<shell::TfrmSplash>();
    splash->show();
    QApplication::processEvents();

    core::AppContext context{NxDbMain, registry, texts, clock, prompt, {}, {}, false};
    core::startup::DialogServerChooser chooser(registry, prompt);
    core::startup::MainWindowStart::Steps steps;
    // Until user accounts exist every start is let in.
    steps.login = [&context] {
        context.JeLogin = true;
        return true;
    };
    core::startup::MainWindowStart start(context, chooser, std::move(steps));
    if (!start.run(QApplication::applicationDirPath(), arguments.value(0)))
        return 1;

    shell::TfrmMain frmMain(context);
    frmMain.show();
    splash.reset();
    return QApplication::exec();
}
