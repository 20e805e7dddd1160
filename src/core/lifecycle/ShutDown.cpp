#include "core/lifecycle/ShutDown.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/lifecycle/ApplicationErrorHandler.h"
#include "core/lifecycle/CurrentUser.h"
#include "core/lifecycle/LifecycleWindows.h"
#include "core/lifecycle/LoginRecord.h"
#include "core/login/LoginSession.h"

#include <QDebug>

#include <exception>

namespace core::lifecycle {

ShutDown::ShutDown(AppContext &context, ShutDownWindow &window, const CurrentUser &user)
    : m_context(context)
    , m_window(window)
    , m_user(user)
{
}

bool ShutDown::FormCloseQuery()
{
    try {
        if (m_window.failureReportUnsaved()) {
            m_context.prompt.warning(
                tr("Není dokončené hlášení! Nejprve uložte nedokončenou práci.", "IDS_13"));
            m_window.showFailureReports();
            m_window.restoreWindow();
            return false;
        }
        if (!m_context.prompt.confirm(tr("Chcete opravdu ukončit program?", "IDS_9")))
            return false;
        m_window.closeScreens();
        m_window.stopBlinking();
    } catch (const std::exception &error) {
        m_context.prompt.error(ApplicationErrorHandler::errorText(error));
        m_window.endProgram();
        return false;
    }
    // The program closes even when the logout time cannot be written.
    try {
        if (ZapisLogin(m_context.connection))
            LoginRecord(m_context.connection)
                .close(m_user.row.KODUIS, m_user.row.CELEJMENO, m_context.clock.now());
    } catch (const std::exception &error) {
        qWarning() << "The logout time could not be written:" << error.what();
    }
    return true;
}

void ShutDown::FormDestroy(login::LoginSession &session)
{
    // Runs from the main window's destructor: a rollback the server refuses
    // (or a lost connection) must not escape, and the connection still closes.
    try {
        if (m_context.connection.inTransaction())
            m_context.connection.rollback();
    } catch (const std::exception &error) {
        qWarning() << "The open transaction could not be rolled back:" << error.what();
    }
    m_context.connection.close();
    session.Acces.reset();
}

} // namespace core::lifecycle
