#pragma once

#include "ui/forms/CodeListDialog.h"

namespace purchasing {

// The partner code lists other screens pick from: partner groups
// (TfrmCisPartSkupiny), evaluation criteria (TfrmCisKritHDod) and grades
// (TfrmZnamkyDod).
const ui::forms::CodeListDialog::Definition &partnerGroupList();
const ui::forms::CodeListDialog::Definition &criteriaList();
const ui::forms::CodeListDialog::Definition &gradeList();

} // namespace purchasing
