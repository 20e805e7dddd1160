#pragma once

#include <QJsonObject>
#include <QVariant>

#include <utility>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace handheld::remote {

struct RemoteUser;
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

    // The event a device's write performs on a report, with its number:
    // a new report, a take-over, a postponement; none for any other write.
    static std::pair<QString, int> eventOf(const QJsonObject &write, const QVariant &generated);
    // body: event, porHlas, journal, costCentreSubject. Answers {"mails":
    // [addresses per queued rule]} and, when a rule failed, "failed": its
    // text (the rules before it stay queued). An event is notified only by
    // the session that committed it, once; subject and body are composed
    // from the stored report.
    static QJsonObject run(const QJsonObject &body, core::db::Connection &connection,
                           const UserAccess &access, SessionTransaction &transaction,
                           const core::Clock &clock);
    // TestFiltruPager: the active rules' filters the server cannot use,
    // {"failed": [{"porFP", "filtrHlas", "text"}]}.
    // Only an administrator (role 1), who keeps the rules, runs it.
    static QJsonObject testFilters(core::db::Connection &connection, const RemoteUser &user,
                                   const core::Clock &clock);
};

} // namespace handheld::remote
