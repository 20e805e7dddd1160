#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace machines::mtbf {

// Downtime rows (StrSledPro) made from a machine's performed maintenance with
// a downtime: one row per day, a downtime past midnight split into rows
// ending at 23:59:59 and continuing at 00:00:00; a row of the same machine,
// day and start is updated instead of added.
class DowntimeFromMaintenance
{
public:
    // A performed maintenance record with a downtime, as the choice lists it.
    struct Record
    {
        QString kind;     // DruhUdrzby
        quint32 step = 0; // ProfPC
        QDateTime date;
        QDateTime startDay; // DatZacatekP
        QTime start;        // ZacatekP
        QDateTime endDay;   // DatKonecP
        QTime end;          // KonecP
        double hours = 0;   // Prostoj
        QString type;       // TypProstoje
        QString note;       // Poznamka
        quint32 report = 0; // PorHlas
        quint32 person = 0; // OsCis, the worker whose interval it is
        // Counts as a failure whatever its downtime type says (a repair time
        // is one); none: the type's JePorucha decides.
        std::optional<bool> failure;
    };
    struct Row
    {
        QDate day;
        QTime start;
        QTime end;
    };

    // A piece of a saved record's downtime on one day.
    struct Piece
    {
        QDate day;
        QTime start;
        QTime end;
        QTime length;
    };

    explicit DowntimeFromMaintenance(core::db::Connection &connection);

    // The machine's records with a downtime, in date order.
    std::vector<Record> records(const QString &machine) const;
    // The rows of each record, in date order, in one transaction; answers the
    // rows written. A record ending before it starts writes nothing.
    int transfer(const QString &machine, std::vector<Record> chosen);

    // The day rows of a record: the days from the start's day to the end's
    // (calendar days, whatever the times stored with the dates); without an
    // end time (00:00:00 or none) each row ends at the start plus the
    // downtime's hours.
    static std::vector<Row> rowsOf(const Record &record);

    // The day pieces of a record's downtime as its save writes them. An
    // invalid time is one not entered; 00:00 is midnight. The last piece
    // ends at the end time; a downtime ending at midnight does not touch its
    // end day, and its last piece counts up to 23:59:59. Without an end time
    // the pieces follow the downtime's hours. A start and an end both at
    // midnight of one day count as not entered (clearTimes says so).
    static std::vector<Piece> piecesOf(Record record, bool *clearTimes = nullptr);

    // The pieces of one saved record that the machine's journal does not
    // hold yet (by day and start), each written on its own; answers the
    // pieces written. One transaction (joining the caller's): throws
    // std::runtime_error when a piece cannot be written (a record without a
    // downtime type among them), and then none of them stays.
    int writeNew(const QString &machine, const Record &record, bool failure);

private:
    // The machine's journal holds a row of that day and start.
    bool hasRow(const QString &machine, const QDate &day, const QTime &start) const;

    core::db::Connection &m_connection;
};

} // namespace machines::mtbf
