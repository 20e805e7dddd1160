#pragma once

#include "maintenance/workpanel/WorkRows.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace maintenance::workpanel {

class WorkerIdentity;

// The record a panel works on, as its messages name it.
struct PanelRecord
{
    RecordKey key;
    QString machineName; // NazevStroje
    QDate date;          // Datum
};

// "začátek" and "přerušení" of a shop-floor panel. The questions come first;
// the check for the worker's other open rows and the new row are then one
// transaction that holds the worker's rows, so two workstations starting one
// worker at once give one open row and the second its refusal.
class WorkBooking
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmVicedenniUdrPanel)

public:
    // Installation A confirms a start as information and keeps the worker.
    WorkBooking(core::db::Connection &connection, const core::Clock &clock, core::Prompt &prompt,
                bool installationA);

    struct Started
    {
        bool opened = false;
        // Refused for open rows elsewhere: the record of the first, which the
        // list moves to.
        std::optional<RecordKey> elsewhere;
    };
    Started start(const PanelRecord &record, WorkerIdentity &worker);
    void interrupt(const PanelRecord &record, quint32 worker);

    static QString otherWorkText();
    static QString sameMinuteText();

private:
    Started refuseOthers(const WorkRows::OpenRow &first);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    WorkRows m_rows;
    bool m_installationA;
};

} // namespace maintenance::workpanel
