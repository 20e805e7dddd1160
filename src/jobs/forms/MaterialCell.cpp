/*
 * Puts a picker behind the KodMat column of a grid. Attaching marks the column and connects the
 * grid's button signal; each press then runs the pick and writes the result into the dataset. The
 * connection holds references, so the dataset, the context and the registry must live as long as
 * the grid.
 */
#include "jobs/forms/MaterialCell.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/grid/GridColumn.h"

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

void pickInto(core::data::TableDataset &material, core::AppContext &context,
              const core::ScreenRegistry &screens)
{
    if (!material.isActive() || !screens.contains(u"TfrmCisMat"_s))
        return;
    const QString current = material.isEmpty() ? QString() : material[u"KodMat"_s].asString();
    const core::MaterialPick pick = core::pickMaterials(screens, context.shellValues, current);
    if (pick.chosen.isEmpty())
        return;
    core::data::runShowingErrors(&context.prompt, [&] {
        // A row already in edit stays so, and its other unsaved values are posted together with
        // the code.
        if (material.isEmpty())
            material.append();
        else if (!material.isEditing())
            material.edit();
        // One row takes one code: further picks in the list are ignored.
        material[u"KodMat"_s] = pick.chosen.first();
        material.post();
    });
}

} // namespace

void attachMaterialCell(ui::forms::DatasetGrid &grid, core::data::TableDataset &material,
                        core::AppContext &context, const core::ScreenRegistry &screens)
{
    // A negative index means the grid has no such column, and no button is set.
    if (const int code = grid.columns().indexOfField(u"KodMat"_s); code >= 0)
        grid.columns()[code].ellipsisButton = true;
    QObject::connect(&grid, &ui::forms::TSMDBGrid::editButtonClicked, &grid,
                     [&grid, &material, &context, &screens](int position) {
                         if (const ui::grid::GridColumn *column = grid.columnAt(position); column
                             && column->fieldName.compare(u"KodMat"_s, Qt::CaseInsensitive) == 0)
                             pickInto(material, context, screens);
                     });
}

} // namespace jobs::forms
