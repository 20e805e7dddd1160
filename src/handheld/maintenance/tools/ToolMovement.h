#pragma once

#include "handheld/shell/RemoteSaveFrame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::maintenance {

// What connecting and disconnecting a tool share: the movement kind of the
// state, the question, the tool as it stands, and the movement row with the
// tool's new state written in one remote transaction of the save frame.
class ToolMovement
{
    Q_DECLARE_TR_FUNCTIONS(ToolMovement)

public:
    struct Tool
    {
        QString evidCislo;
        QString stav;
        QString kodStav;
        QString pripojenK;
        QDateTime datCasPoh;
    };

    ToolMovement(remote::RemoteDatabase &database, core::Prompt &prompt, const core::Clock &clock,
                 const QString &state);

    // The first movement kind of the state by KodStav; false with its
    // message when the code list has none.
    bool readKind();
    // The question; then true only when connected and not locked.
    bool ask(const QString &question);
    // The tool after the question; none with "Nástroj nenalezen!", or with
    // the message that it is in the state already.
    std::optional<Tool> tool(const QString &evidCislo);
    // The movement from minPripojenK to pripojenK; true when committed
    // ("OK" shown), else the error shown and nothing written.
    bool write(const Tool &tool, const QString &minPripojenK, const QString &pripojenK,
               const QString &loginName);
    // PorPoh of the last movement written.
    const QVariant &lastMovement() const { return m_lastMovement; }

    // The hours from the previous movement to now, to two decimals.
    static double hoursBetween(const QDateTime &previous, const QDateTime &now);

private:
    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    QString m_state;
    QString m_code;
    shell::RemoteSaveFrame m_frame;
    QVariant m_lastMovement;
};

} // namespace handheld::maintenance
