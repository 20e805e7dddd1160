#pragma once

#include "ui/forms/CodeListDialog.h"

namespace ui::forms {

// A picker over a read-only look-up copy of a code list (TDMLookUp): no
// navigator, positioned on the caller's value, a double-click or OK chooses
// the current row, whose key chosenKey() answers.
class LookupPicker : public CodeListDialog
{
    Q_OBJECT

public:
    LookupPicker(core::data::Dataset &copy, const Definition &definition, core::Prompt &prompt,
                 QWidget *owner = nullptr);

    // The key of the chosen row; null when the list is empty.
    QVariant chosenKey() const;
};

} // namespace ui::forms
