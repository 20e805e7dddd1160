#include "ui/forms/FieldDelegate.h"

#include "core/data/DisplayFormat.h"
#include "core/services/Money.h"
#include "ui/forms/LimitedLineEdit.h"
#include "ui/forms/NullableDateTimeEdit.h"
#include "ui/forms/NullableSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include <limits>

using namespace Qt::StringLiterals;

namespace ui::forms {

using Kind = kit::FieldEditorSpec::Kind;

namespace {

using IntegerBox = NullableSpinBox<QSpinBox>;
using DecimalBox = NullableSpinBox<QDoubleSpinBox>;

// The property holding what the editor showed last, to tell a typed change.
constexpr char shownProperty[] = "velmarisShownValue";

int bound(const QVariant &value, int fallback)
{
    if (value.isNull())
        return fallback;
    const qint64 v = value.toLongLong();
    return int(
        std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The blank a date or time editor shows for an empty value (its lowest one).
bool showsEmptyDate(const QDateTimeEdit *edit)
{
    return edit->dateTime() == edit->minimumDateTime();
}

} // namespace

FieldDelegate::FieldDelegate(kit::FieldEditorSpec spec, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_spec(std::move(spec))
{
}

QWidget *FieldDelegate::prepareDateTime(QDateTimeEdit *edit, bool calendar) const
{
    edit->setCalendarPopup(calendar);
    edit->setReadOnly(m_spec.readOnly);
    // The program's short date with its four-digit year, not the locale's.
    const QString &day = core::data::programFormats().shortDate;
    if (!m_spec.displayFormat.isEmpty())
        return edit;
    if (m_spec.kind == Kind::Date)
        edit->setDisplayFormat(day);
    else if (m_spec.kind == Kind::DateTime)
        edit->setDisplayFormat(day + u" HH:mm"_s);
    return edit;
}

QWidget *FieldDelegate::createFieldEditor(QWidget *parent) const
{
    switch (m_spec.kind) {
    case Kind::Text: {
        auto *line = m_spec.maxLength > 0 ? new LimitedLineEdit(m_spec.maxLength, parent)
                                          : new QLineEdit(parent);
        if (!m_spec.editMask.isEmpty())
            line->setInputMask(m_spec.editMask);
        line->setReadOnly(m_spec.readOnly);
        return line;
    }
    case Kind::Integer: {
        auto *spin = new IntegerBox(parent);
        spin->setRange(bound(m_spec.minimum, std::numeric_limits<int>::min()),
                       bound(m_spec.maximum, std::numeric_limits<int>::max()));
        spin->setReadOnly(m_spec.readOnly);
        return spin;
    }
    case Kind::Number:
    case Kind::Money: {
        auto *spin = new DecimalBox(parent);
        spin->setDecimals(m_spec.decimals);
        spin->setRange(m_spec.minimum.isNull() ? -1e12 : m_spec.minimum.toDouble(),
                       m_spec.maximum.isNull() ? 1e12 : m_spec.maximum.toDouble());
        spin->setReadOnly(m_spec.readOnly);
        return spin;
    }
    case Kind::Date: return prepareDateTime(new NullableDateTimeEdit<QDateEdit>(parent), true);
    case Kind::Time: return prepareDateTime(new NullableDateTimeEdit<QTimeEdit>(parent), false);
    case Kind::DateTime:
        return prepareDateTime(new NullableDateTimeEdit<QDateTimeEdit>(parent), true);
    case Kind::CheckBox: return new QCheckBox(parent);
    case Kind::Memo: {
        auto *memo = new QPlainTextEdit(parent);
        memo->setReadOnly(m_spec.readOnly);
        // Tab moves on through a screen's editors, as in every other one.
        memo->setTabChangesFocus(true);
        return memo;
    }
    case Kind::Picture: {
        auto *picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignCenter);
        return picture;
    }
    }
    return nullptr;
}

void FieldDelegate::setEditorValue(QWidget *editor, const QVariant &value) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(value.toString());
    } else if (auto *integer = dynamic_cast<IntegerBox *>(editor)) {
        if (value.isNull())
            integer->setEmpty();
        else
            integer->setFilledValue(value.toInt());
    } else if (auto *number = dynamic_cast<DecimalBox *>(editor)) {
        if (value.isNull())
            number->setEmpty();
        else
            number->setFilledValue(m_spec.kind == Kind::Money
                                       ? value.value<core::services::Money>().toDouble()
                                       : value.toDouble());
    } else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(editor)) {
        if (value.isNull())
            dateTime->setDateTime(dateTime->minimumDateTime());
        else if (m_spec.kind == Kind::Date)
            dateTime->setDate(value.toDate());
        else if (m_spec.kind == Kind::Time)
            dateTime->setTime(value.toTime());
        else
            dateTime->setDateTime(value.toDateTime());
    } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
        check->setChecked(value.toBool());
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(editor)) {
        if (memo->toPlainText() != value.toString())
            memo->setPlainText(value.toString());
    } else if (auto *picture = qobject_cast<QLabel *>(editor)) {
        QPixmap pixmap;
        pixmap.loadFromData(value.toByteArray());
        picture->setPixmap(pixmap);
    }
}

QVariant FieldDelegate::editedValue(const QWidget *editor) const
{
    if (auto *line = qobject_cast<const QLineEdit *>(editor))
        return line->text().isEmpty() ? QVariant() : QVariant(line->text());
    if (auto *integer = dynamic_cast<const IntegerBox *>(editor))
        return integer->isEmpty() ? QVariant() : QVariant(integer->value());
    if (auto *number = dynamic_cast<const DecimalBox *>(editor)) {
        if (number->isEmpty())
            return {};
        return m_spec.kind == Kind::Money
            ? QVariant::fromValue(core::services::Money::fromDouble(number->value()))
            : QVariant(number->value());
    }
    if (auto *dateTime = qobject_cast<const QDateTimeEdit *>(editor)) {
        if (showsEmptyDate(dateTime))
            return {};
        if (m_spec.kind == Kind::Date)
            return dateTime->date();
        if (m_spec.kind == Kind::Time)
            return dateTime->time();
        return dateTime->dateTime();
    }
    if (auto *check = qobject_cast<const QCheckBox *>(editor))
        return check->isChecked();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(editor)) {
        const QString text = memo->toPlainText();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    // A picture is not edited here: it stays what was shown.
    return editor ? shownValue(editor) : QVariant();
}

QVariant FieldDelegate::showValue(QWidget *editor, const QVariant &value) const
{
    setEditorValue(editor, value);
    QVariant untouched = editedValue(editor);
    editor->setProperty(shownProperty, untouched);
    return untouched;
}

QVariant FieldDelegate::shownValue(const QWidget *editor)
{
    return editor->property(shownProperty);
}

bool FieldDelegate::isEdited(const QWidget *editor) const
{
    return editedValue(editor) != shownValue(editor);
}

QWidget *FieldDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                     const QModelIndex &) const
{
    QWidget *editor = createFieldEditor(parent);
    // A cell's editor fills its cell without a frame of its own.
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setFrame(false);
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor))
        spin->setFrame(false);
    return editor;
}

void FieldDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    showValue(editor, index.data(Qt::EditRole));
}

void FieldDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                 const QModelIndex &index) const
{
    if (isEdited(editor))
        model->setData(index, editedValue(editor));
}

} // namespace ui::forms
