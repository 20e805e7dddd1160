#pragma once

#include "admin/service/ServiceRun.h"

#include <QCoreApplication>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace admin::service {

// Recomputes every machine's STOP and warning flags (Stroje.JeStop,
// JeVystraha) and its shutdown date (DatumOdstaveni) from the unresolved
// failure reports and the warning rows of the plan, and writes only what
// differs, so that a second run changes nothing. The target is taken once:
// STOP = an unresolved STOP report; warning = an unresolved warning report or
// a warning plan row; the shutdown date = the earliest warning plan date (a
// machine without one keeps its date). Runs in the caller's transaction.
class MachineStateRefresh
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    struct Rules
    {
        // JePravo: neither STOP nor warning.
        bool machineRight = false;
        // Bool01: both responsible persons filled.
        bool responsiblePersons = false;
    };

    MachineStateRefresh(core::db::Connection &connection, Rules rules, RunProgress progress = {});

    // Answers the number of machines written.
    int run();

    // Marks every machine not listed "POZOR NENÍ KLASIFIKOVÁNO" in Str02 and
    // Str03; answers their number. Nothing when the list is empty.
    int markUnclassified(const QStringList &classified);

    static QString unclassifiedText() { return QStringLiteral("POZOR NENÍ KLASIFIKOVÁNO"); }

private:
    core::db::Connection &m_connection;
    Rules m_rules;
    RunProgress m_progress;
};

} // namespace admin::service
