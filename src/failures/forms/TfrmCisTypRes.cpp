#include "failures/forms/TfrmCisTypRes.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "ui/forms/DatasetGrid.h"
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
      QT_TRANSLATE_NOOP("failures::TfrmCisTypRes",
                        "Font - Barva pro odsunuté po \"Kontrola dne\""),
      14}},
    ui::forms::TSMDBGrid::eoStandardPopup | ui::forms::TSMDBGrid::eoTitleWordWrap,
};

TfrmCisTypRes::TfrmCisTypRes(core::data::Dataset &types, core::AppContext &context,
                             bool fromMenu, QWidget *owner)
    : ReportTypeList(types, definition, context, fromMenu,
                     {u"Color"_s, u"ColorF"_s, u"ColorPoKontrolaDne"_s, u"ColorPoKontrolaDneF"_s},
                     owner)
{
    auto *table = dynamic_cast<core::data::TableDataset *>(&types);
    if (table)
        table->setIndexName(u"byTyp"_s);
    // Only the code and the name order the list.
    connect(grid(), &ui::forms::DatasetGrid::titleClicked, this, [this, table](int position) {
        const ui::grid::GridColumn *column = grid()->columnAt(position);
        if (!column || !table)
            return;
        for (const QString &field : {u"Typ"_s, u"Nazev"_s}) {
            if (column->fieldName.compare(field, Qt::CaseInsensitive) != 0)
                continue;
            core::data::runShowingErrors(nullptr, [&] {
                table->setIndexName(field == u"Typ"_s ? u"byTyp"_s : u"byNazev"_s);
                m_orderField = field;
            });
        }
    });
}

} // namespace failures
