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
    QString ewoForm;     // INST_EWO: a new report records the EWO analysis
    QString
        emptyFailureText; // INST_BEZ_POPISU: a "PORUCHA" report needs no text (not on IT machines)
    QString
        costCentreSubject; // INST_PREDMET_STREDISKO: the short subject names machine and cost centre
    QString noMailNote;    // INST_BEZ_ZAZNAMU_MAILU: notifications add no lines to the report
    // The maintenance entry's save checks and its issue.
    QString unfinishedTask;   // INST_NEDOKONCENY_UKON: an unticked yes/no task makes it multi-day
    QString mandatoryTasks;   // INST_POVINNE_UKONY: every task answered
    QString criticalTasks;    // INST_KRITICKE_UKONY: a task marked "kriticke" needs its answer
    QString coSigner;         // INST_PODPIS_UZIVATELE: a signature names its signer
    QString noNote;           // INST_BEZ_POZNAMKY: no note; a repair needs repair type 1
    QString preventionNoNote; // INST_PREVENCE_BEZ_POZNAMKY: a prevention needs no note
    QString reportType;       // INST_TYP_HLASENI: a repair needs a report and repair type 2
    QString fourTypes;        // INST_CTYRI_TYPY_OPRAVY: a repair needs repair types 1 to 4
    QString endDate;          // INST_DATUM_KONCE: a prevention or an earlier start needs its end
    QString anyIssueStore;    // INST_VYDEJ_Z_KAZDEHO_SKLADU: the issue offers all his stores

    // Whether the user's installation is one the key names.
    static bool isInstallation(const HandheldUser &user, const QString &codes);

    // The remote calls' timeout after this user's login.
    int timeoutMs(const HandheldUser &user) const;
    // The MATERIÁL tile opens the tool connection screen, captioned so;
    // a storekeeper (role 5) keeps the material list.
    bool toolTile(const HandheldUser &user) const;
};

} // namespace handheld::shell
