#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace maintenance::workpanel {

// A performed-maintenance record (Udrzby) as its work rows name it.
struct RecordKey
{
    QString machine; // EvidCisloStroje / IDstroje
    QString kind;    // DruhUdrzby / IDprof
    quint32 pc = 0;  // ProfPC
    QVariantList values() const { return {machine, kind, pc}; }
    bool operator==(const RecordKey &) const = default;
};

// The hours of one stretch of work: an end that is empty or 00:00:00 runs to
// midnight; the minutes are the hours times 60, halves to even.
struct StretchHours
{
    double hours = 0;
    int minutes = 0;
};
StretchHours stretchHours(QTime from, std::optional<QTime> to);

// One day's row of a closed stretch: to 00:00:00 means until midnight.
struct Stretch
{
    QDate day;
    QTime from;
    QTime to;
    StretchHours hours;
};

// The worker time rows (UdrzbyPrac) of the shop-floor panels: a stretch is
// opened with a start and no end, and closed at now, split at every midnight
// it crossed into one row per day. Every write runs in the caller's
// transaction (core::db::SaveScope); the questions are the panel's.
class WorkRows
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmVicedenniUdrPanel)

public:
    // Who closes a stretch: the inserted day rows take the record's repair
    // classification on interrupt and end, and the shift and VAT as stored
    // (empty stays empty); on a start they take neither classification nor
    // empties (0 instead).
    enum class Closing { Start, Interrupt, End };

    struct OpenRow
    {
        RecordKey record;
        quint32 worker = 0;
        QString profession; // KodProfs
        QDate day;
        QTime from;
        QString machineName;
        bool operator==(const OpenRow &) const = default;
    };

    WorkRows(core::db::Connection &connection, const core::Clock &clock);

    // The current time cut to the whole minute.
    QDateTime now() const;

    // The rows of one stretch closed at now on its start day or later.
    static std::vector<Stretch> split(QDate day, QTime from, const QDateTime &now);

    // The worker's open rows over every record, oldest first.
    std::vector<OpenRow> openRows(quint32 worker) const;
    // The open rows on one record, oldest first.
    std::vector<OpenRow> openRowsOn(const RecordKey &record) const;

    // Closes the open row at now by the day rows of split(); workType, when
    // given, marks the closed row and every day row (TypPrace).
    void close(const OpenRow &row, const QDateTime &now, Closing closing,
               const QString &workType = {});

    // Locks the worker's open rows for the rest of the transaction, so a
    // second workstation starting him waits and then sees the first's row.
    void lockWorker(quint32 worker);
    bool hasRowAt(const RecordKey &record, quint32 worker, const QDateTime &now) const;
    // The record's profession row for the code, added with the record's
    // duration, one worker and its date when missing.
    void ensureProfession(const RecordKey &record, const QString &profession);
    // A new open row of the worker at now, carrying its hours to midnight.
    void open(const RecordKey &record, quint32 worker, const QString &profession,
              const QDateTime &now);

    // The lines naming a row, as the panel's messages give them.
    static QString rowLines(const OpenRow &row);

private:
    std::vector<OpenRow> read(const QString &condition, const QVariantList &values) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
};

} // namespace maintenance::workpanel
