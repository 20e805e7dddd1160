#pragma once

#include "core/modules/tdm2/StorePicker.h"

namespace core {
struct AppContext;
}

namespace stock {

// Plugs the store picker dialog into the automatic issue of the data modules.
class StorePickerDialog : public core::modules::tdm2::StorePicker
{
public:
    explicit StorePickerDialog(core::AppContext &context);

    bool pick(core::data::TableDataset &stores) override;

private:
    core::AppContext &m_context;
};

} // namespace stock
