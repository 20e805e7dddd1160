/*
 * Runs one export from start to end: it asks for a period in the shared print dialog, opens the
 * query over that period, asks for a file and writes the rows to it. Each step that is cancelled
 * or fails ends the run with false. The period object belongs to the printing services, so what is
 * forced on it for this run is undone by a scope guard.
 */
#include "people/forms/SandrowExportRun.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/schema/upgrade/ParamRow.h"
#include "people/SandrowExport.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridExcelExport.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>

#include <optional>

using namespace Qt::StringLiterals;

namespace people {

namespace {

const QString generalChoice = QStringLiteral("btnObecnyVyber");

} // namespace

SandrowExportRun::Query SandrowExportRun::hoursQuery()
{
    return {SandrowExport::sql(), SandrowExport::fileName};
}

SandrowExportRun::SandrowExportRun(core::AppContext &context, Hooks hooks, Query query)
    : m_context(context)
    , m_hooks(std::move(hooks))
    , m_query(std::move(query))
{
}

QString SandrowExportRun::documentsFolder(core::AppContext &context)
{
    const int user = ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
    const QString own =
        context.connection.scalar(u"SELECT DocPath FROM UisParam WHERE KodUIS = ?"_s, {user})
            .toString();
    // A folder of blanks only counts as unset, but a set one is returned untrimmed.
    if (!own.trimmed().isEmpty())
        return own;
    return core::schema::ParamRow(context.connection).value(u"DocPath"_s).toString();
}

bool SandrowExportRun::run(QWidget *owner)
{
    if (!reporting::printsOf(m_context))
        return false;
    reporting::ParamTisk &period = reporting::printsOf(m_context)->frmParamTisk();
    // Held in an optional so that the cursor can be lifted while the file is being chosen and set
    // again afterwards.
    std::optional<core::services::WaitCursor> wait(std::in_place);
    // Covers each return below, so the next user of the shared period object finds its period
    // choice enabled again.
    const auto restore = qScopeGuard([&period, &wait] {
        period.vyberObdobiEnabled = true;
        wait.reset();
    });
    // The buttons are cleared first and the one wanted is shown after that; the other order would
    // leave none.
    period.ParamTiskTlacFalse();
    period.showButton(generalChoice);
    period.rgVyberObdobiChange(1);
    period.vyberObdobiEnabled = false;
    reporting::TfrmParamTisk dialog(owner);
    dialog.showModal(period);
    // Only a confirmed period is exported.
    const bool confirmed = dialog.result() == QDialog::Accepted;
    const QDate from = period.DatumOD().date();
    const QDate to = period.DatumDO().date();
    if (!confirmed)
        return false;
    if (!SandrowExport::validPeriod(from, to)) {
        m_context.prompt.warning(tr("Nelze!"));
        return false;
    }
    core::data::QueryDataset hours(m_context.connection, u"qSandrow"_s);
    hours.setSql(m_query.sql);
    hours.setParams(SandrowExport::params(from, to));
    // The query is opened before the file is asked for, so a failing query never troubles the user
    // with a file name.
    if (!core::data::runShowingErrors(&m_context.prompt, [&hours] { hours.open(); }))
        return false;
    wait.reset();
    const QString file = m_hooks.chooseFile
        ? m_hooks.chooseFile(documentsFolder(m_context), m_query.fileName)
        : QString();
    wait.emplace();
    // Empty after a cancelled choice and also when no chooser hook was given.
    if (file.isEmpty())
        return false;
    try {
        ui::grid::GridExcelExport({false, false, 2})
            .exportDataset(file, hours, ui::grid::GridColumns::forDataset(hours));
    } catch (const std::exception &error) {
        m_context.prompt.error(tr("Chyba exportu: ") + QString::fromLocal8Bit(error.what()));
        return false;
    }
    hours.close();
    if (m_hooks.open)
        m_hooks.open(file);
    return true;
}

} // namespace people
