#pragma once

#include "ui/forms/CodeListDialog.h"

namespace stock {

// The stock code lists that need no form class of their own.
extern const ui::forms::CodeListDialog::Definition TfrmCisMJ;  // DMsklad.nxCisMJ
extern const ui::forms::CodeListDialog::Definition TfrmCisDPH; // DMdiag.nxCisDPH

} // namespace stock
