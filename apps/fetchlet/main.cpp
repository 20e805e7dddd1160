/*
 * Answers help and version itself, then gives the launcher its folder, the remaining arguments and
 * the profile folder, and turns the result of run into the exit code.
 */
#include "core/app/HelpRequest.h"
#include "core/app/forms/MessageBoxPrompt.h"
#include "launcher/DetachedProcessStarter.h"
#include "launcher/FileAttributes.h"
#include "launcher/Launcher.h"
#include "launcher/LocalFolder.h"
#include "launcher/VerifiedCopier.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcessEnvironment>

int main(int argc, char *argv[])
{
    // Comes before QApplication, whose construction needs a display.
    core::answerHelpWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fetchlet"));
    QApplication::setApplicationVersion(QStringLiteral(VELMARIS_VERSION));

    // The launcher has no options of its own beyond help and version; everything
    // else is for the program it starts, so unknown options are not errors.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Keeps the local copy of Velmaris up to date and starts it"));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    // From the first positional argument on, the parser leaves options alone: in "fetchlet plant
    // --version" the version option belongs to the started program.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // parse() rather than process(), which would end the program on an unknown option. It does not
    // act on help or version either, so both are asked for by hand below.
    parser.parse(QApplication::arguments());
    if (parser.isSet(helpOption))
        parser.showHelp();
    if (parser.isSet(versionOption))
        parser.showVersion();

    core::MessageBoxPrompt prompt;
    launcher::DetachedProcessStarter starter;
    const launcher::FileAttributes attributes;
    const launcher::VerifiedCopier copier;
    launcher::Launcher fetchlet(prompt, starter, attributes, copier);
    const bool started = fetchlet.run({
        .launcherFolder = QApplication::applicationDirPath() + u'/',
        .arguments = QApplication::arguments().mid(1),
        .profileFolder =
            launcher::LocalFolder::profileFolder(QProcessEnvironment::systemEnvironment()),
    });
    // The exit code tells whether the start succeeded, not how the started program ended.
    return started ? 0 : 1;
}
