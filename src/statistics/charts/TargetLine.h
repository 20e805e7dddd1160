#pragma once

#include <QString>

#include <optional>

namespace statistics::charts {

// Which side of a target line is good: "Up" above it, "Down" below it.
enum class TargetKind { None, Up, Down };

// A number typed in the workstation's or the C format.
std::optional<double> numberOf(const QString &text);

struct TargetLine
{
    TargetKind kind = TargetKind::None;
    double y = 0;
    bool percent = false; // a value on the right axis of 0 to 100 %

    // A value typed by the user: a text that is not a number draws no line.
    static TargetLine of(TargetKind kind, const QString &text);
    // What the prompt for a value starts from: the value, or "0" when it
    // is not above zero.
    static QString promptOf(double y);
};

} // namespace statistics::charts
