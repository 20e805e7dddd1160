#pragma once

#include "ui/forms/CodeListDialog.h"

namespace failures {

// The "when" answers of a breakdown analysis (DMdiag.nxCisEwoKdy): the
// picker of the page "EWO"; on OK the caller reads the current row.
struct TfrmCisEwoKdy
{
    static const ui::forms::CodeListDialog::Definition definition;
};

} // namespace failures
