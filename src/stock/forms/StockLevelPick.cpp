/*
 * Lets the user choose a stock level by narrowing a dataset, opening a screen over it and copying
 * the row left current. The steps depend on each other: refresh, filter, stand on the line's
 * material, open the screen, copy, and drop the filter last.
 */
#include "stock/forms/StockLevelPick.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace stock {

StockLevelPick::StockLevelPick(core::AppContext &context, core::ScreenRegistry &screens)
    : m_context(context)
    , m_screens(screens)
{
}

bool StockLevelPick::pick(const QString &store, bool locations, bool positiveOnly,
                          const QVariant &code, const QVariant &location, Row &chosen)
{
    auto &stock = ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
    core::data::TableDataset &levels =
        locations ? stock.nxSkladStavUmistAll : stock.fftSkladStavAll;
    // Doubled quotes keep a store code such as A'1 a single literal, 'A''1', in the filter text.
    const QString quoted = u"'"_s + QString(store).replace(u"'"_s, u"''"_s) + u"'"_s;
    QString filter;
    // positiveOnly counts only with locations; store 01 then gives ([CisSklad] = '01') AND
    // (Mnozstvi>0) AND (JeNeaktivni=False).
    if (!locations)
        filter = u"([CisSklad] ="_s + quoted + u") and (JeNeaktivni=false)"_s;
    else
        filter = u"([CisSklad] = "_s + quoted + (positiveOnly ? u") AND (Mnozstvi>0"_s : u""_s)
            + u") AND (JeNeaktivni=False)"_s;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            levels.isActive() ? levels.refresh() : levels.open();
            levels.setFiltered(false);
            levels.setFilterText(filter);
            levels.setFiltered(true);
            if (locations)
                levels.locate(u"KodMat;Umisteni"_s, {code, location});
            else
                levels.locate(u"KodMat"_s, {code});
        }))
        return false;
    const bool taken =
        m_screens.open(locations ? u"TfrmStavNaSkladechLokace"_s : u"TfrmStavNaSkladech"_s)
        && !levels.isEmpty();
    // Copied while the filter still holds, since dropping it may move the current row.
    if (taken)
        chosen = {levels[u"KodMat"_s].asString(),
                  levels[locations ? u"CenaCalc"_s : u"Cena"_s].value(),
                  levels[u"Umisteni"_s].asString()};
    levels.setFiltered(false);
    return taken;
}

} // namespace stock
