#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace purchasing::approval {

class ApprovalMail;

// The approval tab of the order form: which of its menu items an order
// offers, and "Refresh", which starts the next level of a chain that
// stopped between levels.
class OrderApprovalActions
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    OrderApprovalActions(core::db::Connection &connection, const core::Clock &clock,
                         core::Prompt &prompt, int user);

    // "Refresh": offered while the order is in approval and not approved.
    bool refreshOffered(qint64 order) const;
    // The user's level for a quick approval of the order: his first approver
    // row in force in the order's series when its level is at least the
    // order's highest level in force; 0 when he may not (the order not in
    // approval, approved or cancelled, too).
    int quickLevel(qint64 order) const;

    // "Refresh", one transaction: the next level activated (one "OK"), or,
    // with every approver in force approved, the final approval. Its
    // notices go out after the commit. True when something changed.
    bool refresh(qint64 order, ApprovalMail &mail);

private:
    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    core::Prompt &m_prompt;
    int m_user;
};

} // namespace purchasing::approval
