/*
 * Builds the code list of order types: the definition gives the shared CodeListDialog its title,
 * key field, grid columns and options, and the constructor adds a box for the description of the
 * current type.
 */
#include "purchasing/forms/TfrmTypyObj.h"

#include "core/data/Dataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

// Each column names a field of the order types dataset, its heading and its width; the headings
// are only marked for translation here, in the context named beside them.
const ui::forms::CodeListDialog::Definition TfrmTypyObj::definition{
    "purchasing::TfrmTypyObj",
    QT_TRANSLATE_NOOP("purchasing::TfrmTypyObj", "Typy objednávek"),
    u"TypObj"_s,
    {{u"TypObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmTypyObj", "Typ"), 12},
     {u"NazevTypObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmTypyObj", "Název"), 40},
     {u"FormatCisla"_s, QT_TRANSLATE_NOOP("purchasing::TfrmTypyObj", "Formát čísla"), 20}},
    ui::forms::TSMDBGrid::eoStandardPopup | ui::forms::TSMDBGrid::eoBLOBEditor
        | ui::forms::TSMDBGrid::eoTitleWordWrap,
};

TfrmTypyObj::TfrmTypyObj(core::data::Dataset &types, core::Prompt &prompt, QWidget *owner)
    : CodeListDialog(types, definition, prompt, owner)
{
    auto *box = new QGroupBox(tr("Popis"), this);
    auto *boxLayout = new QVBoxLayout(box);
    // The editor is bound to the same dataset as the grid, so it works on the current row.
    boxLayout->addWidget(new ui::forms::FieldEditor(types.field(u"PopisTypObj"_s), prompt, box));
    box->setMaximumHeight(140);
    body()->addWidget(box);
}

} // namespace purchasing
