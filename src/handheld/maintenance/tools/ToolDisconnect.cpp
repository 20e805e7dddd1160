#include "handheld/maintenance/tools/ToolDisconnect.h"

#include "core/app/Prompt.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

ToolDisconnect::ToolDisconnect(remote::RemoteDatabase &database, core::Prompt &prompt,
                               const core::Clock &clock)
    : m_prompt(prompt)
    , m_movement(database, prompt, clock, store)
{
}

bool ToolDisconnect::disconnect(const QString &tool, const QString &attachedTo,
                                const QString &loginName)
{
    if (tool.isEmpty()) {
        m_prompt.message(tr("Vyplňte požadované údaje!"));
        return false;
    }
    if (attachedTo.isEmpty()) {
        m_prompt.message(tr("Nástroj není aktuálně připojen ke stroji!"));
        return false;
    }
    if (!m_movement.readKind()
        || !m_movement.ask(tr("Chcete opravdu odpojit nástroj ") + u'"' + tool + u'"'
                           + tr(" ze stroje ") + u'"' + attachedTo + u'"' + tr(" ?")))
        return false;
    const auto found = m_movement.tool(tool);
    return found && m_movement.write(*found, attachedTo, {}, loginName);
}

} // namespace handheld::maintenance
