#pragma once

#include "handheld/maintenance/save/RecordKey.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace core::db {
class Connection;
}

namespace handheld::maintenance {

// After a maintenance record is written, in its transaction: the linked
// failure report resolved or postponed with its journal entry and the
// machine's STOP and warning flags cleared where no other open report keeps
// them; the record's downtime into the machine's downtime journal
// (StrSledPro), one row per day, through the desktop's rule.
class LinkedReportAndDowntime
{
public:
    struct Author
    {
        QString loginName;
        QString fullName;
    };
    struct ReportOutcome
    {
        bool updated = false;
        bool resolved = false;
    };
    struct Downtime
    {
        QString type;
        bool failure = true;
        QDate startDay;
        QTime start;
        QDate endDay;
        QTime end;
        double hours = 0;
    };

    LinkedReportAndDowntime(core::db::Connection &connection, Author author, QDateTime now);

    // The machine of a report, none when there is no such report.
    static std::optional<QString> reportMachine(core::db::Connection &connection, qint64 porHlas);

    // Only an unresolved report changes; note is the entry's description.
    ReportOutcome report(qint64 porHlas, bool postpone, const QString &note);
    // The journal lines appended to the report's text.
    QString journal(const QString &note, bool postpone) const;

    // ZapisMTBFzHodnot: the rows the journal does not hold yet, by day and
    // start. Answers the error text when they could not be written (nothing
    // of them stays, the record does); empty when written.
    QString writeDowntime(const RecordKey &record, qint64 porHlas, const Downtime &downtime);

private:
    void clearMachineFlags(const QString &machine);

    core::db::Connection &m_connection;
    Author m_author;
    QDateTime m_now;
};

} // namespace handheld::maintenance
