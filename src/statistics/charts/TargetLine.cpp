/*
 * Reads typed text into an optional chart line and formats a number for the prompt, both with the
 * application's default locale.
 */
#include "statistics/charts/TargetLine.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace statistics::charts {

std::optional<double> numberOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        value = trimmed.toDouble(&ok);
    // Qt also parses "inf" and "nan" as numbers, so ok alone would let a line through that has no
    // place on the axis.
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

TargetLine TargetLine::of(TargetKind kind, const QString &text)
{
    const std::optional<double> y = numberOf(text);
    if (!y || kind == TargetKind::None)
        return {};
    return {kind, *y};
}

QString TargetLine::promptOf(double y)
{
    return y > 0 ? QLocale().toString(y) : u"0"_s;
}

} // namespace statistics::charts
