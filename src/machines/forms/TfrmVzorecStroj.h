#pragma once

#include "ui/forms/InPlaceEditDialog.h"

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}

namespace machines {

// "Vzorec pro číslování stroje": the numbering formula of the current
// numbering group (TDM.nxCisSkupStroj), edited in place; "Uložit" stores it
// by the formula's rules, any other way out cancels the group's edit.
class TfrmVzorecStroj : public ui::forms::InPlaceEditDialog
{
    Q_OBJECT

public:
    TfrmVzorecStroj(core::AppContext &context, QWidget *owner = nullptr);

protected:
    bool store() override;

private:
    core::AppContext &m_context;
    core::data::Dataset &m_groups;
};

} // namespace machines
