#pragma once

#include <QJsonObject>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace handheld::remote {

class SessionTransaction;
class UserAccess;

// The notification mails of a report event, queued on the server: the rules
// of the event whose stored filter the report passes (the filter language
// with bound values, as the desktop's notifications match them), one Mail row
// per rule to its recipients' addresses, and the delivery lines in the
// report's text. The device gives only the event, the report number and the
// texts; it never holds a rule's SQL.
class ReportNotifyCall
{
public:
    static constexpr auto call = "reportNotify";
    static constexpr auto testCall = "reportFilterTest";

    // body: event, porHlas, body, subjectLong, subjectShort, journal.
    // Answers {"mails": [addresses per queued rule]} and, when a rule failed,
    // "failed": its text (the rules before it stay queued). A new report
    // ("NoveHlas") is notified only by the session that committed it, once.
    static QJsonObject run(const QJsonObject &body, core::db::Connection &connection,
                           const UserAccess &access, SessionTransaction &transaction,
                           const core::Clock &clock);
    // TestFiltruPager: the active rules' filters the server cannot use,
    // {"failed": [{"porFP", "filtrHlas", "text"}]}.
    static QJsonObject testFilters(core::db::Connection &connection, const core::Clock &clock);
};

} // namespace handheld::remote
