#pragma once

#include "ui/forms/CodeListDialog.h"

namespace purchasing {

// "Číselník Kritéria hodnocení partnera": the evaluation criteria with the
// current criterion's description; a code list from the menu, the criterion
// picker of the evaluation grids otherwise.
class TfrmCisKritHDod : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisKritHDod(core::data::Dataset &criteria, core::Prompt &prompt, QWidget *owner = nullptr);
};

} // namespace purchasing
