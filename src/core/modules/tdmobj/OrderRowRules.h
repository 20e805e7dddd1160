#pragma once

#include "core/modules/tdmobj/MaterialChoice.h"

#include <memory>

namespace core::data {
class Dataset;
}

namespace core::modules {
class TDMobj;
}
namespace core::modules::tdm {
class PostTransaction;
}

namespace core::modules::tdmobj {

// Purchase order rows: numbering and defaults of a new row, the material
// choice, and the material's quantity on order (MatCis.ObjMnoz), changed by
// one bound update in the row's own transaction so that no workstation's
// change is lost.
class OrderRowRules
{
public:
    explicit OrderRowRules(TDMobj &dm);
    ~OrderRowRules();

private:
    void newRow(data::Dataset &row);
    void beforePost(data::Dataset &row);
    void beforeDelete(data::Dataset &row);

    TDMobj &m_dm;
    MaterialChoice m_material;
    std::unique_ptr<tdm::PostTransaction> m_write;
};

} // namespace core::modules::tdmobj
