#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QByteArray>

#include <optional>

namespace reporting {

// The stored form of a layout: JSON, as kept in the Template table.
class LayoutJson
{
public:
    static QByteArray write(const ReportLayout &layout);
    // Empty, with the reason in error, when the bytes are no layout.
    static std::optional<ReportLayout> read(const QByteArray &json, QString *error = nullptr);
};

} // namespace reporting
