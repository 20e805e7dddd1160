#pragma once

namespace core::db {
class Connection;
}

namespace stock::closing {

// "Vynulování množství materiálu a ceny v MATCIS": the quantity and the price
// of every material of the catalogue, inactive ones too, set to 0 in one
// statement. The store rows are not touched.
void zeroCatalogue(core::db::Connection &connection);

} // namespace stock::closing
