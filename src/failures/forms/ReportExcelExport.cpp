/*
 * Writes a list of reports to a workbook and offers to open it. An empty list stops with a warning
 * before a file is asked for, and a failed write ends without the offer.
 */
#include "failures/forms/ReportExcelExport.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/services/ExportedFileOpening.h"
#include "ui/grid/GridExcelExport.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// The texts keep the machine card's report tab's translations, where they were first written.
QString text(const char *source)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup falls
    // back to the source text.
    return QCoreApplication::translate("machines::MachineReportsTab", source);
}

} // namespace

void exportReportsToExcel(core::AppContext &context, core::services::DesktopOpener &opener,
                          core::data::Dataset &list, const ui::grid::GridColumns &columns,
                          const std::function<QString()> &chooseFile)
{
    if (!list.isActive() || list.isEmpty()) {
        context.prompt.warning(
            text(QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Žádná hlášení pro export!")));
        return;
    }
    // No chooser and a cancelled choice both give an empty path and end quietly.
    QString path = chooseFile ? chooseFile() : QString();
    if (path.isEmpty())
        return;
    // "list" becomes "list.xlsx" and "list.XLSX" stays, but "list.xls" becomes "list.xls.xlsx".
    if (!path.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        path += u".xlsx"_s;
    const bool written = core::data::runShowingErrors(&context.prompt, [&] {
        ui::grid::GridExcelExport::Options options;
        options.sheetName = text(QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Hlášení"));
        ui::grid::GridExcelExport(options).exportDataset(path, list, columns);
    });
    if (written)
        core::services::ExportedFileOpening::offer(context.prompt, opener, path);
}

} // namespace failures
