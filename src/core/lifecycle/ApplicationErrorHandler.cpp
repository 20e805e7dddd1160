/*
 * Decides what follows an error: packing the tables, ending the program or showing a message. The
 * ErrorWindow carries out the work on the program's windows and data, while the Prompt speaks to
 * the user. Once the connection counts as lost, m_connectionLost stays set and later errors are
 * dropped, unless they report a damaged index.
 */
#include "core/lifecycle/ApplicationErrorHandler.h"

#include "core/app/Prompt.h"
#include "core/db/DbError.h"
#include "core/lifecycle/LifecycleWindows.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace core::lifecycle {

ApplicationErrorHandler::ApplicationErrorHandler(Prompt &prompt, ErrorWindow &window)
    : m_prompt(prompt)
    , m_window(window)
{
}

QString ApplicationErrorHandler::errorText(const std::exception &error)
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return dbError->userText();
    return QString::fromUtf8(error.what());
}

bool ApplicationErrorHandler::indexDamaged(const std::exception &error)
{
    // SQLite's corruption codes (plain and index) and PostgreSQL's index_corrupted.
    static const QStringList codes{u"11"_s, u"779"_s, u"XX002"_s};
    const auto *dbError = dynamic_cast<const db::DbError *>(&error);
    return dbError && codes.contains(dbError->nativeCode());
}

void ApplicationErrorHandler::AplikaceChybaNx(const std::exception &error)
{
    const QString text = errorText(error);
    if (indexDamaged(error)) {
        m_window.packTables();
        return;
    }
    if (m_connectionLost)
        return;
    const auto *dbError = dynamic_cast<const db::DbError *>(&error);
    // Both conditions are needed: if the connection failed but the database is open again, the
    // error is only shown and work continues.
    if (dbError && dbError->kind() == db::DbError::Kind::ConnectionFailed
        && !m_window.databaseOpen()) {
        // Set before the first prompt, so that an error arriving while a message is open returns
        // early instead of starting a second shutdown.
        m_connectionLost = true;
        // Stopped before the warning, so the timers do not keep firing while it waits for the
        // user.
        m_window.stopTimers();
        m_prompt.warning(u"Connection with NxServer lost!\nPlease restart Velmaris."_s);
        if (m_window.hasTypedValues()
            && m_prompt.ask(tr("Uložit hodnoty zapsané v otevřených formulářích do souboru?"))
                == Prompt::Answer::Yes) {
            // A failure to save the typed values is shown but must not escape, or the program
            // would not reach its end below.
            try {
                const QString file = m_window.keepTypedValues();
                m_prompt.message(tr("Zapsané hodnoty jsou uloženy v souboru %1.").arg(file),
                                 Prompt::Icon::Information);
            } catch (const std::exception &failure) {
                m_prompt.error(QString::fromUtf8(failure.what()));
            }
        }
        try {
            m_window.closeEditingScreens();
        } catch (const std::exception &) {
            // The program ends all the same.
        }
        m_window.endProgram();
        return;
    }
    m_prompt.error(text);
}

} // namespace core::lifecycle
