/*
 * Writes a diary's rows to a workbook in a fixed order: check for rows, ask for the file, write,
 * then offer to open it. Each step can end the export, and the later ones then do not run.
 */
#include "machines/forms/DiaryExcelExport.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/services/ExportedFileOpening.h"
#include "ui/grid/GridExcelExport.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace machines {

void exportDiaryToExcel(core::AppContext &context, core::services::DesktopOpener &opener,
                        core::data::Dataset &list, const ui::grid::GridColumns &columns,
                        const std::function<QString()> &chooseFile)
{
    if (!list.isActive() || list.isEmpty()) {
        context.prompt.warning(
            QCoreApplication::translate("machines::TfrmDenikDg", "Žádné věty pro export!"));
        return;
    }
    // A missing chooser counts the same as a cancelled choice: the path is empty and the export
    // ends without a message.
    QString path = chooseFile ? chooseFile() : QString();
    if (path.isEmpty())
        return;
    // The check ignores case, so "denik.XLSX" stays as it is, while "denik.xls" becomes
    // "denik.xls.xlsx".
    if (!path.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        path += u".xlsx"_s;
    const bool written = core::data::runShowingErrors(&context.prompt, [&] {
        ui::grid::GridExcelExport::Options options;
        options.sheetName =
            QCoreApplication::translate("machines::TfrmDenikDg", "Deník diagnostik");
        ui::grid::GridExcelExport(options).exportDataset(path, list, columns);
    });
    // After a failed write the error has already been shown, and there is no file to offer.
    if (written)
        core::services::ExportedFileOpening::offer(context.prompt, opener, path);
}

} // namespace machines
