#pragma once

#include <QComboBox>

namespace core {
class Prompt;
}
namespace core::data {
class Field;
}

namespace ui::forms {

// A drop-down of fixed values bound to a field: it shows the field's value
// (nothing when the field holds another) and writes the value chosen,
// putting the record into edit. A refused value is told through the prompt.
class FieldChoiceBox : public QComboBox
{
    Q_OBJECT

public:
    FieldChoiceBox(core::data::Field &field, const QStringList &values, core::Prompt &prompt,
                   QWidget *parent = nullptr);

private:
    void choose(int index);

    core::data::Field &m_field;
    core::Prompt &m_prompt;
};

} // namespace ui::forms
