/*
 * Puts chosen workers into a plan row's worker rows, first making sure a profession stands above
 * them; a later responsible worker overwrites an earlier one in ZodOsoba.
 */
#include "maintenance/plan/PlanWorkerChoice.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

using namespace Qt::StringLiterals;

namespace machines::plan {

bool PlanWorkerChoice::mayInsertWorker(const core::data::Dataset &professions)
{
    return professions.isActive() && !professions.isEmpty()
        && !professions[u"KodProfs"_s].asString().trimmed().isEmpty();
}

void PlanWorkerChoice::take(const Target &target, const QList<quint32> &chosen,
                            const std::function<QString(quint32)> &professionOf)
{
    const bool single = chosen.size() == 1;
    for (const quint32 worker : chosen) {
        const QString profession = professionOf(worker).trimmed();
        // Runs only while no profession row exists; once the first worker's is posted, the
        // following workers go under it whatever their own profession.
        if (target.professions.isEmpty() && !profession.isEmpty()) {
            target.professions.append();
            target.professions[u"KodProfs"_s].setValue(profession);
            target.professions.post();
        }
        // Without professions, a first worker whose own is blank ends the whole choice here, so
        // the workers after him are not tried.
        if (!mayInsertWorker(target.professions))
            return;
        if (single && !target.workers.isEmpty()) {
            target.workers.edit();
        } else {
            target.workers.append();
        }
        target.workers[u"OsobniCislo"_s].setValue(worker);
        if (!single)
            target.workers.post();
        if (target.workers[u"ZodOsoba"_s].asBool()) {
            target.plan.edit();
            target.plan[u"ZodOsoba"_s].setValue(worker);
            target.plan.post();
        }
    }
}

} // namespace machines::plan
