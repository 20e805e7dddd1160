#pragma once

#include "handheld/maintenance/entry/EntrySaves.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <optional>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}
namespace handheld::shell {
class PocketaShell;
class RemoteSaveFrame;
} // namespace handheld::shell

namespace handheld::maintenance {

// The entry's saves as the handheld makes them: the entry's photos and voice
// note go first, each in a request of its own, then the whole entry to the
// service's save call, which writes it in one transaction on the server;
// the device says the outcome. A failure keeps the entry as typed.
class EntrySaveCalls : public EntrySaves
{
    Q_DECLARE_TR_FUNCTIONS(EntrySaveCalls)

public:
    EntrySaveCalls(shell::PocketaShell &shell, shell::RemoteSaveFrame &frame, core::Prompt &prompt);

    bool ZapisOpravy(const EntryState &entry) override;
    bool ZapisPrevence(const EntryState &entry) override;
    bool ZapisVicedenni(const EntryState &entry) override;

private:
    // The call with its wait sign; the answer, or none after a failure shown.
    std::optional<QJsonObject> send(const char *call, const EntryState &entry,
                                    const QString &failureText);
    // The photos and voice note ahead of the save; throws RemoteError for a
    // file it cannot read or one past the service's limits, before sending it.
    void sendItems(const EntryState &entry);
    // The issue's refusal or error, the whole save rolled back.
    bool issueFailed(const QJsonObject &answer);
    // What follows a committed save: the downtime journal's failure, the
    // issue's message and its below-minimum mail.
    void afterCommit(const QJsonObject &answer);
    // The save's message, with the linked report's outcome when it changed.
    void saved(const QJsonObject &answer, const QString &text);

    shell::PocketaShell &m_shell;
    shell::RemoteSaveFrame &m_frame;
    core::Prompt &m_prompt;
};

} // namespace handheld::maintenance
