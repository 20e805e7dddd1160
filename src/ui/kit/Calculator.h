#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace ui::kit {

// The pocket calculator of a number editor: keys "0" to "9", the decimal
// comma, "+", "-", "*", "/", "=", "C" (clear) and "<" (the last digit off),
// worked left to right as a pocket calculator does. A division by zero shows
// the error until "C" or a new number.
class Calculator
{
    Q_DECLARE_TR_FUNCTIONS(ui::kit::Calculator)

public:
    explicit Calculator(double start = 0);

    void press(QChar key);
    // The number shown (the entry or the last result), or the error.
    QString display() const;
    // The shown number; nothing after an error.
    std::optional<double> value() const;

private:
    void apply();
    double entryValue() const;

    double m_accumulator = 0;
    QString m_entry;                 // what is being typed; empty: the accumulator shows
    std::optional<QChar> m_operator; // the operation waiting for its second number
    bool m_error = false;
};

} // namespace ui::kit
