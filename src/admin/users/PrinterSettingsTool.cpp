/*
 * Looks for a known printer tool on the search path, in a fixed order of preference, and can start
 * the first one found as a process of its own.
 */
#include "admin/users/PrinterSettingsTool.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace admin::users {

QStringList PrinterSettingsTool::command()
{
    // CUPS' own dialog first, then the printer pages of the large desktops.
    const QList<QStringList> candidates{{u"system-config-printer"_s},
                                        {u"kcmshell6"_s, u"kcm_printer_manager"_s},
                                        {u"gnome-control-center"_s, u"printers"_s}};
    for (const QStringList &candidate : candidates) {
        const QString program = QStandardPaths::findExecutable(candidate.front());
        // The found path replaces the bare name and the arguments follow, so the second candidate
        // gives the full path of kcmshell6 and then kcm_printer_manager.
        if (!program.isEmpty())
            return QStringList{program} + candidate.mid(1);
    }
    return {};
}

bool PrinterSettingsTool::start()
{
    const QStringList found = command();
    // The empty test must come first, since front() needs at least one element.
    return !found.isEmpty() && QProcess::startDetached(found.front(), found.mid(1));
}

} // namespace admin::users
