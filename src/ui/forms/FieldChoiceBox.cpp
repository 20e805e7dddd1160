#include "ui/forms/FieldChoiceBox.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"

namespace ui::forms {

FieldChoiceBox::FieldChoiceBox(core::data::Field &field, const QStringList &values,
                               core::Prompt &prompt, QWidget *parent)
    : QComboBox(parent)
    , m_field(field)
    , m_prompt(prompt)
{
    addItems(values);
    setCurrentIndex(int(values.indexOf(field.asString())));
    setEnabled(!field.dataset().isReadOnly());
    connect(this, &QComboBox::activated, this, &FieldChoiceBox::choose);
}

void FieldChoiceBox::choose(int index)
{
    core::data::runShowingErrors(&m_prompt, [&] {
        core::data::Dataset &record = m_field.dataset();
        if (!record.isEditing())
            record.edit();
        m_field.setValue(itemText(index));
    });
}

} // namespace ui::forms
