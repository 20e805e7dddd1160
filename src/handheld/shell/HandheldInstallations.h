#pragma once

#include <QString>

namespace handheld::shell {

struct HandheldUser;

// Where installations differ on the handheld, each named by its installation
// code (Param.AdrKod) in a key of "Pocketa.ini" the device only reads (codes
// separated by ","); an empty key names no installation.
struct HandheldInstallations
{
    static constexpr int requestTimeoutMs = 30000;
    static constexpr int longRequestTimeoutMs = 60000;

    QString longTimeout; // INST_TIMEOUT60: remote calls may take a minute
    QString toolScreen;  // INST_NASTROJE: MATERIÁL is the tool connection screen
    QString ewoForm;           // INST_EWO: a new report records the EWO analysis
    QString emptyFailureText;  // INST_BEZ_POPISU: a "PORUCHA" report needs no text (not on IT machines)
    QString costCentreSubject; // INST_PREDMET_STREDISKO: the short subject names machine and cost centre
    QString noMailNote;        // INST_BEZ_ZAZNAMU_MAILU: notifications add no lines to the report

    // Whether the user's installation is one the key names.
    static bool isInstallation(const HandheldUser &user, const QString &codes);

    // The remote calls' timeout after this user's login.
    int timeoutMs(const HandheldUser &user) const;
    // The MATERIÁL tile opens the tool connection screen, captioned so;
    // a storekeeper (role 5) keeps the material list.
    bool toolTile(const HandheldUser &user) const;
};

} // namespace handheld::shell
