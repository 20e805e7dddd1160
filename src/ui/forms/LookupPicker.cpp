/*
 * Reduces the code list dialog to a picker without a navigator; the choice is whatever row the
 * dataset stands on.
 */
#include "ui/forms/LookupPicker.h"

#include "core/data/Dataset.h"
#include "ui/forms/DatasetNavigator.h"

namespace ui::forms {

LookupPicker::LookupPicker(core::data::Dataset &copy, const Definition &definition,
                           core::Prompt &prompt, QWidget *owner)
    : CodeListDialog(copy, definition, prompt, owner)
{
    navigator()->hide();
    setOpenedFromMenu(false);
}

QVariant LookupPicker::chosenKey() const
{
    // Without a current record there is no key to read.
    if (dataset().recNo() < 0)
        return {};
    return dataset().field(keyField()).value();
}

} // namespace ui::forms
