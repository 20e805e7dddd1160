#pragma once

#include "handheld/maintenance/ReportNotification.h"
#include "handheld/remote/ReportMailText.h"

#include <QDateTime>
#include <QString>

namespace handheld::shell {
struct HandheldUser;
}

namespace handheld::maintenance {

using ReportMailFields = remote::ReportMailFields;

// The texts of a report event's mail, with the placeholder "[PorHlas]" for
// the number (the service puts it in): the body, the long subject and the
// short one (machine and cost centre where the installation says so).
class ReportMail
{
public:
    // suffix: the event's word after the subjects ("PŘEVZATO"), none for a
    // new report.
    static ReportNotification::Event event(const QString &name, const ReportMailFields &fields,
                                           const QString &suffix, bool costCentreSubject);
    // The journal of a report's text: the text, an empty line, the line
    // "------------------- " + date and time + ", " + login + "(" + full
    // name + the event's text, an empty line, the note when given and an
    // empty line; every line ended by CR LF.
    static QString journal(const QString &popis, const QDateTime &now,
                           const shell::HandheldUser &user, const QString &eventText,
                           const QString &note);
};

} // namespace handheld::maintenance
