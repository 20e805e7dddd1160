#include "handheld/maintenance/tools/ToolConnection.h"

#include "core/app/Prompt.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

ToolConnection::ToolConnection(remote::RemoteDatabase &database, core::Prompt &prompt,
                               const core::Clock &clock)
    : m_prompt(prompt)
    , m_movement(database, prompt, clock, production)
{
}

bool ToolConnection::connect(const QString &tool, const QString &machine, const QString &loginName)
{
    if (tool.isEmpty() || machine.isEmpty()) {
        m_prompt.message(tr("Vyplňte požadované údaje!"));
        return false;
    }
    // Numbers are found whatever the letter case, so "a1" and "A1" are one.
    if (tool.compare(machine, Qt::CaseInsensitive) == 0) {
        m_prompt.message(tr("Nástroj a Stroj mají stejné evid.č. NELZE!"));
        return false;
    }
    if (!m_movement.readKind()
        || !m_movement.ask(tr("Chcete opravdu připojit nástroj ") + u'"' + tool + u'"'
                           + tr(" ke stroji ") + u'"' + machine + u'"' + tr(" ?")))
        return false;
    const auto found = m_movement.tool(tool);
    return found && m_movement.write(*found, found->pripojenK, machine, loginName);
}

} // namespace handheld::maintenance
