/*
 * Turns idle time and the window's minimise and restore into a countdown, an automatic minimise or
 * a new login. startForUser() sets the watcher going for the user's AutoMinim minutes, the step
 * and complete handlers act on its progress, and minimise and restore stop and restart it. The
 * user is held by reference, so these handlers work with whatever settings CurrentUser holds at
 * the time of the call.
 */
#include "core/lifecycle/MinimiseRestore.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/lifecycle/CurrentUser.h"
#include "core/lifecycle/InactivityWatcher.h"
#include "core/lifecycle/LifecycleWindows.h"
#include "core/lifecycle/LoginRecord.h"

#include <QDebug>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace core::lifecycle {

MinimiseRestore::MinimiseRestore(AppContext &context, IdleWindow &window,
                                 InactivityWatcher &watcher, const CurrentUser &user,
                                 bool resetInstallation, Callbacks callbacks)
    : m_context(context)
    , m_window(window)
    , m_watcher(watcher)
    , m_user(user)
    , m_resetInstallation(resetInstallation)
    , m_callbacks(std::move(callbacks))
{
}

QString MinimiseRestore::countdownText(int autoMinimMinutes, qint64 idleSeconds)
{
    // With 10 minutes and 595 idle seconds, 600 - 595 leaves 5; at 605 the difference is -5 and 0
    // is shown. The minutes are widened before the multiplication so that it is done in 64 bits.
    const qint64 left = std::max<qint64>(0, qint64(autoMinimMinutes) * 60 - idleSeconds);
    return tr("minimalizace za ", "IDS_605") + QString::number(left) + u's';
}

void MinimiseRestore::startForUser()
{
    m_watcher.setInactivityMin(m_user.AutoMinim);
    const bool on = m_user.AutoMinim > 0;
    m_watcher.setActive(on);
    m_window.showCountdown(on);
}

void MinimiseRestore::stop()
{
    m_watcher.setActive(false);
    m_window.showCountdown(false);
}

void MinimiseRestore::AutoMinimInactivityStep()
{
    if (m_window.colourButtonVisible())
        m_window.setCountdownText(countdownText(m_user.AutoMinim, m_watcher.DifInactivity()));
}

void MinimiseRestore::AutoMinimInactivityComplete()
{
    // The relogin callback must be set when m_resetInstallation is true, because calling an empty
    // std::function throws.
    if (m_resetInstallation)
        m_callbacks.relogin();
    else
        m_window.minimise();
}

void MinimiseRestore::applicationMinimised()
{
    m_window.setApplicationTitle(m_user.title());
    if (m_user.AutoMinim > 0)
        stop();
}

void MinimiseRestore::applicationRestored()
{
    if (m_user.HesloMax) {
        if (!m_callbacks.reauthenticate()) {
            // A logout that cannot be written is only logged, so a refused restore still reaches
            // endProgram().
            try {
                if (ZapisLogin(m_context.connection))
                    LoginRecord(m_context.connection)
                        .closeOpen(m_user.row.KODUIS, m_context.clock.now());
            } catch (const std::exception &error) {
                qWarning() << "The logout time could not be written:" << error.what();
            }
            m_window.endProgram();
            // Returns before the watcher is activated again.
            return;
        }
        m_window.setApplicationTitle(m_user.title());
        m_window.enablePasswordChange(false);
        m_window.repaintToolbar();
    }
    if (m_user.AutoMinim > 0) {
        m_watcher.setActive(true);
        m_window.showCountdown(true);
        // The watcher may have completed while the window was down; the
        // restore itself is the activity that starts the count again.
        m_watcher.registerActivity();
    }
}

} // namespace core::lifecycle
