/*
 * Runs the RAVELLA text import from the configured folder, then re-reads the shared material lists
 * so that open screens show the new rows. The same run is handed to the job owners as a callback.
 */
#include "stock/forms/RavellaImportRun.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/forms/WaitCursor.h"
#include "shell/jobs/JobOwners.h"
#include "stock/erp/RavellaFileImport.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

void reread(core::data::TableDataset &dataset)
{
    // A closed dataset stays closed; only one already showing rows needs them read again.
    if (dataset.isActive())
        dataset.refresh();
}

} // namespace

void runRavellaImport(core::AppContext &context)
{
    const QString folder =
        core::schema::ParamRow(context.connection).value(u"RavellaTXT"_s).toString().trimmed();
    // A blank setting, or one of spaces alone, ends the run silently.
    if (folder.isEmpty())
        return;
    erp::RavellaFileImport::Outcome outcome;
    {
        // The block ends the wait cursor before any warning is shown.
        core::services::WaitCursor wait;
        outcome = erp::RavellaFileImport(context.connection, context.clock).run(folder);
    }
    core::data::DataModules &modules = ui::forms::dataModules(context);
    // Lists are re-read after a stopped run too, before its warning appears.
    reread(modules.get<core::modules::TDM2>().fftMatCis);
    auto &stock = modules.get<core::modules::TDMsklad>();
    for (core::data::TableDataset *list :
         {&stock.fftCisSkupMat, &stock.fftCisDruhyMat, &stock.nxKategorie1, &stock.nxKategorie2,
          &stock.nxKategorie3})
        reread(*list);
    if (!outcome.failure.isEmpty())
        context.prompt.warning(
            QCoreApplication::translate("stock::TfmImports", "Import RAVELLA ... přerušen.")
            + u"\n"_s + outcome.failure);
}

void attachRavellaImport(shell::jobs::JobOwners &owners, core::AppContext &context)
{
    // The callback keeps a reference, so the context must outlive it.
    owners.RavellaImport = [&context] { runRavellaImport(context); };
}

} // namespace stock
