/*
 * One poll() reports a change of network state through the title colour, then asks the server for
 * the newest report number. A number above the stored one raises the notice and the callout. While
 * the callout is up no further query runs, until dismiss() stores the number and takes both down.
 */
#include "handheld/maintenance/NewReportPoll.h"

#include "handheld/maintenance/ReportNotice.h"
#include "handheld/maintenance/ReportTexts.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/PocketaSettings.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

NewReportPoll::NewReportPoll(remote::RemoteDatabase &database, shell::PocketaSettings &settings,
                             std::function<bool()> networkTest, ReportNotice &notice,
                             QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_settings(settings)
    , m_networkTest(std::move(networkTest))
    , m_notice(notice)
{
}

void NewReportPoll::poll()
{
    if (!m_settings.newReportNotice)
        return;
    const bool reachable = m_networkTest();
    // Equal flags mean a change: reachable with a red title turns it black, unreachable with a
    // black one turns it red, so a steady state emits nothing.
    if (reachable == m_titleRed) {
        m_titleRed = !reachable;
        Q_EMIT titleColourChanged(reachable ? 0xFF000000 : 0xFFFF0000);
    }
    if (!reachable || m_callout || m_running)
        return;
    m_running = true;
    try {
        const int last = m_settings.lastReportNumber;
        const remote::RemoteRows rows =
            m_database.query(u"tblNevyrHlasTimer"_s, {{u"PorHlas"_s, qMax(last, 0)}});
        const int newest = rows.isEmpty() ? 0 : rows.value(0, u"PorHlas"_s).toInt();
        // With 0 stored, a found 120 is only recorded; a later 121 is announced, and 120 stays
        // stored until the dismissal.
        if (last > 0 && newest > last) {
            const QString text = ReportTexts::text(ReportTexts::NovaHlaseni);
            m_notice.present(noticeName, text);
            m_callout = true;
            Q_EMIT calloutChanged(true, text);
        }
        // An answer without rows gives 0 and must not overwrite the stored number.
        if (newest != 0 && !m_callout)
            m_settings.lastReportNumber = newest;
        m_newest = newest;
    } catch (const remote::RemoteError &) {
        // An unusable condition or a lost answer: nothing found this tick.
    }
    m_running = false;
}

void NewReportPoll::dismiss()
{
    if (!m_callout)
        return;
    m_callout = false;
    m_running = false;
    if (m_newest > m_settings.lastReportNumber)
        m_settings.lastReportNumber = m_newest;
    m_notice.withdraw(noticeName);
    Q_EMIT calloutChanged(false, {});
}

} // namespace handheld::maintenance
