#pragma once

#include "purchasing/approval/ApprovalChain.h"
#include "purchasing/orders/Installation.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::modules {
class TDM;
class TDMobj;
} // namespace core::modules

namespace purchasing::approval {

class ApprovalMail;

// "Poslat ke schválení" of the current order (TDMobj.fftObjH): the checks in
// their order (writer, not sent out, deadline, the installations' fields,
// the series' limit, its budget), then in one transaction the order taken
// into approval only while nobody else has sent it, one approval row per
// approver of the series and the lowest level with an approver in force
// activated. The notice to that level goes out after the commit. When the
// writer is the only approver in force, on level 1, he approves it himself
// through the approval queue's routine.
class SendForApproval
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    SendForApproval(core::modules::TDMobj &dm, core::modules::TDM &main, core::Prompt &prompt,
                    const core::Clock &clock, ApprovalMail &mail, int user);

    // The steps of the sending's transaction, in their order.
    enum Step { Take = 1, OrderRows, ApprovalRows, Activate, Commit };

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // True when the order went into approval (or was approved by its writer).
    bool PoslatKeSchvaleni();
    // The budget caption the check left; empty when no period covered it.
    const QString &caption() const { return m_caption; }

    static QString alreadySentText();

private:
    struct Approver;
    struct Sending;

    void enter(Step step);
    bool installation(orders::Installation which) const;
    bool checkFields(qint64 order);
    bool readTotals(Sending &sending);
    bool checkSeriesLimit(Sending &sending);
    bool checkBudget(const Sending &sending);
    void readApprovers(Sending &sending);
    bool confirmApprovers(const Sending &sending);
    bool takeIntoApproval(Sending &sending, QList<ApprovalChain::Row> &written);
    bool approvesOwn(qint64 order, const QList<ApprovalChain::Row> &written);
    bool approveDirectly(qint64 order);

    core::modules::TDMobj &m_dm;
    core::modules::TDM &m_main;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    ApprovalMail &m_mail;
    int m_user;
    QString m_caption;
    std::function<void(Step)> m_stepHook;
};

} // namespace purchasing::approval
