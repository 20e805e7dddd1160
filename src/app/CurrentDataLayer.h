#pragma once

#include "app/DataLayer.h"
#include "core/log/VypisLog.h"
#include "core/services/CurlHttpClient.h"
#include "core/services/CurlSmtpSender.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/services/forms/WaitCursorIndicator.h"
#include "stock/forms/StorePickerDialog.h"
#include "ui/widgets/ProcessRunner.h"

#include <QString>

#include <functional>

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

    core::services::WaitCursorIndicator waitCursor;
    core::log::VypisLog vypis;
    // The user's own files folder, known once the start-up has run.
    QString userFilesFolder;
    // Whether the main window asks that delivery lines stay out of reports.
    std::function<bool()> noDeliveryLines;

private:
    core::AppContext &m_context;
    // Asked by TDM2 for the store of a maintenance record's issue.
    stock::StorePickerDialog m_storePicker;
    // What the failure reports' notifications reach beyond the context.
    core::services::CurlSmtpSender m_notifySmtp;
    core::services::CurlHttpClient m_notifyHttp;
    core::services::DesktopServicesOpener m_notifyOpener;
    ui::widgets::QProcessRunner m_notifyMailClient;
    std::unique_ptr<DataLayer> m_layer;
};

} // namespace app
