#include "statistics/forms/MtbfImportJob.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/schema/upgrade/ParamRow.h"
#include "shell/jobs/JobLog.h"
#include "shell/jobs/JobOwners.h"
#include "statistics/mtbf/AvailableTimeImport.h"
#include "statistics/mtbf/MtbfByMachine.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace statistics {

void attachMtbfImport(shell::jobs::JobOwners &owners, core::AppContext &context,
                      shell::jobs::JobLog &log)
{
    owners.mtbfImport = [&context, &log] {
        const auto stored = mtbf::StoredImport::of(
            core::schema::ParamRow(context.connection).value(u"MTBFpath"_s).toString());
        if (stored.specPath.isEmpty())
            return;
        const auto spec = mtbf::ImportSpec::load(stored.specPath);
        const auto outcome =
            mtbf::AvailableTimeImport(context.connection).run(spec.sourceFile, spec, stored.group);
        const QString today = context.clock.today().toString(u"dd.MM.yyyy"_s);
        const QString file = u"MTBFerror.log"_s;
        for (const QString &error : outcome.errors)
            log.appendLine(file, today + u' ' + error);
        if (!outcome.errors.isEmpty())
            log.appendLine(file,
                           today + u" Total Errors:"_s + QString::number(outcome.errors.size())
                               + u" !!!"_s);
        if (outcome.imported == 0) {
            log.appendLine(file, today + u" Total Imported=0 !!!"_s);
            return;
        }
        // The new available time changes the figures of those days: their
        // failure totals are written again as a recomputation would.
        std::vector<mtbf::MachineRef> machines = mtbf::machinesOf(context.connection);
        const QSet<QString> written(outcome.machines.cbegin(), outcome.machines.cend());
        std::erase_if(machines,
                      [&](const mtbf::MachineRef &m) { return !written.contains(m.number); });
        mtbf::MtbfByMachine(context.connection)
            .compute(machines, outcome.firstDay, outcome.lastDay);
    };
}

} // namespace statistics
