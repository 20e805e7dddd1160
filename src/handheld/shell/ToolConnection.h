#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::shell {

// Connecting a tool to a machine (the tool screen's connect page): one
// movement of kind "Vyroba" written into PohNastr and the tool's row in
// Stroje updated with the movement's number, both in one transaction.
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
    // PorPoh of the last movement written.
    const QVariant &lastMovement() const { return m_lastMovement; }

private:
    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    QVariant m_lastMovement;
};

} // namespace handheld::shell
