#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::approval {

class ApprovalMail;

// "Objednávky ke schválení": the approval rows active for the logged user
// (undecided, in force, of the level deciding now), and his decisions on the
// current one. Each decision is one transaction: the row taken only while it
// is still his to decide, then the chain's next step; the notices go out
// after the commit.
class ApprovalQueue
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmSchvaleniObj)

public:
    ApprovalQueue(core::modules::TDMobj &dm, core::Prompt &prompt, const core::Clock &clock,
                  ApprovalMail &mail, int user);
    ~ApprovalQueue();
    ApprovalQueue(const ApprovalQueue &) = delete;
    ApprovalQueue &operator=(const ApprovalQueue &) = delete;

    // Whether the user has a row to decide (read straight from the table).
    static bool hasRows(const core::db::Connection &connection, int user);

    // TDMobj.fftSchvalObjAll limited to the user's rows to decide, by order.
    core::data::TableDataset &rows() const;
    void open();
    void refresh();
    bool isEmpty() const;
    bool locate(qint64 order);

    // "Schválit" on the current row: the question, then the decision.
    // notify false: no notice of this approval (approving on the writer's
    // behalf). True when it was written.
    bool approve(bool notify = true);
    // "Zamítnout" on the current row.
    bool reject();
    // The order form's quick approval of an order: "Schválit" then decides
    // that order, whichever row is current. After the question, in one
    // transaction: the user's own row put in force and active (or written at
    // his level), every other undecided row in force approved with the
    // reason "Zrychlené schválení", his own approval and the chain's step.
    // Only for an approver in force of the series at or above the order's
    // highest level in force.
    void setQuickOrder(qint64 order) { m_quickOrder = order; }
    // The order the last decision approved finally (0: none).
    qint64 finallyApproved() const { return m_finallyApproved; }
    qint64 quickOrder() const { return m_quickOrder; }

    // "Budget :" and "Zbývá :" of the current row's series for the period
    // covering its issue day; none without such a period.
    struct BudgetFigures
    {
        QString budget;
        core::services::Money remaining;
    };
    std::optional<BudgetFigures> Budget();

private:
    enum class Decision { Approve, Reject };
    bool decide(Decision decision, bool notify);
    // The quick approval's writes before the user's own approval; the
    // refusal when the order may not be approved quickly.
    QString prepareQuick(qint64 order);

    core::modules::TDMobj &m_dm;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    ApprovalMail &m_mail;
    int m_user;
    qint64 m_quickOrder = 0;
    qint64 m_finallyApproved = 0;
    QString m_savedIndex;
};

} // namespace purchasing::approval
