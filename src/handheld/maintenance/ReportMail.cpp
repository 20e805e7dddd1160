/*
 * Builds the notification event and the journal text that the report actions store and send.
 */
#include "handheld/maintenance/ReportMail.h"

#include "handheld/shell/HandheldUser.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

const QString crlf = u"\r\n"_s;
const QString dateTime = u"d.M.yyyy H:mm:ss"_s;

} // namespace

ReportNotification::Event ReportMail::event(const QString &name, const ReportMailFields &f,
                                            const QString &suffix, bool costCentreSubject)
{
    // The number is not set in the returned event; ReportActions::succeeded() fills porHlas in
    // after the commit.
    const remote::ReportMailText text = remote::ReportMailText::of(f, suffix, costCentreSubject);
    ReportNotification::Event event;
    event.event = name;
    event.body = text.body;
    event.subjectLong = text.subjectLong;
    event.subjectShort = text.subjectShort;
    event.costCentreSubject = costCentreSubject;
    return event;
}

QString ReportMail::journal(const QString &popis, const QDateTime &now,
                            const shell::HandheldUser &user, const QString &eventText,
                            const QString &note)
{
    // The old text is kept in front, so entries run from oldest to newest. Hours have no leading
    // zero, as in 7:04:09. eventText follows the full name directly, with no separator and no
    // closing bracket added here.
    QString text = popis + crlf + crlf + u"------------------- "_s + now.toString(dateTime)
        + u", "_s + user.loginName + u'(' + user.fullName + eventText + crlf + crlf;
    if (!note.isEmpty())
        text += note + crlf;
    return text + crlf;
}

} // namespace handheld::maintenance
