/*
 * Connects the failure-report export to the timed jobs. Each run of the callback reads the folder
 * and the customer switch afresh, then writes the files with the context's clock as the present
 * time, so changed settings count from the next run.
 */
#include "reporting/exports/FailureReportExportJob.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/schema/upgrade/ParamRow.h"
#include "reporting/exports/FailureReportExport.h"
#include "shell/jobs/JobOwners.h"

#include <QDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace reporting {

void attachFailureReportExport(shell::jobs::JobOwners &owners, core::AppContext &context)
{
    // The callback keeps a reference to the context, which must outlive it. Trimming makes a path
    // of blanks count as empty.
    owners.HlasExp = [&context] {
        const QString folder =
            core::schema::ParamRow(context.connection).value(u"HlasExpPath"_s).toString().trimmed();
        // A run without a folder would write beside the program: the timer's
        // log names the missing setting instead.
        if (folder.isEmpty() || !QDir(folder).exists())
            throw std::runtime_error("failure-report export: folder \"" + folder.toStdString()
                                     + "\" does not exist");
        // One customer's installation reads its own columns.
        const bool customer = context.modules
            && core::modules::tdm2::installationRule(
                                  context.modules->get<core::modules::TDM>(),
                                  u"Reporting/FailureExportCustomerInstallation"_s);
        using Variant = FailureReportExport::Variant;
        // Without modules the standard columns are used. The returned file names are dropped; an
        // exception from write passes on to whoever runs the job.
        FailureReportExport(context.connection, customer ? Variant::Customer : Variant::Standard)
            .write(folder, context.clock.now());
    };
}

} // namespace reporting
