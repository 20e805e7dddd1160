#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::shell {

struct HandheldRights;

// What the repair and report screens fill and check before their panels
// open: the downtime types, the signers, the take-over right.
class RepairScreenLists
{
    Q_DECLARE_TR_FUNCTIONS(RepairScreenLists)

public:
    // eTypProstoje: "[Typ] Nazev" in the order of Typ.
    static QStringList downtimeTypes(remote::RemoteDatabase &database);
    // eUIS: "[KODUIS] CELEJMENO" of every user who is not blocked and is no
    // approver, in the order read.
    static QStringList signers(remote::RemoteDatabase &database);
    // A pad that closes with fewer than two points signed nothing: its
    // signer is cleared.
    static bool keepsSigner(bool padVisible, int points) { return padVisible || points >= 2; }
    // btnPrevzitClick: the take-over panel opens for a report not yet taken
    // over, to a user with the right (else said).
    static bool mayTakeOver(bool hasReport, bool takenOver, const HandheldRights &rights,
                            core::Prompt &prompt);
};

} // namespace handheld::shell
