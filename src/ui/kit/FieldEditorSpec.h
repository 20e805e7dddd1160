#pragma once

#include <QString>
#include <QVariant>

namespace core {
class Prompt;
}
namespace core::data {
class Field;
}

namespace ui::kit {

// Which editor shows a field and how, read from the field itself: kind from
// its type, longest text from its size, edit mask, display format, required
// and read-only. A look-up combo is asked for by the screen (the field's
// values come from a code list).
struct FieldEditorSpec
{
    enum class Kind { Text, Integer, Number, Money, Date, Time, DateTime, CheckBox, Memo, Picture };

    Kind kind = Kind::Text;
    int maxLength = 0; // 0: no limit
    QString editMask;
    QString displayFormat;
    int decimals = 0;
    QVariant minimum;
    QVariant maximum;
    bool required = false;
    bool readOnly = false;

    static FieldEditorSpec of(const core::data::Field &field);
};

// Writes an editor's value through the field's dataset: a record in browse is
// put into edit first, so the dataset's rules run as for any other writer.
// What refuses the value is shown once through the prompt; false then.
bool writeField(core::data::Field &field, const QVariant &value, core::Prompt &prompt);

} // namespace ui::kit
