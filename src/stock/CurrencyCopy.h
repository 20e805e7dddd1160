#pragma once

#include "core/services/Money.h"

namespace stock {

// The invoice copy in a foreign currency of a receipt: the three amounts as
// typed (not bound to the database) and the head's fields in the program's
// currency they convert to.
struct CurrencyAmounts
{
    double invoice = 0; // "Opis fakt.ceny"
    double customs = 0; // "Celní náklady"
    double other = 0;   // "Ostatní náklady"
};

struct CurrencyFields
{
    core::services::Money opisCenaF;
    core::services::Money cloNakl;
    core::services::Money ostNakl;
};

// "Přepočet": nothing without a positive rate (false). With amounts kept in
// euros (Param.PrevodMenyEUR) each field becomes amount / rate, zero amounts
// included; otherwise a positive amount becomes amount × rate and a field
// whose amount is zero keeps its value.
bool convertCurrency(double rate, bool toEuro, const CurrencyAmounts &typed,
                     CurrencyFields &fields);

// The amounts remembered for the next opening: each positive amount typed
// replaces its remembered one, to 4 decimals; zero or empty leaves it.
void rememberAmounts(const CurrencyAmounts &typed, CurrencyAmounts &remembered);

} // namespace stock
