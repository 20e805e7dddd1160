/*
 * Translates a dataset field's type and properties into the description an editor is built from,
 * and carries the editor's value back into the field. The description is a copy taken at one
 * moment, so a later change to the field or its dataset needs a new call of of().
 */
#include "ui/kit/FieldEditorSpec.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"

namespace ui::kit {

using core::data::FieldType;

namespace {

FieldEditorSpec::Kind kindOf(FieldType type)
{
    using Kind = FieldEditorSpec::Kind;
    switch (type) {
    case FieldType::Boolean: return Kind::CheckBox;
    case FieldType::Byte:
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Word16:
    case FieldType::Integer:
    case FieldType::Word32:
    case FieldType::AutoInc: return Kind::Integer;
    case FieldType::Float: return Kind::Number;
    case FieldType::Currency: return Kind::Money;
    case FieldType::Date: return Kind::Date;
    case FieldType::Time: return Kind::Time;
    case FieldType::DateTime: return Kind::DateTime;
    case FieldType::Memo:
    case FieldType::Blob: return Kind::Memo;
    case FieldType::GraphicBlob: return Kind::Picture;
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::NullString: return Kind::Text;
    }
    // The switch has no default, so a compiler can warn about a new field type left out; a value
    // outside the enum is edited as text.
    return Kind::Text;
}

// Decimals of a display format such as "0.00" or ",#.000".
int decimalsOf(const QString &format, int fallback)
{
    const qsizetype point = format.lastIndexOf(u'.');
    // For "0.00" the point is at 1 and the size is 4, which gives 2 decimals; "0" has no point and
    // takes the fallback.
    return point < 0 ? fallback : int(format.size() - point - 1);
}

} // namespace

FieldEditorSpec FieldEditorSpec::of(const core::data::Field &field)
{
    FieldEditorSpec spec;
    spec.kind = kindOf(field.type());
    // Other kinds keep 0, so a field size never limits the typing of a number or a memo.
    if (spec.kind == Kind::Text)
        spec.maxLength = field.size();
    spec.editMask = field.editMask();
    spec.displayFormat = field.displayFormat();
    if (spec.kind == Kind::Money)
        spec.decimals = decimalsOf(spec.displayFormat, 2);
    else if (spec.kind == Kind::Number)
        spec.decimals = decimalsOf(spec.displayFormat, 4);
    spec.minimum = field.minValue();
    spec.maximum = field.maxValue();
    spec.required = field.isRequired();
    // Any one of these is enough: a writable field is still read-only while its whole dataset is.
    spec.readOnly = field.isReadOnly() || field.isCalculated() || field.type() == FieldType::AutoInc
        || field.dataset().isReadOnly();
    return spec;
}

bool writeField(core::data::Field &field, const QVariant &value, core::Prompt &prompt)
{
    return core::data::runShowingErrors(&prompt, [&] {
        core::data::Dataset &dataset = field.dataset();
        // A record already in edit or insert is left in that state, so several fields can be
        // written before one post. Nothing is posted here.
        if (!dataset.isEditing())
            dataset.edit();
        field.setValue(value);
    });
}

} // namespace ui::kit
