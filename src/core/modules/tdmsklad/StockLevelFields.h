#pragma once

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDM;
class TDMsklad;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdmsklad {

// Stock levels per store and location: their orders and links, the names,
// totals and values shown beside them, and the list of materials to order.
class StockLevelFields
{
public:
    StockLevelFields(TDMsklad &dm, tdm::LookupSources &lookUps);

private:
    void setUpOrders();
    void addStoreLevelFields(tdm::LookupSources &lookUps);
    void addLocationLevelFields(tdm::LookupSources &lookUps);
    void setUpMaterialsToOrder();
    bool toBeOrdered(const data::Dataset &material);

    TDMsklad &m_dm;
    TDM &m_main;
};

} // namespace core::modules::tdmsklad
