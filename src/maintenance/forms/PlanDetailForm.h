#pragma once

#include "ui/forms/FieldForm.h"

namespace maintenance::forms {

// "Detail" of the plan view: the current plan row's fields, read-only but
// for its message.
class PlanDetailForm : public ui::forms::FieldForm
{
public:
    PlanDetailForm(core::data::Dataset &plan, core::Prompt &prompt, QWidget *parent);
};

} // namespace maintenance::forms
