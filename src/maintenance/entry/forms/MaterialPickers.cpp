#include "maintenance/entry/forms/MaterialPickers.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

MaterialPickers::MaterialPickers(core::AppContext &context, core::ScreenRegistry &screens,
                                 ui::forms::DatasetGrid &grid)
    : QObject(&grid)
    , m_context(context)
    , m_screens(screens)
    , m_grid(grid)
    , m_rules(ui::forms::dataModules(context), context.prompt)
    , m_stock(ui::forms::dataModules(context), context.prompt, nullptr)
{
    for (const QString &field : {u"KodMat"_s, u"Sklad"_s})
        if (const int index = grid.columns().indexOfField(field); index >= 0)
            grid.columns()[index].ellipsisButton = true;
    // The store is only picked.
    if (const int index = grid.columns().indexOfField(u"Sklad"_s); index >= 0)
        grid.columns()[index].designReadOnly = true;
    connect(&grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *column = m_grid.columnAt(position))
            SMDBGrid4EditButtonClick(column->fieldName);
    });
}

void MaterialPickers::SMDBGrid4EditButtonClick(const QString &field)
{
    if (field.compare(u"KodMat"_s, Qt::CaseInsensitive) == 0)
        pickCode();
    else if (field.compare(u"Sklad"_s, Qt::CaseInsensitive) == 0)
        core::data::runShowingErrors(&m_context.prompt, [this] { m_rules.pickStore(); });
}

bool MaterialPickers::showStock(bool locations)
{
    return m_screens.open(locations ? u"TfrmStavNaSkladechLokace"_s : u"TfrmStavNaSkladech"_s);
}

void MaterialPickers::pickCode()
{
    auto &modules = ui::forms::dataModules(m_context);
    auto &dm2 = modules.get<core::modules::TDM2>();
    auto &stock = modules.get<core::modules::TDMsklad>();
    core::data::TableDataset &line = dm2.fftUdrzbyMat;
    const QVariant code =
        line.isActive() && !line.isEmpty() ? line[u"KodMat"_s].value() : QVariant();
    const EntryMaterial::CodeSource source = m_rules.codeSource();
    if (source != EntryMaterial::CodeSource::Catalogue) {
        const bool locations = source == EntryMaterial::CodeSource::StockByLocation;
        core::data::TableDataset &levels =
            locations ? stock.nxSkladStavUmistAll : stock.fftSkladStavAll;
        if (!core::data::runShowingErrors(&m_context.prompt, [&] {
                levels.isActive() ? levels.refresh() : levels.open();
                levels.setFiltered(false);
                levels.setFilterText(locations ? u"(Mnozstvi > 0) AND (JeNeaktivni = False)"_s
                                               : u"JeNeaktivni = False"_s);
                levels.setFiltered(true);
                if (!code.isNull())
                    locations
                        ? levels.locate(u"KodMat;Umisteni"_s, {code, line[u"Umisteni"_s].value()})
                        : levels.locate(u"KodMat"_s, {code});
            }))
            return;
        if (showStock(locations))
            core::data::runShowingErrors(
                &m_context.prompt, [&] { m_rules.takeStockChoice(levels, locations, false); });
        return;
    }
    // A catalogue open elsewhere is left alone.
    if (m_context.shellValues.JeOtevrenCisMat)
        return;
    core::data::TableDataset &catalogue = dm2.fftMatCis;
    const QString filter = catalogue.filterText();
    const bool filtered = catalogue.isFiltered();
    const auto restore = qScopeGuard([&] {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            catalogue.setFiltered(false);
            catalogue.setFilterText(filter);
            catalogue.setFiltered(filtered);
        });
    });
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            if (!catalogue.isActive())
                catalogue.open();
            // A line with a code opens on it, among all materials.
            if (code.isNull() || code.toString().isEmpty())
                EntryMaterial::narrow(catalogue, m_rules.machineParts(), m_context.prompt);
        }))
        return;
    if (m_screens.open(u"TfrmCisMat"_s, code.toString()))
        core::data::runShowingErrors(&m_context.prompt, [this] { m_rules.takeCatalogueChoice(); });
}

void MaterialPickers::btnOsobniSkladClick()
{
    QString store;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { store = m_rules.stockStore(); })
        || store.isEmpty())
        return;
    const auto unfilter = qScopeGuard([this] {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_stock.unfilter(); });
    });
    const bool locations = m_stock.byLocation();
    core::data::TableDataset *levels = nullptr;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            levels = &m_stock.stockOf(store);
            const core::data::TableDataset &line =
                ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftUdrzbyMat;
            if (line.isActive() && !line.isEmpty())
                levels->locate(u"KodMat"_s, {line[u"KodMat"_s].value()});
        }))
        return;
    if (showStock(locations))
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { m_rules.takeStockChoice(*levels, locations, true); });
}

} // namespace maintenance::entry
