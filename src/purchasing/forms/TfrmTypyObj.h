#pragma once

#include "ui/forms/CodeListDialog.h"

namespace purchasing {

// The order types with the number format of each, and the description of the
// current type in a box below the grid.
class TfrmTypyObj : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmTypyObj(core::data::Dataset &types, core::Prompt &prompt, QWidget *owner = nullptr);

    static const Definition definition;
};

} // namespace purchasing
