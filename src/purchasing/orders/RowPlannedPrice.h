#pragma once

namespace core::modules {
class TDMobj;
}

namespace purchasing::orders {

// After a material was picked for an order row, in the stock-release and
// close-mail installations: a planned price (MatCis.CenaPlan) above 0
// becomes the row's offered price, except for orders of type "002" in the
// stock-release installation. The row stays in edit.
class RowPlannedPrice
{
public:
    explicit RowPlannedPrice(core::modules::TDMobj &dm);

    // True when the row took the planned price.
    bool apply();

private:
    core::modules::TDMobj &m_dm;
};

} // namespace purchasing::orders
