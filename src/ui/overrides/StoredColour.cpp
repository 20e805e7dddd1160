/*
 * Converts between stored colour numbers and Qt colours. toColor() first asks isSystem(): a system
 * value is looked up in the given palette through roleOf(), another is split into its three bytes.
 */
#include "ui/overrides/StoredColour.h"

#include <array>
#include <utility>

namespace ui::overrides::StoredColour {

namespace {

// System colour indices and the palette roles that play their part.
constexpr std::array<std::pair<int, QPalette::ColorRole>, 17> systemRoles{{
    {15, QPalette::Window},      {5, QPalette::Base},
    {8, QPalette::Text},         {7, QPalette::WindowText},
    {4, QPalette::Window},       {13, QPalette::Highlight},
    {14, QPalette::HighlightedText}, {16, QPalette::Mid},
    {17, QPalette::PlaceholderText}, {18, QPalette::ButtonText},
    {20, QPalette::Light},       {21, QPalette::Shadow},
    {22, QPalette::Midlight},    {23, QPalette::ToolTipText},
    {24, QPalette::ToolTipBase}, {26, QPalette::Link},
    {0, QPalette::Button},
}};

} // namespace

bool isSystem(qint32 value)
{
    return (quint32(value) & 0xFF000000u) == 0xFF000000u;
}

// An index missing from the table falls back to the window colour.
QPalette::ColorRole roleOf(qint32 value)
{
    const int index = value & 0xFF;
    for (const auto &[system, role] : systemRoles)
        if (system == index)
            return role;
    return QPalette::Window;
}

// The first match wins, so the order of the table matters: Window is listed under 15 and 4 and is
// stored as 15.
qint32 fromRole(QPalette::ColorRole role)
{
    for (const auto &[system, known] : systemRoles)
        if (known == role)
            return systemFlag | system;
    return clBtnFace;
}

// Alpha is dropped and the high byte stays 0, so the result never reads as a system colour. Red
// 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
qint32 fromColor(const QColor &color)
{
    return qint32(color.red() | (color.green() << 8) | (color.blue() << 16));
}

QColor toColor(qint32 value, const QPalette &palette)
{
    if (isSystem(value))
        return palette.color(roleOf(value));
    return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
}

} // namespace ui::overrides::StoredColour
