#pragma once

#include <QCoreApplication>
#include <QVariant>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMobj;
}
namespace purchasing::orders {
class OrderContext;
}

namespace purchasing::followup {

// "Objednávka" of the follow-up lists: the order form on the list's order.
// The user needs a row in the order's series. With that row's right to edit
// after approval (JeUprPoSchv, and the user not read-only) the order views
// become writable and the order form lets him change this one approved
// order; without it the views keep the series rights they have, so an order
// of a series the user only browses stays read-only.
class OrderJump
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjKodeslani)

public:
    enum class Outcome {
        Busy,        // the order form lists several orders: it is not moved
        NoSeriesRow, // the user has no row in the order's series
        Ready,       // the order form may open on the order
    };

    OrderJump(core::modules::TDMobj &dm, orders::OrderContext &orders, core::Prompt &prompt,
              int user, bool readOnlyUser);

    // Checks the jump and, with the right, readies the views and the order
    // form's next opening. formOpen: the order form exists.
    Outcome prepare(qint64 order, const QVariant &series, bool formOpen);
    bool editable() const { return m_editable; }
    // After the order form opened on the order: tells the user he may change it.
    void shown();

private:
    core::modules::TDMobj &m_dm;
    orders::OrderContext &m_orders;
    core::Prompt &m_prompt;
    int m_user;
    bool m_readOnlyUser;
    bool m_editable = false;
};

} // namespace purchasing::followup
