#pragma once

#include "ui/forms/CodeListDialog.h"

namespace purchasing {

// The purchasing code lists that need no form class of their own.
extern const ui::forms::CodeListDialog::Definition TfrmCisTypOpePozad; // DMobj.nxCisTypOpePozad

} // namespace purchasing
