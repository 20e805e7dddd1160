/*
 * Supplies the constant data of a code list dialog: its translation context, its caption, the
 * field CinKod and two columns, code and name.
 */
#include "failures/forms/TfrmCisCin.h"

using namespace Qt::StringLiterals;

namespace failures {

const ui::forms::CodeListDialog::Definition TfrmCisCin::definition{
    "failures::TfrmCisCin",
    QT_TRANSLATE_NOOP("failures::TfrmCisCin", "Činnosti na zakázce (Ludrow)"),
    u"CinKod"_s,
    {{u"CinKod"_s, QT_TRANSLATE_NOOP("failures::TfrmCisCin", "Činnost"), 8},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("failures::TfrmCisCin", "Název"), 50}},
};

} // namespace failures
