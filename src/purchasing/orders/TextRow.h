#pragma once

namespace core::data {
class Dataset;
}

namespace purchasing::orders {

// "Txt" of the purchasing documents: a new non-stock row of free text, coded
// "TXT" + its row number. The row is left open for its name, quantity and price.
void appendTextRow(core::data::Dataset &rows);

} // namespace purchasing::orders
