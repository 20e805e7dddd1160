/*
 * Fills fields of the current material line from other screens, started by the grid's ellipsis
 * buttons or by the overlay's "S" button. Most picks share one path: a dataset from the data
 * modules is opened and put on the line's present value, its screen opens, and the row left
 * current there is the choice. The choice is handed to m_rules, which is the way each pick reaches
 * the line. Because those datasets are shared, their filter and position must hold until the
 * choice has been taken.
 */
#include "maintenance/entry/forms/MaterialPickers.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "core/requests/CodePickerRequest.h"
#include "maintenance/entry/material/NarrowedCatalogue.h"
#include "maintenance/forms/ModulePicker.h"
#include "stock/DocumentDimensions.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

// The grid is the parent and deletes this object. The context and the screens are held by
// reference and must outlive it.
MaterialPickers::MaterialPickers(core::AppContext &context, core::ScreenRegistry &screens,
                                 ui::forms::DatasetGrid &grid)
    : QObject(&grid)
    , m_context(context)
    , m_screens(screens)
    , m_grid(grid)
    , m_rules(ui::forms::dataModules(context), context.prompt)
    , m_stock(ui::forms::dataModules(context), context.prompt, nullptr)
{
    // MaterialCodeOverlay switches the KodMat button off again. Its constructor needs a finished
    // MaterialPickers, so its setting comes later and stays. Without an overlay the cell keeps
    // this button.
    for (const QString &field :
         {u"KodMat"_s, u"KodModul"_s, u"DPH"_s, u"Umisteni"_s, u"Dim4"_s, u"Sklad"_s})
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

// Fields other than the code and the store go to pickDetail(), which ignores a name it does not
// know.
void MaterialPickers::SMDBGrid4EditButtonClick(const QString &field)
{
    if (field.compare(u"KodMat"_s, Qt::CaseInsensitive) == 0)
        pickCode();
    else if (field.compare(u"Sklad"_s, Qt::CaseInsensitive) == 0)
        core::data::runShowingErrors(&m_context.prompt, [this] { m_rules.pickStore(); });
    else
        pickDetail(field);
}

void MaterialPickers::pickDetail(const QString &field)
{
    auto &modules = ui::forms::dataModules(m_context);
    core::data::TableDataset &line = modules.get<core::modules::TDM2>().fftUdrzbyMat;
    if (!line.isActive() || line.isEmpty())
        return;
    const auto is = [&field](const QString &name) {
        return field.compare(name, Qt::CaseInsensitive) == 0;
    };
    // The values of one choice go to the rules in a single call, with errors shown to the user.
    const auto write = [this](const QVariantMap &values) {
        core::data::runShowingErrors(&m_context.prompt, [&] { m_rules.write(values); });
    };
    if (is(u"KodModul"_s)) {
        // The line's module group, else the record's; the tree is not edited here.
        QString group = line[u"SkMod"_s].asString();
        if (group.isEmpty())
            group = m_rules.recordModuleGroup();
        // No chosen module leaves the line as it is. Code, group and name are read from the same
        // row and written together, so the three cannot come from different modules.
        if (const core::data::Dataset *chosen =
                pickModule(m_context, m_screens, group, group, line[u"KodModul"_s].asString()))
            write({{u"KodModul"_s, (*chosen)[u"KodModul"_s].value()},
                   {u"SkMod"_s, (*chosen)[u"SkMod"_s].value()},
                   {u"NazevModul"_s, (*chosen)[u"NazevModul"_s].value()}});
    } else if (is(u"DPH"_s)) {
        core::data::TableDataset &rates = modules.get<core::modules::TDMdiag>().nxCisDPH;
        // Puts the rates on the line's present rate, or on the first one if that rate is not in
        // the list. A failure here ends the pick before the screen opens.
        if (!core::data::runShowingErrors(&m_context.prompt, [&] {
                rates.isActive() ? rates.refresh() : rates.open();
                if (!rates.locate(u"DPH"_s, {line[u"DPH"_s].value()}))
                    rates.first();
            }))
            return;
        if (m_screens.open(u"TfrmCisDPH"_s) && !rates.isEmpty())
            write({{u"DPH"_s, rates[u"DPH"_s].value()}});
    } else if (is(u"Umisteni"_s)) {
        core::requests::CodePickerRequest request;
        request.standOn = true;
        request.position = line[u"Umisteni"_s].asString();
        request.within = line[u"HybridSklad"_s].asString();
        // This screen answers through the string list and not through a shared dataset's current
        // row. An empty list means there is nothing to write.
        QStringList chosen;
        if (m_screens.open(u"TfrmCisSklUmist"_s, request.toArgument(), &chosen)
            && !chosen.isEmpty())
            write({{u"Umisteni"_s, chosen.first()}});
    } else if (is(u"Dim4"_s)) {
        const core::data::TableDataset &workers = modules.get<core::modules::TDM>().fftPracovnici;
        // The line stores no key of the worker, only the text that workerDimension() makes from
        // surname and first name of the row left current.
        if (m_screens.open(u"TfrmCisPrac"_s) && !workers.isEmpty())
            write({{u"Dim4"_s,
                    stock::DocumentDimensions::workerDimension(workers[u"Prijmeni"_s].asString(),
                                                               workers[u"Jmeno"_s].asString())}});
    }
}

// The two screens match the two stock datasets, so callers must pass the same flag they used to
// choose the dataset. The result tells them whether to take a choice.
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
    // Stays null when there is no line; the steps below then skip the search and treat the pick
    // like one for a line without a code.
    const QVariant code =
        line.isActive() && !line.isEmpty() ? line[u"KodMat"_s].value() : QVariant();
    const EntryMaterial::CodeSource source = m_rules.codeSource();
    if (source != EntryMaterial::CodeSource::Catalogue) {
        const bool locations = source == EntryMaterial::CodeSource::StockByLocation;
        core::data::TableDataset &levels =
            locations ? stock.nxSkladStavUmistAll : stock.fftSkladStavAll;
        if (!core::data::runShowingErrors(&m_context.prompt, [&] {
                levels.isActive() ? levels.refresh() : levels.open();
                // The filter is off while its text changes and is on again before the search, so
                // locate() works on the rows the screen will show. A row with Mnozstvi 0 is
                // dropped from the stock by location but stays in the other stock list.
                levels.setFiltered(false);
                levels.setFilterText(locations ? u"(Mnozstvi > 0) AND (JeNeaktivni = False)"_s
                                               : u"JeNeaktivni = False"_s);
                levels.setFiltered(true);
                // A code that is not null also proves that the line is open and not empty, so
                // Umisteni can be read. A failed search is no error; the screen just opens on
                // another row.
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
    // This local object lives to the end of the method, so it spans both the screen and the taking
    // of the choice.
    NarrowedCatalogue narrowed(dm2.fftMatCis, m_context.prompt);
    // A line with a code opens on it, among all materials.
    if (!narrowed.narrow([&] {
            return code.isNull() || code.toString().isEmpty() ? m_rules.machineParts()
                                                              : QStringList();
        }))
        return;
    if (m_screens.open(u"TfrmCisMat"_s, code.toString()))
        core::data::runShowingErrors(&m_context.prompt, [this] { m_rules.takeCatalogueChoice(); });
}

void MaterialPickers::btnOsobniSkladClick()
{
    const bool locations = m_stock.byLocation();
    QString store;
    // Both an error and an empty store name end the pick here, before the stock has been touched.
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { store = m_rules.stockStore(locations); })
        || store.isEmpty())
        return;
    // Set up before stockOf(), so the filter is lifted on each way out below: a failed search, a
    // closed screen or a finished choice. It runs last, after takeStockChoice() has read the
    // chosen row. An exception leaving a destructor would end the program, so unfilter() goes
    // through runShowingErrors as well.
    const auto unfilter = qScopeGuard([this] {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_stock.unfilter(); });
    });
    // Assigned inside the lambda, so it may be used only after that run has succeeded.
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
