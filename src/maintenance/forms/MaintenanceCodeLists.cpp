/*
 * Defines two code-list dialogs purely as data: form name, title, key field and columns with their
 * widths. The header's extern declarations give these constants external linkage, so it must stay
 * included here; a namespace-level const would otherwise be private to this source.
 */
#include "maintenance/forms/MaintenanceCodeLists.h"

using namespace Qt::StringLiterals;

namespace maintenance {

const ui::forms::CodeListDialog::Definition TfrmCisTypyPrace{
    "TfrmCisTypyPrace",
    QT_TRANSLATE_NOOP("TfrmCisTypyPrace", "Číselník Typy práce"),
    u"Typ"_s,
    {{u"Typ"_s, QT_TRANSLATE_NOOP("TfrmCisTypyPrace", "Typ"), 5},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisTypyPrace", "Název"), 40},
     {u"JeProduktiv"_s, QT_TRANSLATE_NOOP("TfrmCisTypyPrace", "Produktivní?"), 12},
     {u"HodSazba"_s, QT_TRANSLATE_NOOP("TfrmCisTypyPrace", "Hod.sazba"), 12}},
};

const ui::forms::CodeListDialog::Definition TfrmCisPrior{
    "TfrmCisPrior",
    QT_TRANSLATE_NOOP("TfrmCisPrior", "Priority"),
    u"Prior"_s,
    {{u"Prior"_s, QT_TRANSLATE_NOOP("TfrmCisPrior", "Priorita"), 8},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisPrior", "Název"), 40}},
};

} // namespace maintenance
