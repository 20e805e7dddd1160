#pragma once

#include "failures/notify/NotificationRecipient.h"

#include <QString>

#include <functional>
#include <vector>

namespace core::db {
class Connection;
}

namespace failures::notify {

class ReportFilterMatch;

// The one walk of the notification rules that e-mail, SMS and pager files
// share: a recipient takes part when it is active, its rule exists and is
// active, the rule's stored filter exists, the report matches that filter and
// (unless the walk is for any event) the rule is for the event.
class RecipientWalk
{
public:
    enum class Order { ByCode, ByRule }; // index byDefault / byPorFP of SznPager

    RecipientWalk(const core::db::Connection &connection, const ReportFilterMatch &match);

    // The recipients taking part, in the order asked; an empty event takes
    // every event (pager files).
    std::vector<NotificationRecipient> run(const QString &event, Order order = Order::ByCode);

    // Of the last run: whether any filter was tested, and whether one of
    // those selected any report at all.
    bool anyFilterTested() const { return !m_testedNumbers.empty(); }
    bool anyFilterSelects() const;

private:
    const core::db::Connection &m_connection;
    const ReportFilterMatch &m_match;
    std::vector<int> m_testedNumbers;
};

} // namespace failures::notify
