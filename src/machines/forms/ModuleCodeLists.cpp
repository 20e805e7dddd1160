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
    {{u"TypMod1"_s, QT_TRANSLATE_NOOP("TfrmCisTypMod1", "TypMod1"), 5},
     {u"Popis"_s, QT_TRANSLATE_NOOP("TfrmCisTypMod1", "Popis"), 50}},
};

// The storage locations of the stores, picked into a module's SklUmist.
const ui::forms::CodeListDialog::Definition TfrmCisSklUmist{
    "TfrmCisSklUmist",
    QT_TRANSLATE_NOOP("TfrmCisSklUmist", "Umístění na skladech"),
    u"Kod"_s,
    {{u"Sklad"_s, QT_TRANSLATE_NOOP("TfrmCisSklUmist", "Sklad"), 8},
     {u"Kod"_s, QT_TRANSLATE_NOOP("TfrmCisSklUmist", "Kód"), 15},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisSklUmist", "Název"), 40}},
};

} // namespace machines
