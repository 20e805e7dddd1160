#include "purchasing/forms/PurchasingCodeLists.h"

using namespace Qt::StringLiterals;

namespace purchasing {

const ui::forms::CodeListDialog::Definition TfrmCisTypOpePozad{
    "TfrmCisTypOpePozad",
    QT_TRANSLATE_NOOP("TfrmCisTypOpePozad", "Typy operací"),
    u"Typ"_s,
    {{u"Typ"_s, QT_TRANSLATE_NOOP("TfrmCisTypOpePozad", "Typ"), 10},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisTypOpePozad", "Název"), 40},
     {u"Oddeleni"_s, QT_TRANSLATE_NOOP("TfrmCisTypOpePozad", "Oddělení"), 20},
     {u"Zabezpeceni"_s, QT_TRANSLATE_NOOP("TfrmCisTypOpePozad", "Zabezpečení"), 25}},
};

} // namespace purchasing
