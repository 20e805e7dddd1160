#pragma once

#include "core/modules/tdmobj/DeliveryDates.h"
#include "core/modules/tdmobj/MaterialChoice.h"

#include <memory>

namespace core::data {
class Dataset;
class PostScope;
} // namespace core::data

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// Purchase order rows: numbering and defaults of a new row, the material
// choice, the material's quantity on order (MatCis.ObjMnoz), changed by one
// bound update in the row's own transaction so that no workstation's change
// is lost, and the follow-ups of a stored delivery date (also of rows the
// header's copy stores).
class OrderRowRules
{
public:
    explicit OrderRowRules(TDMobj &dm);
    ~OrderRowRules();

private:
    void newRow(data::Dataset &row);
    void beforePost(data::Dataset &row);
    void beforeDelete(data::Dataset &row);
    // Tells DeliveryDates about each stored row of the cursor whose Termin
    // changed.
    void followDeliveryDate(data::Dataset &cursor, bool &changed);

    TDMobj &m_dm;
    MaterialChoice m_material;
    DeliveryDates m_dates;
    bool m_rowDateChanged = false;
    bool m_copiedDateChanged = false;
    std::unique_ptr<data::PostScope> m_write;
};

} // namespace core::modules::tdmobj
