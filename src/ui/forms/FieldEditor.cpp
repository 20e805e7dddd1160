#include "ui/forms/FieldEditor.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/services/Money.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include <limits>

namespace ui::forms {

using Kind = kit::FieldEditorSpec::Kind;

namespace {

int bound(const QVariant &value, int fallback)
{
    if (value.isNull())
        return fallback;
    const qint64 v = value.toLongLong();
    return int(
        std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

FieldEditor::FieldEditor(core::data::Field &field, core::Prompt &prompt, QWidget *parent)
    : QWidget(parent)
    , m_field(field)
    , m_prompt(prompt)
    , m_spec(kit::FieldEditorSpec::of(field))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    build();
    layout->addWidget(m_editor);
    setObjectName(field.name());
    connectCommit();

    core::data::Dataset &dataset = field.dataset();
    for (const auto signal : {&core::data::Dataset::currentChanged,
                              &core::data::Dataset::stateChanged, &core::data::Dataset::resetDone})
        connect(&dataset, signal, this, &FieldEditor::refresh);
    connect(&dataset, &core::data::Dataset::rowChanged, this, [this](int row) {
        if (row == m_field.dataset().recNo())
            refresh();
    });
    refresh();
}

void FieldEditor::build()
{
    switch (m_spec.kind) {
    case Kind::Text: {
        auto *line = new QLineEdit(this);
        if (m_spec.maxLength > 0)
            line->setMaxLength(m_spec.maxLength);
        if (!m_spec.editMask.isEmpty())
            line->setInputMask(m_spec.editMask);
        line->setReadOnly(m_spec.readOnly);
        m_editor = line;
        break;
    }
    case Kind::Integer: {
        auto *spin = new QSpinBox(this);
        spin->setRange(bound(m_spec.minimum, std::numeric_limits<int>::min()),
                       bound(m_spec.maximum, std::numeric_limits<int>::max()));
        spin->setReadOnly(m_spec.readOnly);
        m_editor = spin;
        break;
    }
    case Kind::Number:
    case Kind::Money: {
        auto *spin = new QDoubleSpinBox(this);
        spin->setDecimals(m_spec.decimals);
        spin->setRange(m_spec.minimum.isNull() ? -1e12 : m_spec.minimum.toDouble(),
                       m_spec.maximum.isNull() ? 1e12 : m_spec.maximum.toDouble());
        spin->setReadOnly(m_spec.readOnly);
        m_editor = spin;
        break;
    }
    case Kind::Date: {
        auto *date = new QDateEdit(this);
        date->setCalendarPopup(true);
        date->setReadOnly(m_spec.readOnly);
        m_editor = date;
        break;
    }
    case Kind::Time: {
        auto *time = new QTimeEdit(this);
        time->setReadOnly(m_spec.readOnly);
        m_editor = time;
        break;
    }
    case Kind::DateTime: {
        auto *dateTime = new QDateTimeEdit(this);
        dateTime->setCalendarPopup(true);
        dateTime->setReadOnly(m_spec.readOnly);
        m_editor = dateTime;
        break;
    }
    case Kind::CheckBox: {
        auto *check = new QCheckBox(m_field.displayLabel(), this);
        m_editor = check;
        break;
    }
    case Kind::Memo: {
        auto *memo = new QPlainTextEdit(this);
        memo->setReadOnly(m_spec.readOnly);
        m_editor = memo;
        break;
    }
    case Kind::Picture: {
        auto *picture = new QLabel(this);
        picture->setAlignment(Qt::AlignCenter);
        m_editor = picture;
        break;
    }
    }
}

void FieldEditor::connectCommit()
{
    const auto write = [this] {
        if (!m_updating)
            commit();
    };
    if (auto *line = qobject_cast<QLineEdit *>(m_editor))
        connect(line, &QLineEdit::editingFinished, this, write);
    else if (auto *spin = qobject_cast<QSpinBox *>(m_editor))
        connect(spin, &QSpinBox::editingFinished, this, write);
    else if (auto *number = qobject_cast<QDoubleSpinBox *>(m_editor))
        connect(number, &QDoubleSpinBox::editingFinished, this, write);
    else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(m_editor))
        connect(dateTime, &QDateTimeEdit::editingFinished, this, write);
    else if (auto *check = qobject_cast<QCheckBox *>(m_editor))
        connect(check, &QCheckBox::toggled, this, write);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(m_editor))
        connect(memo, &QPlainTextEdit::textChanged, this, write);
}

void FieldEditor::setLookup(core::data::Dataset &list, const QString &keyField,
                            const QString &nameField)
{
    if (!list.isActive())
        list.open();
    auto *combo = new QComboBox(this);
    combo->addItem(QString(), QVariant());
    for (list.first(); !list.eof(); list.next()) {
        const QString key = list.field(keyField).asString();
        combo->addItem(nameField.isEmpty()
                           ? key
                           : key + QStringLiteral(" - ") + list.field(nameField).asString(),
                       key);
    }
    delete layout()->replaceWidget(m_editor, combo);
    delete m_editor;
    m_editor = combo;
    m_lookup = combo;
    connect(combo, &QComboBox::activated, this, [this] {
        if (!m_updating)
            commit();
    });
    refresh();
}

QVariant FieldEditor::editorValue() const
{
    if (m_lookup)
        return m_lookup->currentData();
    if (auto *line = qobject_cast<QLineEdit *>(m_editor))
        return line->text().isEmpty() ? QVariant() : QVariant(line->text());
    if (auto *spin = qobject_cast<QSpinBox *>(m_editor))
        return spin->value();
    if (auto *number = qobject_cast<QDoubleSpinBox *>(m_editor))
        return m_spec.kind == Kind::Money
            ? QVariant::fromValue(core::services::Money::fromDouble(number->value()))
            : QVariant(number->value());
    if (auto *date = qobject_cast<QDateEdit *>(m_editor))
        return date->date();
    if (auto *time = qobject_cast<QTimeEdit *>(m_editor))
        return time->time();
    if (auto *dateTime = qobject_cast<QDateTimeEdit *>(m_editor))
        return dateTime->dateTime();
    if (auto *check = qobject_cast<QCheckBox *>(m_editor))
        return check->isChecked();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(m_editor))
        return memo->toPlainText();
    return m_field.value();
}

void FieldEditor::setEditorValue(const QVariant &value)
{
    if (m_lookup) {
        m_lookup->setCurrentIndex(std::max(0, m_lookup->findData(value.toString())));
    } else if (auto *line = qobject_cast<QLineEdit *>(m_editor)) {
        line->setText(value.toString());
    } else if (auto *spin = qobject_cast<QSpinBox *>(m_editor)) {
        spin->setValue(value.toInt());
    } else if (auto *number = qobject_cast<QDoubleSpinBox *>(m_editor)) {
        number->setValue(m_spec.kind == Kind::Money && !value.isNull()
                             ? value.value<core::services::Money>().toDouble()
                             : value.toDouble());
    } else if (auto *date = qobject_cast<QDateEdit *>(m_editor)) {
        date->setDate(value.toDate());
    } else if (auto *time = qobject_cast<QTimeEdit *>(m_editor)) {
        time->setTime(value.toTime());
    } else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(m_editor)) {
        dateTime->setDateTime(value.toDateTime());
    } else if (auto *check = qobject_cast<QCheckBox *>(m_editor)) {
        check->setChecked(value.toBool());
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(m_editor)) {
        if (memo->toPlainText() != value.toString())
            memo->setPlainText(value.toString());
    } else if (auto *picture = qobject_cast<QLabel *>(m_editor)) {
        QPixmap pixmap;
        pixmap.loadFromData(value.toByteArray());
        picture->setPixmap(pixmap);
    }
}

void FieldEditor::refresh()
{
    m_updating = true;
    const core::data::Dataset &dataset = m_field.dataset();
    const bool onRecord = dataset.isActive() && (dataset.recNo() >= 0 || dataset.isEditing());
    setEditorValue(onRecord ? m_field.value() : QVariant());
    // Check boxes and combos have no read-only state of their own.
    const bool ownReadOnly = m_spec.kind != Kind::CheckBox && !m_lookup;
    m_editor->setEnabled(onRecord && (ownReadOnly || !m_spec.readOnly));
    m_updating = false;
}

bool FieldEditor::commit()
{
    const QVariant value = editorValue();
    if (value == m_field.value())
        return true;
    const bool written = kit::writeField(m_field, value, m_prompt);
    if (!written)
        refresh();
    return written;
}

} // namespace ui::forms
