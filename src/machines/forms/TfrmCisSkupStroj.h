#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
}

namespace machines {

// "Číslovací skupina stroje": the numbering groups new machine numbers are
// drawn from; the formula's button opens its editor (TfrmVzorecStroj). The
// machine register picks a machine's group here.
class TfrmCisSkupStroj : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisSkupStroj(core::AppContext &context, QWidget *owner = nullptr);

    static const Definition definition;

    // The formula's button: a pending edit posted, then the formula editor.
    void editFormula();

private:
    core::AppContext &m_context;
};

} // namespace machines
