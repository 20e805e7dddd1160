#pragma once

#include <QObject>

#include <functional>

namespace handheld::remote {
class RemoteDatabase;
}
namespace handheld::shell {
struct PocketaSettings;
}

namespace handheld::maintenance {

class ReportNotice;

// TimerNewHlasTimer: while a user is logged in, the newest pending report of
// his rights and his new-report condition (the server puts them together)
// is looked for; one newer than the last announced or seen is announced by
// the callout and the desktop's notification. The callout holds further
// announcements until it is dismissed, which marks everything found as seen.
// The first poll of an installation only records the newest number.
class NewReportPoll : public QObject
{
    Q_OBJECT

public:
    static inline const QString noticeName = QStringLiteral("Pocketa");

    NewReportPoll(remote::RemoteDatabase &database, shell::PocketaSettings &settings,
                  std::function<bool()> networkTest, ReportNotice &notice,
                  QObject *parent = nullptr);

    // One tick; errors find nothing this tick and say nothing.
    void poll();
    // The callout dismissed: the reports found so far are seen.
    void dismiss();
    bool calloutShown() const { return m_callout; }
    int newest() const { return m_newest; }

Q_SIGNALS:
    // The callout shown with its text, or hidden.
    void calloutChanged(bool shown, const QString &text);
    // The title's colour: red while the network test fails, else black.
    void titleColourChanged(quint32 argb);

private:
    remote::RemoteDatabase &m_database;
    shell::PocketaSettings &m_settings;
    std::function<bool()> m_networkTest;
    ReportNotice &m_notice;
    int m_newest = 0; // vNewPorHlas
    bool m_running = false;
    bool m_callout = false;
    bool m_titleRed = false;
};

} // namespace handheld::maintenance
