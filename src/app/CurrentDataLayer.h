#pragma once

#include "app/DataLayer.h"
#include "core/log/VypisLog.h"
#include "core/services/forms/WaitCursor.h"
#include "stock/forms/StorePickerDialog.h"

#include <memory>

namespace core {
struct AppContext;
}

namespace app {

// The desktop program's second phase: the data layer of the logged user, built
// after the login and again when another user logs in, with the shared listing
// and wait cursor its rules report through. The application context points at
// the current layer's modules.
class CurrentDataLayer
{
public:
    explicit CurrentDataLayer(core::AppContext &context);
    CurrentDataLayer(const CurrentDataLayer &) = delete;
    CurrentDataLayer &operator=(const CurrentDataLayer &) = delete;
    ~CurrentDataLayer();

    // Drops the old user's datasets (before the connection is checked again).
    void drop();
    // Builds the layer anew over the current connection.
    void build();

    DataLayer &layer() { return *m_layer; }
    core::data::DataModules &modules() { return m_layer->modules; }

    core::services::WaitCursor waitCursor;
    core::log::VypisLog vypis;

private:
    core::AppContext &m_context;
    // Asked by TDM2 for the store of a maintenance record's issue.
    stock::StorePickerDialog m_storePicker;
    std::unique_ptr<DataLayer> m_layer;
};

} // namespace app
