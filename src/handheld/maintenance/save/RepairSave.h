#pragma once

#include "handheld/maintenance/save/LinkedReportAndDowntime.h"
#include "handheld/maintenance/save/RecordKey.h"

#include "handheld/remote/StockDocument.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QTime>

#include <functional>
#include <stdexcept>

namespace core::db {
class Connection;
}

namespace handheld::maintenance {

struct EntryState;

// The automatic issue of the record's material failed: the whole save is
// rolled back and the device shows the issue's own message: the error's
// text, or the stock call's refusal ({"notice"} or {"failed", "material"}).
class IssueFailed : public std::runtime_error
{
public:
    explicit IssueFailed(const QString &text, QJsonObject refusal = {})
        : std::runtime_error(text.toStdString())
        , m_text(text)
        , m_refusal(std::move(refusal))
    {
    }
    const QString &text() const { return m_text; }
    const QJsonObject &refusal() const { return m_refusal; }

private:
    QString m_text;
    QJsonObject m_refusal;
};

// ZapisOpravy on the server: the repair entry becomes a performed-maintenance
// record with its material, professions, workers per day, tasks and
// signature, its cost totals, the linked report, the downtime journal and
// the automatic stock issue, all in one transaction. Nothing stays written
// when any step but the downtime journal fails.
class RepairSave
{
public:
    // The automatic issue of the record's material inside the save's
    // transaction: its document number, or IssueFailed.
    using Issue = std::function<QJsonObject(const remote::StockDocument &document)>;

    struct User
    {
        qint64 kodUis = 0;
        QString loginName;
        QString fullName;
    };

    // One worker's row of one calendar day.
    struct WorkerDay
    {
        QDate datum;
        QTime casOd;
        QTime casDo;
        double hodiny = 0;
        int minuty = 0;
    };

    RepairSave(core::db::Connection &connection, User user, QDateTime now);

    // The record's kind: the machine's accepted kind when it has it assigned,
    // else the user's own. Empty when he has none.
    QString kindOf(const EntryState &entry) const;

    // The answer to the device: {"ProfPC", "reportUpdated", "word",
    // "PorHlas", "mtbfError", "cDokl", "belowMinimum"...}.
    QJsonObject save(const EntryState &entry, const Issue &issue);

    // 1 + the larger of the kind's last plan row of the machine not skipped
    // and its last record, each 0 when there is none.
    static qint64 nextProfPC(core::db::Connection &connection, const QString &machine,
                             const QString &kind);
    // The work of one worker split per calendar day; an end at midnight ends
    // the day before.
    static QList<WorkerDay> workerDays(const QDateTime &start, const QDateTime &end, double trvani,
                                       int trvaniMin);
    // Hours between two moments, two decimals.
    static double hours(const QDateTime &from, const QDateTime &to);
    // The code in "[code] name"; the text itself when it has no brackets.
    static QString code(const QString &item);

private:
    void insertRecord(const EntryState &entry, const RecordKey &key);
    void insertMaterial(const EntryState &entry, const RecordKey &key);
    void insertWorkers(const EntryState &entry, const RecordKey &key);
    void insertTasks(const EntryState &entry, const RecordKey &key);
    void insertSignature(const EntryState &entry, const RecordKey &key);
    void issueMaterial(const EntryState &entry, const RecordKey &key, const Issue &issue,
                       QJsonObject &answer);

    core::db::Connection &m_connection;
    User m_user;
    QDateTime m_now;
    QDateTime m_start;
    QDateTime m_end;
    double m_trvani = 0;
    int m_trvaniMin = 0;
    QString m_naklStredisko;
    QString m_typProstoje; // a whole downtime's type
    double m_prostoj = 0;
};

} // namespace handheld::maintenance
