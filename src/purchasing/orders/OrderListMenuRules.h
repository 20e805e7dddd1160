#pragma once

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace purchasing::orders {

// What the order list's menu offers on the current order, read each time it
// opens: "STORNO" for an order not rejected, in approval or cancelled, to a
// user the series does not bar from cancelling; "JeVzor" to a user who may
// change orders after approval, ticked on a template; the listed orders'
// "Přepočet" to the administrator alone.
class OrderListMenuRules
{
public:
    struct Offer
    {
        bool cancel = false;
        bool templateEnabled = true;
        bool templateTicked = false;
        bool recalculate = false;
    };

    OrderListMenuRules(const core::db::Connection &connection, int user, bool administrator);

    // "Zakázka": in the job-link installation only, for an order with its job.
    struct JobOffer
    {
        bool shown = false;
        bool enabled = false;
    };
    static JobOffer jobOffer(const core::data::Dataset &orders, bool jobLinkInstallation);

    // orders stands on the current order (or is empty).
    Offer offer(const core::data::Dataset &orders) const;

private:
    const core::db::Connection &m_connection;
    int m_user;
    bool m_administrator;
};

} // namespace purchasing::orders
