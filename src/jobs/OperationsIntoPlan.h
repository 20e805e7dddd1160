#pragma once

#include <QCoreApplication>
#include <QVariant>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMzak;
}

namespace jobs {

// The operations of a "Do plánu" job carried out with the maintenance tools:
// an operation becomes a plan row of the job's machine (its kind, the next
// number of that kind), a default worker's report goes into the plan through
// the jobs module, and the "Do plánu" flag needs the job's machine.
class OperationsIntoPlan
{
    Q_DECLARE_TR_FUNCTIONS(jobs::OperationsIntoPlan)

public:
    // The kind an operation without one is planned under.
    static inline const QString defaultKind = QStringLiteral("NS-intOpr");

    OperationsIntoPlan(core::modules::TDMzak &dm, core::Prompt &prompt);

    // The "Do plánu" box clicked: the flag turned and the header saved; a job
    // without a machine is told so and keeps it off. The new value.
    bool toggleJobToPlan();
    // "Zaplánovat operaci" is offered: a "Do plánu" job's operation neither
    // planned, written off nor finished.
    bool planOffered() const;
    // "Zaplánovat operaci": the current operation after the question; true
    // when a plan row was written.
    bool planCurrent();
    // "Zaplánovat všechny operace": every operation of the sub-assembly that
    // may be planned, one summary. The number planned.
    int planAll();
    // "Default plán": a report of the operation type's default worker; true
    // when one was written.
    bool addDefaultWorkReport();

    // The number of a new plan row of the machine and kind: one above the
    // last of the kind among the machine's plan rows not skipped, else above
    // the highest of its performed maintenance, else 1.
    int nextNumber(const QVariant &machine, const QString &kind) const;

private:
    // OperaceDoPlanu for the current operation; bulk runs ask nothing and
    // tell only what stops the whole operation.
    bool plan(bool bulk);
    bool mayPlan() const;

    core::modules::TDMzak &m_dm;
    core::Prompt &m_prompt;
};

} // namespace jobs
