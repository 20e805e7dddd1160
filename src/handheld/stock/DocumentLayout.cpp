/*
 * Derives the screen's fields and column widths from the kind letter alone, starting from a layout
 * with the optional fields off.
 */
#include "handheld/stock/DocumentLayout.h"

using namespace Qt::StringLiterals;

namespace handheld::stock {

DocumentLayout DocumentLayout::forKind(const QString &kind)
{
    const bool receipt = kind == u"P";
    const bool transfer = kind == u"M";
    DocumentLayout layout;
    layout.skladKam = transfer;
    layout.evidCislo = kind == u"V";
    layout.naklStred = !transfer;
    layout.vs = receipt;
    layout.priceEditable = receipt;
    // For "V" both price columns and both location columns get 0; "M" shows only the target
    // location, "P" only Umisteni.
    layout.columnWidths = {
        {u"KodMat"_s, 150},
        {u"Mnozstvi"_s, 100},
        {u"CenaMJ"_s, receipt ? 100 : 0},
        {u"Celkem"_s, receipt ? 100 : 0},
        {u"MJ"_s, 100},
        {u"NazevMat"_s, 200},
        {u"Umisteni"_s, receipt ? 125 : 0},
        {u"UmisteniKam"_s, transfer ? 125 : 0},
    };
    return layout;
}

} // namespace handheld::stock
