#pragma once

#include "ui/forms/CodeListDialog.h"

namespace failures {

// The "when" answers of a breakdown analysis (DMdiag.nxCisEwoKdy): edited
// from its menu item, the picker of the analysis pages; on OK the caller
// reads the current row.
struct TfrmCisEwoKdy
{
    static const ui::forms::CodeListDialog::Definition definition;
};

} // namespace failures
