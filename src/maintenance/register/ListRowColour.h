#pragma once

#include <QVariant>

#include <optional>

namespace maintenance::performed {

// The background of a performed-maintenance row: the colours of its first
// three repair types, each only when set, so the last one set wins; a row
// with none keeps the grid's colours.
std::optional<qint64> listRowColour(const QVariant &first, const QVariant &second,
                                    const QVariant &third);

} // namespace maintenance::performed
