/*
 * Builds an xdg-email command line from the public fields and runs it through the runner passed
 * in, which must outlive this object. Send collects the arguments at the time of the call and
 * keeps the exit code for lastError.
 */
#include "ui/widgets/TMAPIMail.h"

#include "ui/widgets/ProcessRunner.h"

using namespace Qt::StringLiterals;

namespace ui::widgets {

TMAPIMail::TMAPIMail(ProcessRunner &runner)
    : m_runner(runner)
{
}

QStringList TMAPIMail::arguments() const
{
    QStringList copies;
    QStringList blind;
    QStringList main;
    // The prefix decides the list and is cut off: "cc: office" becomes the copy "office". Blank
    // lines are dropped.
    for (const QString &line : Recipients) {
        if (line.startsWith(u"BCC:"_s, Qt::CaseInsensitive))
            blind << line.mid(4).trimmed();
        else if (line.startsWith(u"CC:"_s, Qt::CaseInsensitive))
            copies << line.mid(3).trimmed();
        else if (line.startsWith(u"SMTP:"_s, Qt::CaseInsensitive))
            main << line.mid(5)
                        .trimmed(); // Simple MAPI's address type; the desktop takes the address
        else if (!line.trimmed().isEmpty())
            main << line.trimmed();
    }
    QStringList arguments{u"--utf8"_s};
    for (const QString &copy : copies)
        arguments << u"--cc"_s << copy;
    for (const QString &copy : blind)
        arguments << u"--bcc"_s << copy;
    if (!Subject.isEmpty())
        arguments << u"--subject"_s << Subject;
    if (!Body.isEmpty())
        arguments << u"--body"_s << Body;
    for (const QString &path : Attachments)
        arguments << u"--attach"_s << path;
    // The main recipients carry no option of their own, so they follow the options as bare
    // arguments.
    return arguments + main;
}

bool TMAPIMail::Send()
{
    FLastError = m_runner.run(u"xdg-email"_s, arguments());
    return FLastError == 0;
}

} // namespace ui::widgets
