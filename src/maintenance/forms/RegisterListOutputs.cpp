/*
 * Keeps cost columns out of both the grid and the exported workbook when the caller says costs are
 * hidden. That flag is fixed at construction, usually answered by costsHiddenFor, while the grid
 * and dataset are held by reference and must outlive the object.
 */
#include "maintenance/forms/RegisterListOutputs.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridExcelExport.h"

using namespace Qt::StringLiterals;

namespace maintenance {

RegisterListOutputs::RegisterListOutputs(ui::forms::DatasetGrid &grid,
                                         core::data::TableDataset &list, bool costsHidden)
    : m_grid(grid)
    , m_list(list)
    , m_costsHidden(costsHidden)
{
}

bool RegisterListOutputs::costsHiddenFor(core::AppContext &context)
{
    const core::modules::TDM &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    // This right restricts: a role that holds it loses sight of the costs.
    return core::login::RoleRights::load(context.connection, dm.loggedUserRole())
        .right(u"SkrytNaklady"_s);
}

void RegisterListOutputs::hideCosts() const
{
    if (!m_costsHidden)
        return;
    bool changed = false;
    for (int at = 0; at < m_grid.columns().count(); ++at) {
        ui::grid::GridColumn &column = m_grid.columns()[at];
        // Columns are only ever hidden here, not shown again. Skipping those already hidden keeps
        // changed false on a repeated call, so the layout is not applied needlessly.
        if (column.visible && performed::costFields().contains(column.fieldName)) {
            column.visible = false;
            changed = true;
        }
    }
    if (changed)
        m_grid.applyLayout();
}

void RegisterListOutputs::exportTo(const QString &path, bool shownColumns) const
{
    // Repeated before each export, because a layout loaded since the last call may have brought
    // cost columns back.
    hideCosts();
    if (shownColumns) {
        m_grid.ExportToExcel(path);
        return;
    }
    ui::grid::GridExcelExport::Options options;
    options.currencyDecimals = m_grid.context().currencyDecimals;
    // These columns are built afresh from the dataset and know nothing of what the grid hides, so
    // the cost fields have to be hidden a second time.
    ui::grid::GridColumns columns = ui::grid::GridColumns::forDataset(m_list);
    if (m_costsHidden)
        for (int at = 0; at < columns.count(); ++at)
            if (performed::costFields().contains(columns[at].fieldName))
                columns[at].visible = false;
    ui::grid::GridExcelExport(options).exportDataset(path, m_list, columns);
}

} // namespace maintenance
