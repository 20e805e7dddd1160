/*
 * Sends the material rows of the current maintenance record to the export wizard as an Excel
 * workbook. It first brings the dataset into a readable state, then builds the column list, and
 * finally opens the wizard with preset choices. Each of the two database steps reports its own
 * errors, and a failure in the first ends the export.
 */
#include "maintenance/forms/MaterialConsumptionExport.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumns.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace maintenance {

void exportMaterialConsumption(core::AppContext &context, QWidget *parent)
{
    const char *const formContext = "maintenance::TfrmUdrzby";
    core::data::TableDataset &rows =
        ui::forms::dataModules(context).get<core::modules::TDM2>().fftUdrzbyMat;
    bool any = false;
    if (!core::data::runShowingErrors(&context.prompt, [&] {
            if (!rows.isActive())
                rows.open();
            // A row still being edited is posted first, so the export holds what the user sees. If
            // the post fails, nothing is exported.
            if (rows.isEditing())
                rows.post();
            any = !rows.isEmpty();
        }))
        return;
    if (!any) {
        context.prompt.warning(
            QCoreApplication::translate(formContext, "Žádné položky spotřeby pro export!"));
        return;
    }
    // Field names paired with marked source titles; the loop below translates them, and their
    // order is the column order.
    const struct
    {
        const char *field;
        const char *title;
    } exported[] = {
        {"Datum", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Datum")},
        {"KodMat", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Kód materiálu")},
        {"NazevMatLookUp", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Název materiálu")},
        {"Mnozstvi", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Množství")},
        {"JednotkaLookUp", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Jednotka")},
    };
    ui::grid::GridColumns columns;
    // A field the dataset does not have is left out instead of failing, so the export may have
    // fewer than five columns.
    for (const auto &column : exported)
        if (rows.findField(QString::fromLatin1(column.field)))
            columns.append(QString::fromLatin1(column.field)).title =
                QCoreApplication::translate(formContext, column.title);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The wizard starts with Export.xlsx in the user's documents folder as its target and does not
    // offer the choice of columns.
    const ui::forms::ExportWizard::Setup setup{
        .caption = QCoreApplication::translate(formContext, "Spotřeba materiálu aktuální údržby"),
        .preset = {.format = ui::grid::GridExport::Format::Xlsx,
                   .path = QDir(folder).filePath(u"Export.xlsx"_s)},
        .openAfter = true,
        .chooseColumns = false};
    // The dataset is passed by reference and read while the wizard runs, within the error display.
    core::data::runShowingErrors(&context.prompt, [&] {
        ui::forms::ExportWizard::run(rows, columns, setup, context.prompt, parent);
    });
}

} // namespace maintenance
