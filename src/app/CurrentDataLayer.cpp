/*
 * Builds and drops the logged user's data layer and keeps the context's pointers in step with it.
 * The constructor builds the first layer; a later build() drops the old one, makes the next and
 * connects diagnostics, store picker and notifications to it.
 */
#include "app/CurrentDataLayer.h"

#include "core/app/AppContext.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/tables/SchemaTables.h"
#include "failures/notify/ReportNotifications.h"

namespace app {

CurrentDataLayer::CurrentDataLayer(core::AppContext &context)
    : m_context(context)
    , m_storePicker(context)
{
    build();
}

CurrentDataLayer::~CurrentDataLayer()
{
    drop();
}

// The context's pointers are cleared before the layer is destroyed, so none of them is left
// dangling. A second call in a row does nothing more.
void CurrentDataLayer::drop()
{
    m_context.modules = nullptr;
    m_context.readOnly = nullptr;
    m_context.services.set<failures::notify::ReportNotifications>(nullptr);
    m_layer.reset();
}

void CurrentDataLayer::build()
{
    drop(); // the old user's datasets go before the new ones are made
    core::AppContext &c = m_context;
    m_layer = std::make_unique<DataLayer>(
        core::data::DataContext{c.connection, c.prompt,
                                core::data::DatasetFilter::compiler(c.connection.dialect(), c.clock),
                                core::schema::findTable, &c.clock, &c.shellValues, &vypis,
                                &c.texts, &c.registry, &waitCursor},
        &waitCursor);
    c.modules = &m_layer->modules;
    c.readOnly = &m_layer->readOnly;
    m_layer->modules.get<core::modules::TDMdiag>().setInstallations(
        core::modules::tdmdiag::DiagnosticsInstallations::read(c.registry));
    m_layer->modules.get<core::modules::TDM2>().setStorePicker(&m_storePicker);
    // The folder and the delivery line choice are read at each call, as both may be set after the
    // layer is built; an unset noDeliveryLines counts as false.
    m_layer->createNotifications(
        c, {m_notifySmtp, m_notifyHttp, m_notifyOpener, m_notifyMailClient, {}, {},
            [this] { return userFilesFolder; },
            [this] { return noDeliveryLines && noDeliveryLines(); },
            [this](const QString &line) { vypis.append(line); }});
}

} // namespace app
