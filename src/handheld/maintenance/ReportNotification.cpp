/*
 * Sends a report event to the service as one remote call and shows the user its outcome, and
 * separately has the service test the rule filters. Both paths end in the prompt, and a remote
 * error is caught and shown here, not passed on to the caller.
 */
#include "handheld/maintenance/ReportNotification.h"

#include "core/app/Prompt.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

ReportNotification::ReportNotification(remote::RemoteDatabase &database, core::Prompt &prompt)
    : m_database(database)
    , m_prompt(prompt)
{
}

void ReportNotification::notify(const Event &event, bool journal)
{
    QJsonObject reply;
    // A remote error is turned into a reply of the same shape the service sends, so the lines
    // below report both kinds of failure in one way.
    try {
        reply = m_database.call(u"reportNotify"_s,
                                {{u"event"_s, event.event},
                                 {u"porHlas"_s, event.porHlas},
                                 {u"body"_s, event.body},
                                 {u"subjectLong"_s, event.subjectLong},
                                 {u"subjectShort"_s, event.subjectShort},
                                 {u"costCentreSubject"_s, event.costCentreSubject},
                                 {u"journal"_s, journal}});
    } catch (const remote::RemoteError &error) {
        reply = {{u"failed"_s, error.text()}};
    }
    // A reply may hold both mails and an error, so the queued mails are shown first. Without
    // "mails" the array is empty and nothing is shown.
    for (const QJsonValue &mail : reply.value(u"mails"_s).toArray())
        m_prompt.message(u"Mail:"_s + mail.toString());
    if (reply.contains(u"failed"_s))
        m_prompt.error(u"Mail sending error:\r\n\r\n"_s + reply.value(u"failed"_s).toString());
}

void ReportNotification::testFilters()
{
    QJsonArray failed;
    try {
        failed = m_database.call(u"reportFilterTest"_s, {}).value(u"failed"_s).toArray();
    } catch (const remote::RemoteError &error) {
        // Returning here matters: failed is still empty, and going on would show the success
        // message.
        m_prompt.error(error.text());
        return;
    }
    for (const QJsonValue &value : failed) {
        const QJsonObject rule = value.toObject();
        m_prompt.error(tr("Chyba PorFP: ") + QString::number(rule.value(u"porFP"_s).toInt())
                       + tr(" - filtr č. ") + QString::number(rule.value(u"filtrHlas"_s).toInt())
                       + u"\r\n\r\n"_s + rule.value(u"text"_s).toString());
    }
    if (failed.isEmpty())
        m_prompt.message(tr("Kontrola OK!"));
}

} // namespace handheld::maintenance
