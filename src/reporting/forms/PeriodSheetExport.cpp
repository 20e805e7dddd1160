/*
 * Asks for a period, runs the query over it and writes the rows to a sheet. The order is fixed:
 * the shared print dialog is set up and shown, the days are checked, the query is opened, and only
 * then is a file name asked for, so a failed query never gets that far. Each early way out returns
 * false, and a guard releases the dialog's period choice and the wait cursor.
 */
#include "reporting/forms/PeriodSheetExport.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/SheetSaveDialog.h"
#include "ui/grid/GridExcelExport.h"
#include "ui/kit/RecordDocuments.h"

#include <QDateTime>
#include <QScopeGuard>

#include <optional>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

const QString generalChoice = QStringLiteral("btnObecnyVyber");

} // namespace

PeriodSheetExport::PeriodSheetExport(core::AppContext &context, Hooks hooks, Query query)
    : m_context(context)
    , m_hooks(std::move(hooks))
    , m_query(std::move(query))
{
}

bool PeriodSheetExport::validPeriod(const QDate &from, const QDate &to)
{
    // A single day, with both dates equal, is a valid period.
    return from.isValid() && to.isValid() && from <= to;
}

QVariantList PeriodSheetExport::params(const QDate &from, const QDate &to)
{
    // For 1 to 5 March the bounds are 1 March 0:00 and 6 March 0:00, in that order. The query has
    // to compare the second one with "<", or rows at midnight of 6 March would slip in.
    return {QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))};
}

QString PeriodSheetExport::documentsFolder(core::AppContext &context)
{
    return ui::kit::RecordDocuments::storeOf(
        context.connection,
        ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode());
}

bool PeriodSheetExport::run(QWidget *owner)
{
    if (!printsOf(m_context))
        return false;
    ParamTisk &period = printsOf(m_context)->frmParamTisk();
    // Held in an optional so that the cursor can be taken off for the file choice and set again
    // for the export. Declared before the guard, which still uses it on leaving.
    std::optional<core::services::WaitCursor> wait(std::in_place);
    const auto restore = qScopeGuard([&period, &wait] {
        period.vyberObdobiEnabled = true;
        wait.reset();
    });
    period.ParamTiskTlacFalse();
    // The general button is shown after the others are cleared, and the period choice is set
    // before it is locked, so the user can change the days but not the kind of period.
    period.showButton(generalChoice);
    period.rgVyberObdobiChange(1);
    period.vyberObdobiEnabled = false;
    TfrmParamTisk dialog(owner);
    dialog.showModal(period);
    // Only a confirmed period is exported.
    const bool confirmed = dialog.result() == QDialog::Accepted;
    const QDate from = period.DatumOD().date();
    const QDate to = period.DatumDO().date();
    if (!confirmed)
        return false;
    if (!validPeriod(from, to)) {
        m_context.prompt.warning(tr("Nelze!"));
        return false;
    }
    core::data::QueryDataset rows(m_context.connection, u"qSandrow"_s);
    rows.setSql(m_query.sql);
    rows.setParams(params(from, to));
    if (!core::data::runShowingErrors(&m_context.prompt, [&rows] { rows.open(); }))
        return false;
    // The user chooses a file under the normal cursor; the wait cursor returns for the writing.
    wait.reset();
    const QString folder = documentsFolder(m_context);
    const QString file = m_hooks.chooseFile
        ? m_hooks.chooseFile(folder, m_query.fileName)
        : ui::forms::SheetSaveDialog::chooseFile(m_context, folder, m_query.fileName);
    wait.emplace();
    if (file.isEmpty())
        return false;
    try {
        ui::grid::GridExcelExport({false, false, 2})
            .exportDataset(file, rows, ui::grid::GridColumns::forDataset(rows));
    } catch (const std::exception &error) {
        m_context.prompt.error(tr("Chyba exportu: ") + QString::fromLocal8Bit(error.what()));
        return false;
    }
    rows.close();
    // Opening is optional: without the hook the file is just written, and the result is true all
    // the same.
    if (m_hooks.open)
        m_hooks.open(file);
    return true;
}

} // namespace reporting
