#pragma once

namespace core::modules {
class TDMsklad;
}

namespace stock {

// "Přepočet kurzem" of a receipt: every line's prices in the head's currency
// (FakCenaCM, CenaNakupCM) become prices in the program's currency at the
// head's rate, multiplied, or divided where amounts are kept in euros
// (Param.PrevodMenyEUR). Nothing without a positive rate or without lines;
// true when the lines were converted.
bool convertReceiptLines(core::modules::TDMsklad &stock, bool toEuro);

} // namespace stock
