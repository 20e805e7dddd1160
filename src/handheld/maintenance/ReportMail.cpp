#include "handheld/maintenance/ReportMail.h"

#include "handheld/shell/HandheldUser.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

// The mail's own line break: line feed, then carriage return.
const QString lineBreak = u"\n\r"_s;
const QString crlf = u"\r\n"_s;
const QString dateTime = u"d.M.yyyy H:mm:ss"_s;

} // namespace

ReportNotification::Event ReportMail::event(const QString &name, const ReportMailFields &f,
                                            const QString &suffix, bool costCentreSubject)
{
    const QString after = suffix.isEmpty() ? QString() : u' ' + suffix;
    ReportNotification::Event event;
    event.event = name;
    event.body = u"QVX č.hlášení [PorHlas] ("_s + f.zkratkaHlas + u") "_s + lineBreak
        + u"Stroj č. : "_s + f.evidCislo + u" - "_s + f.nazev + lineBreak + u"TypHlášení : "_s
        + f.typHlas + lineBreak + u"Umístění : "_s + f.umisteni + lineBreak + u"Nahlásil : "_s
        + f.kdo + u" ("_s + f.kdy.toString(dateTime) + u") "_s + lineBreak + lineBreak + f.popis;
    event.subjectLong = f.evidCislo + u" ("_s + f.zkratkaHlas + u") "_s + f.typHlas + after;
    event.subjectShort = costCentreSubject
        ? QString(u"QVX č.hlášení [PorHlas] - "_s + f.evidCislo + u" - "_s + f.naklStredisko
                  + u" ("_s + f.zkratkaHlas + u")"_s)
        : QString(u"QVX č.hlášení [PorHlas] ("_s + f.zkratkaHlas + u")"_s + after);
    return event;
}

QString ReportMail::journal(const QString &popis, const QDateTime &now,
                            const shell::HandheldUser &user, const QString &eventText,
                            const QString &note)
{
    QString text = popis + crlf + crlf + u"------------------- "_s + now.toString(dateTime)
        + u", "_s + user.loginName + u'(' + user.fullName + eventText + crlf + crlf;
    if (!note.isEmpty())
        text += note + crlf;
    return text + crlf;
}

} // namespace handheld::maintenance
