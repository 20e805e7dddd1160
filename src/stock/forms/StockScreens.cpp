#include "stock/forms/StockScreens.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/CodeListScreen.h"

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// The area's code lists that need no form class of their own: each is its
// column table here and its registration line below.
const ui::forms::CodeListDialog::Definition TfrmCisMJ{
    "TfrmCisMJ",
    QT_TRANSLATE_NOOP("TfrmCisMJ", "Číselník MJ"),
    u"MJ"_s,
    {{u"MJ"_s, QT_TRANSLATE_NOOP("TfrmCisMJ", "MJ"), 10}},
};

const ui::forms::CodeListDialog::Definition TfrmCisDPH{
    "TfrmCisDPH",
    QT_TRANSLATE_NOOP("TfrmCisDPH", "Číselník sazeb DPH"),
    u"DPH"_s,
    {{u"DPH"_s, QT_TRANSLATE_NOOP("TfrmCisDPH", "DPH"), 8},
     {u"Popis"_s, QT_TRANSLATE_NOOP("TfrmCisDPH", "Popis"), 40}},
    // The grid as the order types have it.
    ui::forms::TSMDBGrid::eoStandardPopup | ui::forms::TSMDBGrid::eoBLOBEditor
        | ui::forms::TSMDBGrid::eoTitleWordWrap,
};

} // namespace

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
