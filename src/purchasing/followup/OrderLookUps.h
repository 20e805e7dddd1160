#pragma once

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDMLookUp;
}

namespace purchasing::followup {

// The looked-up fields of a view of order headers, read by key from the data
// layer's look-up copies (a key not found leaves the field empty): the
// failure report's machine `StrojLookUp` and short text `ZkratkaHlasLookUp`,
// the partner's `ZkratkaPartnerLookUp`, `FaxLookUp`, `VlKodPartnerLookUp`
// (its code in the accounting system) and `DnuFakturaPoDodavceCalc` (days
// from delivery to invoice), and `StrediskoLokUp`, the cost centre of the
// report's machine. Opens the copies it reads when they are closed.
void addOrderLookUps(core::data::Dataset &orders, core::modules::TDMLookUp &lookUp);

} // namespace purchasing::followup
