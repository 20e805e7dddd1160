/*
 * Recalculates the costs of many maintenance records with a fixed number of joined selects rather
 * than a round of queries per record. Five readers fill one Record per row identity; recalculate
 * then works out labour, downtime, material and external amounts in memory, queues the updates and
 * writes them as one batch. Records whose amounts overflow are handed back to the caller
 * unwritten, while identities no longer in the table are skipped without notice.
 */
#include "core/modules/MaintenanceCostBatch.h"

#include "core/data/DataModules.h"
#include "core/data/SqlRowBatch.h"
#include "core/data/SqlValue.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/MoneyError.h"

#include <QStringList>

#include <vector>

namespace core::modules {

using namespace Qt::StringLiterals;
using services::Money;

// What the selects gather for one maintenance record before its costs are worked out. A record
// without child rows keeps the defaults here and is still recalculated.
struct MaintenanceCostBatch::Record
{
    QString machine;
    double downtime = 0;
    Money ownPrice; // the downtime's price the record holds
    QVariant day;
    std::vector<MaintenanceCosts::Worker> workers;
    std::vector<std::pair<QVariant, QString>> professions; // identity, code; as their cursor reads
    Money material;
    Money external;
    // Tells "no invoice rows" from "invoice rows that add up to zero"; it decides whether
    // ExtNaklady is written.
    bool hasExternal = false;
    bool failed = false; // a product beyond what an amount holds
};

namespace {

const QString records = u"Udrzby"_s;
// The columns that tie child rows to their record. Their order must match the leading key columns
// of the child indexes, because rowsOfRecord pairs them by position.
const QString recordKey[] = {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s};

// Gives one placeholder per bound identity: a count of 3 yields " IN (?, ?, ?)". A count of 0
// would yield empty brackets, which recalculate avoids by returning early.
QString inList(qsizetype count)
{
    return u" IN ("_s + QStringList(count, u"?"_s).join(u", "_s) + u')';
}

// A value of a row as the field's cursor gives it.
QVariant read(const data::Field &field, const QVariant &stored)
{
    return data::fromSqlValue(field, stored);
}

// A value bound for a field as a post through its cursor writes it.
QVariant bound(const data::Field &field, const QVariant &value)
{
    return data::toSqlValue(field, field.convert(value));
}

} // namespace

MaintenanceCostBatch::MaintenanceCostBatch(data::DataModules &modules, MaintenanceCosts &rules)
    : m_modules(modules)
    , m_rules(rules)
{
}

QString MaintenanceCostBatch::id(const QString &name) const
{
    return m_modules.get<TDM>().context().connection.dialect().identifier(name);
}

// Builds the join condition between a child table and its record: key column i of the index equals
// recordKey[i], for three columns joined by AND. The select using it must give the record table
// the alias u.
QString MaintenanceCostBatch::rowsOfRecord(const QString &table, const QString &index,
                                           const QString &alias) const
{
    QStringList parts;
    for (int i = 0; i < 3; ++i)
        parts.append(schema::keyColumn(table, index, i, alias) + u" = u."_s + id(recordKey[i]));
    return parts.join(u" AND "_s);
}

void MaintenanceCostBatch::readRecords(const QVariantList &identities, QHash<qint64, Record> &found)
{
    const data::TableDataset &list = m_modules.get<TDM>().fftUdrzbyAll;
    const data::Field &day = list.field(u"Datum"_s);
    // The row identity fills both places of %1, so column 0 is the key into found; the other
    // readers keep to the same layout.
    const auto rows = m_modules.get<TDM>().context().connection.select(
        u"SELECT u.%1, u.%2, u.%3, u.%4, u.%5 FROM %6 u WHERE u.%1"_s.arg(
            schema::sqlnames::rowId, id(u"EvidCisloStroje"_s), id(u"Prostoj"_s), id(u"Datum"_s),
            id(u"CenaProstoje"_s), id(records))
            + inList(identities.size()),
        identities);
    while (rows->next()) {
        // The index operator creates the entry on first sight; the later readers add to the same
        // entry.
        Record &record = found[rows->value(0).toLongLong()];
        record.machine = rows->value(1).toString();
        record.downtime = rows->value(2).toDouble();
        record.day = read(day, rows->value(3));
        record.ownPrice = Money::fromSqlValue(rows->value(4));
    }
}

void MaintenanceCostBatch::readWorkers(const QVariantList &identities, QHash<qint64, Record> &found)
{
    // The record's workers as DM2.tblUdrzbyPrac2 selects them.
    const data::TableDataset &cursor = m_modules.get<TDM2>().tblUdrzbyPrac2;
    const auto rows = m_modules.get<TDM>().context().connection.select(
        u"SELECT u.%1, %2 FROM %3 u JOIN UdrzbyPrac w ON %4 WHERE u.%1"_s.arg(
            schema::sqlnames::rowId, MaintenanceCosts::workerColumns(), id(records),
            rowsOfRecord(u"UdrzbyPrac"_s, u"byCasOd"_s, u"w"_s))
            + inList(identities.size()),
        identities);
    // Column 0 holds the record's identity, so the worker's own columns start at 1.
    MaintenanceCosts::WorkerReading reading(cursor);
    while (rows->next())
        found[rows->value(0).toLongLong()].workers.push_back(
            MaintenanceCosts::workerFrom(*rows, 1, reading));
}

void MaintenanceCostBatch::readProfessions(const QVariantList &identities,
                                           QHash<qint64, Record> &found)
{
    // In the order of DM2.fftUdrzbyProfs: within a record, as stored.
    const auto rows = m_modules.get<TDM>().context().connection.select(
        u"SELECT u.%1, r.%1, r.KodProfs FROM %2 u JOIN UdrzbyProfs r ON %3 WHERE u.%1"_s.arg(
            schema::sqlnames::rowId, id(records),
            rowsOfRecord(u"UdrzbyProfs"_s, u"byDefault"_s, u"r"_s))
            + inList(identities.size()) + u" ORDER BY r."_s + schema::sqlnames::rowId,
        identities);
    // The first value kept is the profession row's own identity, which the update of that row
    // needs later.
    while (rows->next())
        found[rows->value(0).toLongLong()].professions.emplace_back(rows->value(1),
                                                                    rows->value(2).toString());
}

void MaintenanceCostBatch::readMaterial(const QVariantList &identities,
                                        QHash<qint64, Record> &found)
{
    // The parameter decides which price the select reads, so fftParam must be open and current by
    // now; recalculate sees to both before calling the readers.
    const bool rowPrice = MaintenanceCosts::materialAtRowPrice(m_modules.get<TDM>().fftParam);
    const auto rows = m_modules.get<TDM>().context().connection.select(
        u"SELECT u.%1, %2 FROM %3 u JOIN UdrzbyMat r ON %4 WHERE u.%1"_s.arg(
            schema::sqlnames::rowId, MaintenanceCosts::materialColumns(rowPrice, u"r"_s),
            id(records), rowsOfRecord(u"UdrzbyMat"_s, u"byDefault"_s, u"r"_s))
            + inList(identities.size()),
        identities);
    while (rows->next()) {
        Record &record = found[rows->value(0).toLongLong()];
        // Caught row by row, so one record with an amount too large does not stop the reading of
        // the others. Its partial sum stays behind, but the flag keeps it from being written.
        try {
            record.material +=
                Money::product(rows->value(1).toDouble(), Money::fromSqlValue(rows->value(2)));
        } catch (const services::MoneyError &) {
            record.failed = true;
        }
    }
}

void MaintenanceCostBatch::readExternal(const QVariantList &identities,
                                        QHash<qint64, Record> &found)
{
    // The invoice rows assigned to the record, as DMdiag.nxFEXTNRudr selects them.
    const auto rows = m_modules.get<TDM>().context().connection.select(
        u"SELECT u.%1, r.Castka FROM %2 u JOIN FEXTNR r ON %3 WHERE u.%1"_s.arg(
            schema::sqlnames::rowId, id(records), rowsOfRecord(u"FEXTNR"_s, u"byUdr"_s, u"r"_s))
            + inList(identities.size()),
        identities);
    while (rows->next()) {
        Record &record = found[rows->value(0).toLongLong()];
        try {
            record.external += Money::fromSqlValue(rows->value(1));
        } catch (const services::MoneyError &) {
            record.failed = true;
        }
        record.hasExternal = true;
    }
}

// Takes each record's downtime price from the map by machine. A machine missing from the map gets
// a default Money, not the price its record holds.
QVariantList MaintenanceCostBatch::run(const QVariantList &identities,
                                       const QHash<QString, Money> &downtimePrices)
{
    return recalculate(identities, &downtimePrices);
}

// Keeps the downtime price each record already holds; the null pointer stands for that choice.
QVariantList MaintenanceCostBatch::run(const QVariantList &identities)
{
    return recalculate(identities, nullptr);
}

// Returns the identities left unwritten because an amount overflowed, in the order given. An
// identity given twice is worked out and queued twice, with the same values.
QVariantList MaintenanceCostBatch::recalculate(const QVariantList &identities,
                                               const QHash<QString, Money> *downtimePrices)
{
    if (identities.isEmpty())
        return {};
    TDM &dm = m_modules.get<TDM>();
    db::Connection &connection = dm.context().connection;
    tdm2::ensureOpen(dm.fftParam);
    // Rereads the parameters, so a batch does not price material by an older copy of them.
    dm.fftParam.refresh();
    QHash<qint64, Record> found;
    found.reserve(identities.size());
    readRecords(identities, found);
    readWorkers(identities, found);
    readProfessions(identities, found);
    readMaterial(identities, found);
    readExternal(identities, found);

    const data::TableDataset &list = dm.fftUdrzbyAll;
    const data::TableDataset &professionRows = m_modules.get<TDM2>().fftUdrzbyProfs;
    // Matched by position with the values put together below, so both lists must change together.
    // ExtNaklady stands last because its value is optional.
    const QStringList written{u"IntNaklady"_s,     u"MatNaklady"_s,  u"CenaProstoje"_s,
                              u"ProstojNaklady"_s, u"SumaClovHod"_s, u"SumaClovHod2"_s,
                              u"KdyEdit"_s,        u"KdoEdit"_s,     u"ExtNaklady"_s};
    // Taken once, so all records of the batch carry the same edit time.
    const QVariant now = dm.context().now();
    const QVariant user = dm.loggedUserName();

    QVariantList left;
    data::SqlRowBatch writes;
    for (const QVariant &identity : identities) {
        const auto it = found.find(identity.toLongLong());
        if (it == found.end())
            continue; // gone meanwhile
        const Record &record = *it;
        const Money price =
            downtimePrices ? downtimePrices->value(record.machine) : record.ownPrice;
        Money labour;
        double personHours = 0;
        Money downtimeCost;
        // Entry i belongs to professions[i]; the loop that queues the profession rows relies on
        // this.
        std::vector<MaintenanceCosts::ProfessionTotal> totals;
        bool failed = record.failed;
        // The sums and products that may overflow are done before anything is queued for the
        // record, so a failure leaves neither its profession rows nor its own row partly updated.
        try {
            for (const auto &[row, code] : record.professions) {
                totals.push_back(m_rules.professionTotal(record.workers, code));
                labour += totals.back().labour;
                personHours += totals.back().hours;
            }
            downtimeCost = Money::product(record.downtime, price);
        } catch (const services::MoneyError &) {
            failed = true;
        }
        if (failed) {
            left.append(identity);
            continue;
        }
        for (size_t i = 0; i < totals.size(); ++i)
            writes.update(MaintenanceCosts::professionRow(
                professionRows, record.professions[i].first,
                MaintenanceCosts::professionValues(professionRows, totals[i], record.day)));
        // Two professions with labour 300 and 500 and hours 3 and 5 give IntNaklady 800 and
        // SumaClovHod 8; a downtime of 2.5 at a price of 400 gives ProstojNaklady 1000.
        // SumaClovHod2 comes from the record's workers as a whole, not from the profession totals.
        QVariantList values{QVariant::fromValue(labour),
                            QVariant::fromValue(record.material),
                            QVariant::fromValue(price),
                            QVariant::fromValue(downtimeCost),
                            personHours,
                            MaintenanceCosts::elapsedHours(record.workers),
                            now,
                            user};
        // A record without invoice rows keeps an amount typed in by hand.
        if (record.hasExternal)
            values.append(QVariant::fromValue(record.external));
        data::SqlRow row(records);
        // Runs over the values, not the names: with eight values the ninth column, ExtNaklady,
        // stays out of the update.
        for (qsizetype i = 0; i < values.size(); ++i)
            row.set(written[i], bound(list.field(written[i]), values[i]));
        writes.update(row.key(schema::sqlnames::rowId, identity));
    }
    // The announcements come after the write, so whoever rereads the two tables on hearing them
    // finds the new amounts; if the write throws, nothing is announced.
    writes.write(connection);
    data::TableWrites::of(connection, records).announce(nullptr);
    data::TableWrites::of(connection, u"UdrzbyProfs"_s).announce(nullptr);
    return left;
}

} // namespace core::modules
