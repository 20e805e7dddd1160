/*
 * Decides which approval actions an order may offer and carries out the refresh that moves a
 * stopped chain on. The answers come from the stored order header, read anew for each question, so
 * unsaved edits in a form do not count. The refresh lets the chain built from the approval rows
 * name the next step and writes it in one transaction. Messages and mail follow once that
 * transaction has ended.
 */
#include "purchasing/approval/OrderApprovalActions.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "core/schema/upgrade/ParamRow.h"
#include "purchasing/approval/ApprovalMail.h"
#include "purchasing/approval/ApprovalSteps.h"

using namespace Qt::StringLiterals;

namespace purchasing::approval {

namespace {

struct OrderState
{
    bool found = false;
    bool inApproval = false;
    bool approved = false;
    bool cancelled = false;
    QVariant series;
};

// A number without a header row leaves the defaults, so callers test found before they trust the
// other flags.
OrderState stateOf(const core::db::Connection &connection, qint64 order)
{
    OrderState state;
    const auto row = connection.select(
        u"SELECT JeSchvRizeni, JeSchvaleno, JeStorno, IDradyObj FROM ObjH WHERE CisObj = ?"_s,
        {order});
    if (row->next())
        state = {true, row->value(0).toBool(), row->value(1).toBool(), row->value(2).toBool(),
                 row->value(3)};
    return state;
}

} // namespace

OrderApprovalActions::OrderApprovalActions(core::db::Connection &connection,
                                           const core::Clock &clock, core::Prompt &prompt, int user)
    : m_connection(connection)
    , m_clock(clock)
    , m_prompt(prompt)
    , m_user(user)
{
}

bool OrderApprovalActions::refreshOffered(qint64 order) const
{
    const OrderState state = stateOf(m_connection, order);
    return state.found && state.inApproval && !state.approved;
}

int OrderApprovalActions::quickLevel(qint64 order) const
{
    const OrderState state = stateOf(m_connection, order);
    if (!state.found || !state.inApproval || state.approved || state.cancelled)
        return 0;
    const auto own = m_connection.select(
        u"SELECT PoradiRozh FROM PostSchObj WHERE IDradyObj = ? AND SchUis = ? AND JePlatny = ? "
        u"ORDER BY PoradiRozh"_s,
        {state.series, m_user, true});
    if (!own->next())
        return 0;
    // The rows come sorted, so the user's lowest level in force is compared. With 3 as the order's
    // highest level, a user on 3 gets 3 and a user on 2 gets 0; one who stands on both 1 and 3
    // also gets 0, because 1 is the level read.
    const int level = own->value(0).toInt();
    const int highest =
        ApprovalChain(ApprovalSteps(m_connection, {}).rows(order)).highestLevelInForce();
    return level >= highest ? level : 0;
}

bool OrderApprovalActions::refresh(qint64 order, ApprovalMail &mail)
{
    // Tested again on the stored order, which may have been decided since the menu item was
    // offered.
    if (!refreshOffered(order))
        return false;
    ApprovalSteps steps(m_connection, m_clock.now());
    const ApprovalChain::Step step = ApprovalChain(steps.rows(order)).next();
    if (step.kind == ApprovalChain::Kind::Wait)
        return false;
    ApprovalNotice notice;
    {
        core::db::Transaction transaction(m_connection);
        if (step.kind == ApprovalChain::Kind::Activate) {
            // The repair starts the level; its approvers find it in their
            // queue by the flag.
            steps.activate(order, step.level);
        } else if (!steps.finalApproval(order, &notice)) {
            transaction.rollback();
            m_prompt.warning(ApprovalSteps::alreadyDecidedText());
            return false;
        }
        transaction.commit();
    }
    if (step.kind == ApprovalChain::Kind::Activate) {
        m_prompt.message(u"OK"_s, core::Prompt::Icon::None);
        return true;
    }
    // Only a final approval gets this far, the step that was handed the notice; an activation has
    // returned above.
    if (core::schema::ParamRow(m_connection).value(u"PoslatMailObj"_s).toBool())
        mail.sendAll({notice});
    return true;
}

} // namespace purchasing::approval
