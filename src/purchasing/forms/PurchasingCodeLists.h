#pragma once

#include "ui/forms/CodeListDialog.h"

namespace purchasing {

// The purchasing code lists the order form and the main menu open: each
// list's look, shared by its registration and the pickers of the screens
// that make it themselves.
const ui::forms::CodeListDialog::Definition &projectList();
const ui::forms::CodeListDialog::Definition &transportList();
const ui::forms::CodeListDialog::Definition &phaseList();
const ui::forms::CodeListDialog::Definition &priorityList();
const ui::forms::CodeListDialog::Definition &groupList();
const ui::forms::CodeListDialog::Definition &decisionTypeList();
const ui::forms::CodeListDialog::Definition &operationTypeList();

// A code list whose current row's description ("Popis", a memo) shows below
// the grid: projects, priorities and groups.
class DescribedCodeList : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    DescribedCodeList(core::data::Dataset &list, const Definition &definition, core::Prompt &prompt,
                      QWidget *owner = nullptr);
};

} // namespace purchasing
