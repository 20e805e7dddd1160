#pragma once

#include <QtGlobal>

namespace ui::grid {

enum class StripeStyle {
    Normal,
    Custom,
    PriceList,
    MSMoney,
    Brick,
    Desert,
    Eggplant,
    Lilac,
    Maple,
    Marine,
    Rose,
    Spruce,
    Wheat,
    SoftWheat,
    SoftRose,
    AquaBlue,
    SoftMaple,
    SoftLilac,
    SoftDesert,
    SoftEggPlant,
    SoftBrick,
    SoftSpruce,
    SoftYellowGreen,
    SoftGray
};

// Colours as layout files and screens give them: red in the low byte; a high
// byte of 0xFF marks a system colour whose index is in the low byte.
constexpr qint64 systemColour(int index)
{
    return qint64(0xFF000000u) | index;
}
constexpr qint64 clBtnFace = systemColour(15);
constexpr qint64 cl3DLight = systemColour(22);
constexpr qint64 clWindow = systemColour(5);
constexpr qint64 clInfoBk = systemColour(24);

// Row striping: even rows (from 0) take the odd colour, odd rows the even
// colour; Normal stripes nothing. Setting a colour makes the style Custom.
class GridStyle
{
public:
    StripeStyle style() const { return m_style; }
    // Loads the style's pair; Normal takes the grid colour for both.
    void setStyle(StripeStyle style, qint64 gridColour);
    qint64 oddColor() const { return m_odd; }
    qint64 evenColor() const { return m_even; }
    void setOddColor(qint64 colour);
    void setEvenColor(qint64 colour);
    qint64 filterColor = clInfoBk;

    bool stripes() const { return m_style != StripeStyle::Normal; }
    qint64 rowColour(int visibleRow) const { return visibleRow % 2 == 0 ? m_odd : m_even; }

private:
    StripeStyle m_style = StripeStyle::Normal;
    qint64 m_odd = clWindow;
    qint64 m_even = clWindow;
};

} // namespace ui::grid
