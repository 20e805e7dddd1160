#pragma once

#include "handheld/maintenance/tools/ToolMovement.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace handheld::maintenance {

// Disconnecting a tool from its machine (the tool screen's disconnect page):
// one movement of kind "Sklad" and the tool attached to nothing.
class ToolDisconnect
{
    Q_DECLARE_TR_FUNCTIONS(ToolDisconnect)

public:
    static inline const QString store = QStringLiteral("Sklad");

    ToolDisconnect(remote::RemoteDatabase &database, core::Prompt &prompt,
                   const core::Clock &clock);

    // btnOdpojNastrojClick: the tool and the machine the screen shows it
    // attached to; true when the movement is written ("OK" shown).
    bool disconnect(const QString &tool, const QString &attachedTo, const QString &loginName);
    const QVariant &lastMovement() const { return m_movement.lastMovement(); }

private:
    core::Prompt &m_prompt;
    ToolMovement m_movement;
};

} // namespace handheld::maintenance
