#pragma once

#include "ui/forms/CodeListDialog.h"

namespace machines {

// The module tree's small code lists: the risk tasks and the module types,
// edited and picked through the plain code-list dialog.
extern const ui::forms::CodeListDialog::Definition TfrmRizikaUkony;
extern const ui::forms::CodeListDialog::Definition TfrmCisTypMod1;

} // namespace machines
