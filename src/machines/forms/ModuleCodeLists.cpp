/*
 * Defines two code lists purely as data for the shared dialog: name, caption, key field and
 * columns with their widths. The captions are merely marked for translation here, under the
 * dialog's name as context.
 */
#include "machines/forms/ModuleCodeLists.h"

using namespace Qt::StringLiterals;

namespace machines {

const ui::forms::CodeListDialog::Definition TfrmRizikaUkony{
    "TfrmRizikaUkony",
    QT_TRANSLATE_NOOP("TfrmRizikaUkony", "Rizika - úkony"),
    u"Kod"_s,
    {{u"Kod"_s, QT_TRANSLATE_NOOP("TfrmRizikaUkony", "Kód"), 10},
     {u"Popis"_s, QT_TRANSLATE_NOOP("TfrmRizikaUkony", "Popis"), 60}},
};

const ui::forms::CodeListDialog::Definition TfrmCisTypMod1{
    "TfrmCisTypMod1",
    QT_TRANSLATE_NOOP("TfrmCisTypMod1", "Typ modulu"),
    u"TypMod1"_s,
    {{u"TypMod1"_s, QT_TRANSLATE_NOOP("TfrmCisTypMod1", "Typ modulu"), 5},
     {u"Popis"_s, QT_TRANSLATE_NOOP("TfrmCisTypMod1", "Popis"), 50}},
};

} // namespace machines
