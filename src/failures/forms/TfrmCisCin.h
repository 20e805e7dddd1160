#pragma once

#include "ui/forms/CodeListDialog.h"

namespace failures {

// "Činnosti na zakázce (Ludrow)": the activities of one customer's jobs
// (DMdiag.nxCisCin), an editor from the menu, a picker for the job list.
struct TfrmCisCin
{
    static const ui::forms::CodeListDialog::Definition definition;
};

} // namespace failures
