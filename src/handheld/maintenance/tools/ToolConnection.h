#pragma once

#include "handheld/maintenance/tools/ToolMovement.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace handheld::maintenance {

// Connecting a tool to a machine (the tool screen's connect page): one
// movement of kind "Vyroba" and the tool attached to the machine.
class ToolConnection
{
    Q_DECLARE_TR_FUNCTIONS(ToolConnection)

public:
    static inline const QString production = QStringLiteral("Vyroba");

    ToolConnection(remote::RemoteDatabase &database, core::Prompt &prompt,
                   const core::Clock &clock);

    // btnPripojNastrojClick: true when the movement is written ("OK" shown).
    // Every refusal is a message and writes nothing.
    bool connect(const QString &tool, const QString &machine, const QString &loginName);
    const QVariant &lastMovement() const { return m_movement.lastMovement(); }

private:
    core::Prompt &m_prompt;
    ToolMovement m_movement;
};

} // namespace handheld::maintenance
