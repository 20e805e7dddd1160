#pragma once

#include "ui/forms/CodeListDialog.h"

namespace machines {

// "Číselník diagnostik": the counters a machine can carry (CisDG), with the
// description of the current one below the grid. An editor from the main
// menu, a picker for the machine card's other diagnostics.
class TfrmCisDG : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisDG(core::data::Dataset &diagnostics, core::Prompt &prompt, QWidget *owner = nullptr);

    static const Definition definition;
};

} // namespace machines
