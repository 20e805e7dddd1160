#pragma once

#include "handheld/maintenance/save/RecordKey.h"

#include "handheld/remote/StockDocument.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QTime>

#include <functional>
#include <stdexcept>

namespace core::db {
class Connection;
}
namespace core::data {
class SqlRow;
}
namespace maintenance::entry {
struct SaveRecord;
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

// One maintenance record of a handheld entry as the saves write it on the
// server, inside their transaction: the record with its material,
// professions, workers per day, tasks, photos, signature and voice note, its cost totals, the
// linked report and the downtime journal, the automatic issue.
class EntryRecord
{
public:
    // The automatic issue of the record's material inside the save's
    // transaction: the stock call's answer, or IssueFailed.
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

    // What a prevention takes from its plan row.
    struct PlanRow
    {
        QDateTime datumP;
        int radaStup = 0;
        int stupen = 0;
        QList<std::pair<QString, double>> material; // KodMat, Mnozstvi
        QStringList professions;                    // KodProfs
    };

    EntryRecord(core::db::Connection &connection, User user, QDateTime now, const EntryState &entry,
                RecordKey key);

    const RecordKey &key() const { return m_key; }

    // The record and its rows with their cost totals; throws RemoteError for
    // a kind or machine that is not there.
    void write(const PlanRow *plan = nullptr);
    // The linked report resolved or postponed ({"PorHlas", "reportUpdated",
    // "postponed"}) and a failure downtime into the journal ({"mtbfError"}
    // when it could not be written).
    void linkedSteps(QJsonObject &answer);
    // The automatic issue of the material, when the settings ask for it and
    // the entry names the store ({"cDokl", "belowMinimum"...}).
    void issueMaterial(const Issue &issue, QJsonObject &answer);
    // The next work period of the open multi-day record of the key: its end,
    // duration, first downtime, note and open flag, new material, new
    // professions, the workers' rows, the answers of its own tasks, the
    // signature and the cost totals. Throws RemoteError when the record is
    // not open any more.
    void writeContinuation();
    // The record as the series update reads it.
    ::maintenance::entry::SaveRecord saveRecord() const;

    // The work of one worker split per calendar day; an end at midnight ends
    // the day before.
    static QList<WorkerDay> workerDays(const QDateTime &start, const QDateTime &end, double trvani,
                                       int trvaniMin);
    // Hours between two moments, two decimals.
    static double hours(const QDateTime &from, const QDateTime &to);
    // The code in "[code] name"; the text itself when it has no brackets.
    static QString code(const QString &item);
    // A file name cut to the column's width with its extension kept.
    static QString fileNameWithin(const QString &name, int width);

private:
    void insertRecord(const PlanRow *plan);
    void insertMaterial(const PlanRow *plan);
    void insertProfession(const QString &kodProfs);
    void insertWorkers();
    void insertTasks();
    // The photos, the signature and the voice note, each a document row of
    // the record's folder with its blob row.
    void insertDocuments();
    void updateTasks();
    // The entered downtime, when it is whole, as this save's; false without.
    bool takeDowntime();
    void setDowntime(core::data::SqlRow &write) const;
    // The first "X<n>" suffix the material does not have yet.
    static QString freeModule(const QSet<QString> &taken);

    core::db::Connection &m_connection;
    User m_user;
    QDateTime m_now;
    const EntryState &m_entry;
    RecordKey m_key;
    QDateTime m_start;
    QDateTime m_end;
    double m_trvani = 0;
    int m_trvaniMin = 0;
    QString m_naklStredisko;
    QString m_typUdr;
    QString m_ridU;
    QString m_typProstoje; // a whole downtime's type
    double m_prostoj = 0;
    QStringList m_professions;
    QDateTime m_rowDatum;          // Datum of material and professions: the record's first day
    bool m_continued = false;      // a later work period of a multi-day record
    bool m_journalAnyType = false; // its downtime goes to the journal whatever its type
    PlanRow m_plan;
};

} // namespace handheld::maintenance
