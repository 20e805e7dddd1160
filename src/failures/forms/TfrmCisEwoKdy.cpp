/*
 * Supplies the constant data of a code list dialog whose one column, Kdy, holds the text itself,
 * with no separate code.
 */
#include "failures/forms/TfrmCisEwoKdy.h"

using namespace Qt::StringLiterals;

namespace failures {

const ui::forms::CodeListDialog::Definition TfrmCisEwoKdy::definition{
    "failures::TfrmCisEwoKdy",
    QT_TRANSLATE_NOOP("failures::TfrmCisEwoKdy", "Ewo - definování problému - kdy"),
    u"Kdy"_s,
    {{u"Kdy"_s, QT_TRANSLATE_NOOP("failures::TfrmCisEwoKdy", "Kdy"), 50}},
};

} // namespace failures
