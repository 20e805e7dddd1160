#pragma once

#include "purchasing/approval/ApprovalChain.h"
#include "purchasing/approval/ApprovalMail.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

namespace core::db {
class Connection;
}

namespace purchasing::approval {

// The writes of an order's approval chain, made inside the caller's
// transaction: activating a level, the final approval with its snapshot and
// the rejection. Each answers the notice it leaves for after the commit.
class ApprovalSteps
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmSchvaleniObj)

public:
    ApprovalSteps(core::db::Connection &connection, QDateTime now);

    // The order's approval rows not closed by a rejection.
    QList<ApprovalChain::Row> rows(qint64 order) const;

    // Every row of the level active; its approvers in force get the order
    // flag and the notice "Objednávka ke schválení č. …".
    ApprovalNotice activate(qint64 order, int level);
    // Takes the chain's next step: a level activated or the final approval.
    // Answers the notice of that step (none while a level still decides).
    ApprovalNotice advance(qint64 order, bool *approved = nullptr);
    // Approved: the header's flags, SchvalenoKc = KcNab, the copy into
    // ObjHz/ObjRz, the series' senders flagged; the notice goes to every
    // sender of the series. False when the order was no longer in approval.
    bool finalApproval(qint64 order, ApprovalNotice *notice);
    // Rejected: the header's flags, every open row closed, the material on
    // order released, the writer told. False when the order was already
    // rejected (then nothing is released again).
    bool reject(qint64 order, ApprovalNotice *notice);

    // The rows' open quantities (ordered less received) taken off the
    // catalogue's quantity on order; clearEmpty: a material with nothing left
    // on order loses its delivery date and order number.
    static void releaseOpenQuantities(core::db::Connection &connection, qint64 order,
                                      bool clearEmpty);

    // Another decision got there first.
    static QString alreadyDecidedText();

private:
    void setStateFlags(qint64 order, bool inApproval, bool approved, bool rejected);
    void snapshot(qint64 order);
    QString orderNumber(qint64 order) const;

    core::db::Connection &m_connection;
    QDateTime m_now;
};

} // namespace purchasing::approval
