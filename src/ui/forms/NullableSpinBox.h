#pragma once

#include <QLineEdit>

namespace ui::forms {

// A spin box (QSpinBox or QDoubleSpinBox) that can be empty: an empty field
// shows no number, and a user who clears the text leaves it empty instead of
// the box putting the previous number back. Setting a value fills it again.
template<class SpinBox>
class NullableSpinBox : public SpinBox
{
public:
    explicit NullableSpinBox(QWidget *parent = nullptr)
        : SpinBox(parent)
    {
        QObject::connect(this->lineEdit(), &QLineEdit::textChanged, this,
                         [this](const QString &text) { m_empty = stripped(text).isEmpty(); });
        // A value set by code (or a step from the arrows) fills an empty box;
        // the text was drawn while it was still empty. A value typed into it
        // (whose text comes before this) is left as typed.
        QObject::connect(this, &SpinBox::valueChanged, this, [this] {
            if (!m_empty)
                return;
            m_empty = false;
            if (stripped(this->lineEdit()->text()).isEmpty())
                this->lineEdit()->setText(this->prefix() + this->textFromValue(this->value())
                                          + this->suffix());
        });
    }

    bool isEmpty() const { return m_empty; }
    // Shows the value, also the one the box held before it was emptied
    // (setting that gives no valueChanged, so the box would stay blank).
    void setFilledValue(decltype(SpinBox().value()) value)
    {
        m_empty = false;
        this->setValue(value);
        this->lineEdit()->setText(this->prefix() + SpinBox::textFromValue(this->value())
                                  + this->suffix());
    }
    void setEmpty()
    {
        m_empty = true;
        this->lineEdit()->setText(this->prefix() + this->suffix());
    }

    QValidator::State validate(QString &input, int &pos) const override
    {
        return stripped(input).isEmpty() ? QValidator::Acceptable : SpinBox::validate(input, pos);
    }
    void fixup(QString &input) const override
    {
        if (!stripped(input).isEmpty())
            SpinBox::fixup(input);
    }

protected:
    // An emptied box stays empty when Qt redraws its text (leaving it).
    QString textFromValue(decltype(SpinBox().value()) value) const override
    {
        return m_empty ? QString() : SpinBox::textFromValue(value);
    }
    decltype(SpinBox().value()) valueFromText(const QString &text) const override
    {
        return stripped(text).isEmpty() ? this->value() : SpinBox::valueFromText(text);
    }

private:
    QString stripped(QString text) const
    {
        if (text.startsWith(this->prefix()))
            text.remove(0, this->prefix().size());
        if (text.endsWith(this->suffix()))
            text.chop(this->suffix().size());
        return text.trimmed();
    }

    bool m_empty = false;
};

} // namespace ui::forms
