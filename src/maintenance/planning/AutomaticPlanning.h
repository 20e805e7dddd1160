#pragma once

#include "maintenance/planning/PlanningRun.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>

namespace core::data {
class DataModules;
}
namespace core::db {
class Connection;
}

namespace maintenance::planning {

// mail(recipients, subject, body): true once the mail is sent or queued.
using PlanMail = std::function<bool(const QString &, const QString &, const QString &)>;

// The mails of the moulds of one installation (the installations named in
// the setting "Planning/CounterMailInstallations"): machines of type "mail"
// whose stroke counter reached 500,000 or 800,000 are mailed to
// `Param.PathPager` once each; the stamp in `Str01` / `Str02` keeps them from
// being mailed again until it is cleared.
class MouldCounterMails
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDialogPlan)

public:
    // Answers the number of mails sent.
    static int send(core::data::DataModules &modules, const QDateTime &now, const PlanMail &mail);
};

// The nightly total planning: the run for all machines on a thread of its
// own, asking nothing and showing nothing; the message list goes by mail to
// `Eparam.MailPlanErr` when it holds lines (a failure sends IDS_37), then the
// mould counter mails. The program's cursors are read again afterwards.
class AutomaticPlanning
{
public:
    static PlanningRun::Outcome run(core::data::DataModules &modules,
                                    std::function<bool()> markOwnerConnected, const PlanMail &mail);
    // The program's cursors of what a run wrote through its own connection.
    static void readAgain(core::data::DataModules &modules);
};

} // namespace maintenance::planning
