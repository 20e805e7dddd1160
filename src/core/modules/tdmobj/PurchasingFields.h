#pragma once

#include "core/modules/tdm/LookupSources.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace core::data {
class Dataset;
}

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// The catalogue's values an enquiry row shows beside its material ("Název 2",
// "Jiný kód", the stock on hand, "Max.limit"): the enquiry's rows and each
// partner's view of them.
void addEnquiryRowMaterialLookUps(tdm::LookupSources &lookUps, data::Dataset &rows);

// The look-up and calculated fields of the purchasing datasets: names of
// materials, partners, users, operation types and code-list entries, the
// row values (quantity × price) and the order data shown beside order rows
// and approval decisions. Read through cursors of their own (the look-up
// module is created later); a key not found leaves its fields empty.
class PurchasingFields
{
public:
    explicit PurchasingFields(TDMobj &dm);

private:
    void setUpRequests();
    void setUpEnquiries();
    void setUpOrders();
    void setUpOrderRowsAll();
    void setUpApprovals();
    void setUpSuppliers();
    // Look-ups of the order whose CisObj the target's orderKey holds: pairs
    // of the target field and the order's field.
    void addOrderData(data::Dataset &target, const QString &orderKey,
                      std::initializer_list<std::pair<QString, QString>> fields);
    void calcOrder(data::Dataset &order);
    void calcOrderRow(data::Dataset &row);
    bool notePreviewWanted();

    TDMobj &m_dm;
    tdm::LookupSources m_lookUps;
    // Whether order rows show NahledPopis here; asked once.
    std::optional<bool> m_notePreview;
};

} // namespace core::modules::tdmobj
