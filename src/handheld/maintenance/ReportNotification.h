#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::maintenance {

// The notification mails of a report event (NotifikaceHlaseni) and the check
// of the rules' filters (TestFiltruPager). The rules are matched and the mails
// queued by the service, for the report just committed; the device gives the
// event, the number and the texts, and shows what was queued.
class ReportNotification
{
    Q_DECLARE_TR_FUNCTIONS(ReportNotification)

public:
    struct Event
    {
        QString event; // "NoveHlas", "PrevzetiHlas", "ZmenaTypResHlas"
        int porHlas = 0;
        // With the placeholder "[PorHlas]" for the number.
        QString body;
        QString subjectLong;
        QString subjectShort;
        // The installation names machine and cost centre in the short subject.
        bool costCentreSubject = false;
    };

    ReportNotification(remote::RemoteDatabase &database, core::Prompt &prompt);

    // After the commit: "Mail:" + the addresses per queued mail; an error
    // ends the notification with its message and leaves the report saved.
    // journal: the addresses are noted in the report's text.
    void notify(const Event &event, bool journal);
    // "Kontrola OK!", or per rule the server cannot use its message.
    void testFilters();

private:
    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
};

} // namespace handheld::maintenance
