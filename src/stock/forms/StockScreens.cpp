#include "stock/forms/StockScreens.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "stock/forms/StockCodeLists.h"
#include "ui/forms/CodeListScreen.h"

using namespace Qt::StringLiterals;

namespace stock {

void registerStockScreens(core::ScreenRegistry &screens, core::AppContext &context)
{
    using core::data::DataModules;

    screens.add(ui::forms::codeListScreen(
        TfrmCisMJ, u"selnkMJ1"_s, context,
        [](DataModules & m) -> auto & { return m.get<core::modules::TDMsklad>().nxCisMJ; }));
    screens.add(ui::forms::codeListScreen(
        TfrmCisDPH, u"DPH1"_s, context,
        [](DataModules & m) -> auto & { return m.get<core::modules::TDMdiag>().nxCisDPH; }));
}

} // namespace stock
