/*
 * Works through key presses one at a time: digits collect in m_entry, and an operation key or "="
 * folds the entry into m_accumulator with the operation still waiting. So 2 + 3 * 4 = gives 20:
 * "*" first makes 5, then "=" makes 20. After an error, keys other than C, digits and the decimal
 * signs are ignored.
 */
#include "ui/kit/Calculator.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ui::kit {

Calculator::Calculator(double start)
    : m_accumulator(start)
{
}

double Calculator::entryValue() const
{
    return m_entry.isEmpty() ? 0.0 : m_entry.toDouble();
}

void Calculator::apply()
{
    const double operand = entryValue();
    // With no operation waiting, the typed number starts a new calculation and replaces the last
    // result.
    if (!m_operator) {
        m_accumulator = operand;
        return;
    }
    switch (m_operator->unicode()) {
    case '+': m_accumulator += operand; break;
    case '-': m_accumulator -= operand; break;
    case '*': m_accumulator *= operand; break;
    case '/':
        if (operand == 0.0)
            m_error = true;
        else
            m_accumulator /= operand;
        break;
    default: break;
    }
    // An overflow counts as an error, like a division by zero.
    if (!std::isfinite(m_accumulator))
        m_error = true;
}

void Calculator::press(QChar key)
{
    if (key == u'C') {
        *this = Calculator();
        return;
    }
    if (key.isDigit() || key == u',' || key == u'.') {
        if (m_error)
            *this = Calculator();
        if (key.isDigit())
            m_entry += key;
        else if (!m_entry.contains(u'.'))
            m_entry += m_entry.isEmpty() ? u"0."_s : u"."_s;
        return;
    }
    if (m_error)
        return;
    if (key == u'<') {
        m_entry.chop(1);
        return;
    }
    if (key == u'=') {
        // Without a second number, as in 2 + =, the result stays 2.
        if (!m_entry.isEmpty())
            apply();
        m_operator.reset();
        m_entry.clear();
        return;
    }
    if (key == u'+' || key == u'-' || key == u'*' || key == u'/') {
        if (!m_entry.isEmpty()) // a second operation key only replaces the first
            apply();
        m_operator = key;
        m_entry.clear();
    }
}

QString Calculator::display() const
{
    if (m_error)
        return tr("Chyba");
    const QLocale locale;
    if (!m_entry.isEmpty()) {
        QString shown = m_entry;
        return shown.replace(u'.', locale.decimalPoint());
    }
    return locale.toString(m_accumulator, 'g', 15);
}

std::optional<double> Calculator::value() const
{
    if (m_error)
        return std::nullopt;
    return m_entry.isEmpty() ? m_accumulator : entryValue();
}

} // namespace ui::kit
