#pragma once

#include "core/services/DaySplit.h"
#include "failures/terminal/TerminalEvents.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

#include <vector>

namespace core::data {
class DataModules;
}
namespace core::db {
class SaveScope;
}

namespace failures::terminal {

// The repair records the terminal import books from a worker's start and end
// events: one performed-maintenance record of a configured kind, numbered
// after the machine's plan and records, with the kind's professions (or the
// worker's, or the first of the profession list), the workers' rows split by
// calendar day, and at the end of the run the costs of every record written.
// A pair booked by an earlier run whose event marks were lost finds its
// record and rows again rather than writing them twice. Writes inside the
// run's scope; a kind or machine that is not there throws
// DatasetError, and the run rolls back whole.
class TerminalRepair
{
    Q_DECLARE_TR_FUNCTIONS(failures::terminal::TerminalRepair)

public:
    struct Profession
    {
        QString code;
        double hours = 0; // of the worker rows booked under it
        int workers = 0;
    };
    // A record written by this run, as its later rows and times need it.
    struct Record
    {
        QVariant identity;
        QString machine; // Stroje.EvidCislo
        QString kind;
        qint64 number = 0; // ProfPC
        double duration = 0;
        QString costCentre;
        QString unit;
        QDate startDay;
        std::vector<Profession> professions;
        // Booked by an earlier run whose event marks were lost: taken again.
        bool earlier = false;

        QString key() const;
    };
    // One worker row: a day's span, an end of 00:00 meaning midnight.
    using WorkerRow = core::services::DaySpan;

    TerminalRepair(core::db::SaveScope &scope, QString writer, QDateTime now);

    // The record of a pair of the worker's events on the machine of the
    // terminal code (JineEvidCislo); report 0: none.
    Record write(const QString &kind, qint64 report, const QDateTime &start, const QDateTime &end,
                 qint64 worker, const QString &machineCode);
    // The worker's rows of one pair under the record, in the worker's own
    // profession when he has one; kept and written a batch a statement.
    void addWorker(Record &record, qint64 worker, const QDateTime &start, const QDateTime &end,
                   ImportLines &lines);
    // The record's end day, its times and duration. A record's span and
    // profession counts change with every pair booked under it: only the last
    // ones are written, once, before anything reads them again.
    void setSpan(const Record &record, const QDate &endDay, const QTime &from, const QTime &to,
                 double duration);
    // Each profession row gets the hours and count of its worker rows;
    // answers the sum of the hours.
    double recountProfessions(Record &record);
    // The costs of every record written, once at the end of the run, after
    // the spans and counts still to be written.
    void rollUpCosts(core::data::DataModules &modules);

    // The rows of a span split by calendar day; an end at 00:00 of the next
    // day keeps one row.
    static QList<WorkerRow> workerRows(const QDateTime &start, const QDateTime &end);
    // (end - start) in hours to two decimals.
    static double hours(const QDateTime &start, const QDateTime &end);

private:
    struct Worker
    {
        QString profession;
        QVariant rate;
    };
    const Worker &worker(qint64 number);
    // A row's values read once a key (the kinds, the machines); empty when
    // there is none.
    QVariantList cachedRow(QHash<QString, QVariantList> &cache, const QString &sql,
                           const QString &key) const;
    const std::vector<std::pair<QString, QVariant>> &kindProfessions(const QString &kind);
    qint64 nextNumber(const Record &record);
    // The record this pair booked before, with its professions' hours.
    bool bookedBefore(Record &record, const QDateTime &start, qint64 report);
    Profession &professionRow(Record &record, const QString &code, double hours, int count);
    void insertProfession(const Record &record, const QString &code, double hours,
                          const QVariant &count);
    // The worker rows, spans and counts still kept.
    void writePending();
    void writeWorkerRows();

    core::db::SaveScope &m_scope;
    QString m_writer;
    QDateTime m_now;
    QHash<qint64, Worker> m_workers;
    QHash<QString, QVariantList> m_kinds;
    QHash<QString, QVariantList> m_machines;
    QHash<QString, std::vector<std::pair<QString, QVariant>>> m_kindProfessions;
    QHash<QString, qint64> m_numbers; // the last number of a machine's kind
    QHash<QString, bool> m_automatic; // a machine's kind holds automatic records
    QVariantList m_written;
    QHash<QString, QVariant> m_downtimePrices;
    // The values of the updates still to be written, by record (and
    // profession): the last span and counts of each.
    QHash<QString, QVariantList> m_spans;
    QHash<QString, QVariantList> m_professionCounts;
    QVariantList m_workerRows; // the values of the worker rows not yet written
};

} // namespace failures::terminal
