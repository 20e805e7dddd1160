#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core::modules {
class TDMdiag;
}

namespace stock {

// "Číselník Dimenze": the dimensions code list (DMdiag.nxCisDimenze), an
// editor from the main menu and the picker of the dimension fields; it opens
// the list when it is made and closes it when it goes. Callers read the
// chosen row's Dim.
class TfrmCisDimenze : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisDimenze(core::modules::TDMdiag &diag, core::Prompt &prompt, bool fromMenu,
                   QWidget *owner = nullptr);
    ~TfrmCisDimenze() override;

    static const Definition definition;

    // The chosen dimension; empty when the list is empty.
    QString chosenDimension() const;

private:
    core::modules::TDMdiag &m_diag;
};

} // namespace stock
