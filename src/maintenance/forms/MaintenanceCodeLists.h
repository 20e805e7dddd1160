#pragma once

#include "ui/forms/CodeListDialog.h"

namespace maintenance {

// The maintenance code lists that need no form class of their own. A screen
// picking from one creates a CodeListDialog with the definition over the
// shared dataset, positions it on its value and reads the current row on OK.
extern const ui::forms::CodeListDialog::Definition TfrmCisTypyPrace; // DMdiag.fftTypyPrace
extern const ui::forms::CodeListDialog::Definition TfrmCisPrior;     // DM2.nxCisPrior

} // namespace maintenance
