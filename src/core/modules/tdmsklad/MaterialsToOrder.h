#pragma once

#include <QString>
#include <QVariant>

namespace core::modules::tdmsklad {

// The list of materials to order: which materials it shows and the quantity
// to order as text, from the catalogue's total stock and its limits (a null
// limit is empty, no value).
class MaterialsToOrder
{
public:
    struct Levels
    {
        double stock = 0;  // Mnozstvi
        QVariant minimum;  // MinLimit
        QVariant maximum;  // MaxLimit
    };

    // Below the minimum; else below the maximum with no minimum; else a stock
    // equal to a minimum of exactly 0.
    static bool shown(const Levels &levels);
    // "min − stock", "Max. max − stock" or "min − stock - max − stock", in the
    // shortest form of the number format; empty otherwise.
    static QString toOrder(const Levels &levels);
};

} // namespace core::modules::tdmsklad
