#include "core/app/HelpRequest.h"

#include <QByteArray>
#include <QtGlobal>

namespace core {

bool asksOnlyForHelpOrVersion(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

void answerHelpWithoutDisplay(int argc, char *argv[])
{
    if (asksOnlyForHelpOrVersion(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace core
