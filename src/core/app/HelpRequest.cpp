/*
 * Sorts out the command line straight from argc and argv: it scans for requests that need no
 * window, and checks the options through the parser without ending the process itself.
 */
#include "core/app/HelpRequest.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <QtGlobal>

namespace core {

bool asksOnlyForHelpOrVersion(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v"
            || arg == "--version")
            return true;
    }
    return false;
}

void answerHelpWithoutDisplay(int argc, char *argv[],
                              std::initializer_list<const char *> windowless)
{
    bool withoutWindow = asksOnlyForHelpOrVersion(argc, argv);
    // Matches by prefix, so "--create-administrator=x" counts as well as the bare option; argv[0],
    // the program's path, is skipped.
    for (int i = 1; i < argc && !withoutWindow; ++i)
        for (const char *option : windowless)
            withoutWindow = withoutWindow || QByteArray(argv[i]).startsWith(option);
    // Qt chooses its platform plugin while the application object is constructed, so this has to
    // run before that.
    if (withoutWindow)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool commandLineValid(QCommandLineParser &parser, int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (parser.parse(arguments))
        return true;
    QTextStream errors(stderr);
    const QString program = QFileInfo(arguments.value(0)).fileName();
    errors << program << ": " << parser.errorText() << Qt::endl
           << "Try '" << program << " --help' for the options." << Qt::endl;
    return false;
}

} // namespace core
