/*
 * Describes the list of resolution types as constant data and builds its window over a dataset
 * handed in by the caller. The definition gives the columns, the grid options and the two indexes
 * for sorting. The constructor passes it to the base class together with the four colour fields,
 * sets the starting order and then keeps m_orderField in step with later sorts.
 */
#include "failures/forms/TfrmCisTypRes.h"

#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/TitleSort.h"
#include "ui/grid/GridColumns.h"

using namespace Qt::StringLiterals;

namespace failures {

const ui::forms::CodeListDialog::Definition TfrmCisTypRes::definition{
    "failures::TfrmCisTypRes",
    QT_TRANSLATE_NOOP("failures::TfrmCisTypRes", "Číselník - Typy řešení hlášení"),
    u"Typ"_s,
    {{u"Typ"_s, QT_TRANSLATE_NOOP("failures::TfrmCisTypRes", "Typ"), 10},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("failures::TfrmCisTypRes", "Název"), 40},
     {u"Color"_s, QT_TRANSLATE_NOOP("failures::TfrmCisTypRes", "Barva pro odsunuté"), 12},
     {u"ColorF"_s, QT_TRANSLATE_NOOP("failures::TfrmCisTypRes", "Font - Barva pro odsunuté"), 12},
     {u"ColorPoKontrolaDne"_s,
      QT_TRANSLATE_NOOP("failures::TfrmCisTypRes", "Barva pro odsunuté po \"Kontrola dne\""), 14},
     {u"ColorPoKontrolaDneF"_s,
      QT_TRANSLATE_NOOP("failures::TfrmCisTypRes", "Font - Barva pro odsunuté po \"Kontrola dne\""),
      14}},
    ui::forms::TSMDBGrid::eoStandardPopup | ui::forms::TSMDBGrid::eoTitleWordWrap,
    // Only the code and the name order the list.
    {{u"Typ"_s, u"byTyp"_s}, {u"Nazev"_s, u"byNazev"_s}},
};

TfrmCisTypRes::TfrmCisTypRes(core::data::Dataset &types, core::AppContext &context, bool fromMenu,
                             QWidget *owner)
    : ReportTypeList(types, definition, context, fromMenu,
                     {u"Color"_s, u"ColorF"_s, u"ColorPoKontrolaDne"_s, u"ColorPoKontrolaDneF"_s},
                     owner)
{
    // The index can be set only on a TableDataset; another kind of dataset keeps the order it came
    // with. byTyp has to agree with the initial "Typ" of m_orderField.
    if (auto *table = dynamic_cast<core::data::TableDataset *>(&types))
        table->setIndexName(u"byTyp"_s);
    if (ui::forms::TitleSort *sort = titleSort())
        connect(sort, &ui::forms::TitleSort::sorted, this,
                [this](const QString &field) { m_orderField = field; });
}

} // namespace failures
