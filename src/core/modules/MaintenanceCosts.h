#pragma once

#include "core/data/SqlRow.h"
#include "core/services/Money.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTime>
#include <QVariant>

#include <memory>
#include <vector>

namespace core::data {
class Collator;
class DataModules;
class Field;
class TableDataset;
} // namespace core::data

namespace core::db {
class Connection;
class ResultRows;
} // namespace core::db

namespace core::modules {

// The cost and hour totals of the maintenance record on which DM.fftUdrzbyAll
// stands, derived from its rows on the shared cursors: labour from the worker
// rows, material from the material rows, external costs from the invoice rows
// assigned to it, downtime from the record itself, person-hours and elapsed
// hours. The caller positions the record first.
class MaintenanceCosts
{
    Q_DECLARE_TR_FUNCTIONS(MaintenanceCosts)

public:
    explicit MaintenanceCosts(data::DataModules &modules);
    ~MaintenanceCosts();
    MaintenanceCosts(const MaintenanceCosts &) = delete;
    MaintenanceCosts &operator=(const MaintenanceCosts &) = delete;

    // Recomputes and stores every total and the hours and worker count of each
    // profession row, in one transaction (a savepoint inside the caller's). A
    // failure is shown and leaves the record and its rows as they were. In the
    // read-only mode nothing happens.
    void PrepocetNakladuUdrzby();
    // Recomputes and stores only the elapsed hours (SumaClovHod2). An error
    // goes to the caller.
    void MergeUdrzbyPracTimes();

    struct WorkInterval
    {
        QDateTime day;
        QTime from;
        QTime to; // 00:00 or invalid: midnight at the end of the day
    };
    // The union of the intervals, day by day, in time order; an end of 00:00
    // is midnight. Intervals that end before they start count nothing.
    static std::vector<WorkInterval> merged(std::vector<WorkInterval> intervals);
    // The hours of a span of one day; an end of 00:00 or none is midnight.
    static double spanHours(QTime from, QTime to);

    // One worker row of a record as the totals read it.
    struct Worker
    {
        qint64 id = 0; // the store's order of the rows within a profession
        QString profession;
        double hours = 0;
        services::Money ownRate;
        services::Money registerRate;
        bool surcharge = false;
        WorkInterval interval;
    };
    struct ProfessionTotal
    {
        double hours = 0;
        int workers = 0; // as the row stores it, at most 255
        services::Money labour;
    };
    // The workers of the record's profession row of this code, added in the
    // store's order of the rows, so the hours come out to the last digit
    // whichever way the rows were read. Throws services::MoneyError when a
    // cost is beyond what an amount holds.
    ProfessionTotal professionTotal(const std::vector<Worker> &workers, const QString &code);
    // The hours the merged intervals of the workers with hours cover.
    static double elapsedHours(const std::vector<Worker> &workers);
    // The select list of a worker row as the totals read it, the rows of
    // UdrzbyPrac aliased w; workerFrom reads it from the column from on, each
    // value in the type of the field of a cursor on UdrzbyPrac.
    static QString workerColumns();
    // What reading worker rows keeps from row to row: the cursor's fields and
    // the last day read (a record's workers mostly share one).
    struct WorkerReading
    {
        explicit WorkerReading(const data::TableDataset &cursor);
        const data::Field &day;
        const data::Field &from;
        const data::Field &to;
        QVariant storedDay;
        QDateTime lastDay;
    };
    static Worker workerFrom(const db::ResultRows &rows, int from, WorkerReading &reading);
    // Whether the settings price material by the row's own price, not the
    // catalogue's.
    static bool materialAtRowPrice(const data::TableDataset &param);
    // The select list of a material row's quantity and the price the totals
    // take, the rows of UdrzbyMat aliased rows: the row's own, or the
    // catalogue's as DM2.fftUdrzbyMat's look-up finds it.
    static QString materialColumns(bool rowPrice, const QString &rows);

    // A profession row's totals as its cursor's rules store them with the
    // record's day: the hours, their minutes, the worker count and the day,
    // each as its field of professions (DM2.fftUdrzbyProfs) holds it.
    struct ProfessionValues
    {
        QVariant hours;
        QVariant minutes;
        QVariant workers;
        QVariant day;
    };
    static ProfessionValues professionValues(const data::TableDataset &professions,
                                             const ProfessionTotal &total, const QVariant &day);
    // Them as the write of the profession row of this identity, each value
    // bound as a post of the rows' cursor binds it.
    static data::SqlRow professionRow(const data::TableDataset &professions,
                                      const QVariant &identity, const ProfessionValues &values);
    // Writes them to the profession row of this identity by one statement.
    static void writeProfession(db::Connection &connection, const data::TableDataset &professions,
                                const QVariant &identity, const ProfessionValues &values);

private:
    struct Totals;

    // The record's worker rows, read once from the store: rows just stored
    // through other cursors count.
    std::vector<Worker> readWorkers();
    void sumProfessions(const std::vector<Worker> &workers, Totals &totals);
    // The profession rows read and their totals written past their cursor,
    // where nothing follows it and no other session holds a row; false
    // leaves them to the rows' edits.
    bool writeProfessionsAtOnce(const std::vector<Worker> &workers, Totals &totals);
    // The rows the cursor shows for the record as it stands, these columns of
    // them (its table aliased r) by one statement; none while a record
    // filter handler decides, which only the cursor can ask.
    static std::unique_ptr<db::ResultRows> rowsShown(data::TableDataset &cursor,
                                                     const QString &columns);
    void sumMaterial(Totals &totals);
    void sumExternal(Totals &totals);
    // Fills DM.rxUdrzbyPrac with the merged intervals of the workers and sums
    // their hours there.
    double mergedHours(const std::vector<Worker> &workers);
    // Whether a worker's profession code is a profession row's, compared as
    // the workers of a profession row are selected.
    bool sameProfession(const QString &a, const QString &b);

    data::DataModules &m_modules;
    std::unique_ptr<data::Collator> m_professionCodes;
    QString m_workersSql; // made on first use
};

} // namespace core::modules
