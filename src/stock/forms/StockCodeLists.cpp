/*
 * Describes two code lists as constant data for the shared CodeListDialog, each with its name,
 * title and columns. QT_TRANSLATE_NOOP only marks the texts, so translating them is left to the
 * code that shows them.
 */
#include "stock/forms/StockCodeLists.h"

using namespace Qt::StringLiterals;

namespace stock {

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

} // namespace stock
