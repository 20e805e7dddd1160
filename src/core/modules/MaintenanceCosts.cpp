#include "core/modules/MaintenanceCosts.h"

#include "core/data/WriteFields.h"
#include "core/data/AfterRollback.h"
#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/Collator.h"
#include "core/data/DataModules.h"
#include "core/data/FieldWriteBatch.h"
#include "core/data/MemDataset.h"
#include "core/data/SqlValue.h"
#include "core/data/RowLock.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace core::modules {

using namespace Qt::StringLiterals;
using services::Money;

namespace {

constexpr int secondsPerDay = 24 * 3600;

} // namespace

struct MaintenanceCosts::Totals
{
    Money labour;
    Money material;
    Money external;
    bool hasExternal = false;
    double personHours = 0;
};

MaintenanceCosts::MaintenanceCosts(data::DataModules &modules)
    : m_modules(modules)
{
}

MaintenanceCosts::~MaintenanceCosts() = default;

void MaintenanceCosts::PrepocetNakladuUdrzby()
{
    TDM &dm = m_modules.get<TDM>();
    TDM2 &dm2 = m_modules.get<TDM2>();
    if (dm2.fftUdrzbyProfs.isReadOnly())
        return;
    data::TableDataset &record = dm.fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return;
    // Made only on a failure, before the rollback: the record's key and day
    // are as they were, which the recalculation does not change.
    const auto where = [&record]() -> QString {
        return tr("Chyba přepočtu nákladů!") + u"\n\r"_s + tr("Datum : ")
            + record[u"Datum"_s].displayText() + u"\n\r"_s + tr("Evid.č. : ")
            + record[u"EvidCisloStroje"_s].asString() + u"\n\r"_s + tr("Druh údržby : ")
            + record[u"DruhUdrzby"_s].asString() + u"\n\r"_s + tr("PC : ")
            + record[u"ProfPC"_s].asString();
    };
    db::SaveScope write(dm.context().connection);
    QString failure;
    try {
        tdm2::ensureOpen(dm.fftParam);
        dm.fftParam.refresh();
        // A profession and a worker being typed in are stored first, as
        // moving their cursors would.
        tdm2::ensureOpen(dm2.fftUdrzbyProfs);
        dm2.fftUdrzbyProfs.checkBrowseMode();
        if (dm2.fftUdrzbyPrac.isActive())
            dm2.fftUdrzbyPrac.checkBrowseMode();
        const std::vector<Worker> workers = readWorkers();
        Totals totals;
        sumProfessions(workers, totals);
        sumMaterial(totals);
        sumExternal(totals);
        const double elapsed = mergedHours(workers);
        if (!record.isEditing())
            record.edit();
        {
            // One change of the record: its calculated fields are filled
            // once, after the last total, not after each.
            const data::FieldWriteBatch batch(record);
            record[u"IntNaklady"_s].setValue(totals.labour);
            record[u"MatNaklady"_s].setValue(totals.material);
            record[u"ProstojNaklady"_s].setValue(Money::product(
                record[u"Prostoj"_s].asFloat(), record[u"CenaProstoje"_s].asMoney()));
            record[u"SumaClovHod"_s] = totals.personHours;
            record[u"SumaClovHod2"_s] = elapsed;
            // A record without invoice rows keeps an amount typed in by hand.
            if (totals.hasExternal)
                record[u"ExtNaklady"_s].setValue(totals.external);
        }
        record.post();
        write.commit();
        return;
    } catch (const data::Abort &) {
        // The refusing rule has said why.
    } catch (const db::DbError &error) {
        failure = error.userText();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    const QString failed = where();
    write.rollback();
    data::rereadAfterRollback({&record, &dm2.fftUdrzbyProfs});
    Prompt &prompt = dm.context().prompt;
    prompt.message(failed, Prompt::Icon::Error);
    if (!failure.isEmpty())
        prompt.message(failure, Prompt::Icon::None);
}

void MaintenanceCosts::MergeUdrzbyPracTimes()
{
    data::TableDataset &record = m_modules.get<TDM>().fftUdrzbyAll;
    const std::vector<Worker> workers = readWorkers();
    const double elapsed = mergedHours(workers);
    if (workers.empty() && record[u"SumaClovHod2"_s].asFloat() <= 0)
        return;
    core::data::writeFields(record, {{u"SumaClovHod2"_s, elapsed}});
}

QString MaintenanceCosts::workerColumns()
{
    // The register's rate as DM2.tblUdrzbyPrac2's look-up finds it.
    return u"w.%1, w.KodProfs, w.Hodiny, w.HodSazba, (SELECT p.HodSazba FROM Pracovnici p WHERE "
           u"%2 = w.OsobniCislo), w.Pripl, w.Datum, w.CasOd, w.CasDo"_s.arg(
               schema::sqlnames::rowId,
               schema::keyColumn(u"Pracovnici"_s, u"byOsobniCislo"_s, 0, u"p"_s));
}

MaintenanceCosts::WorkerReading::WorkerReading(const data::TableDataset &cursor)
    : day(cursor.field(u"Datum"_s))
    , from(cursor.field(u"CasOd"_s))
    , to(cursor.field(u"CasDo"_s))
{
}

MaintenanceCosts::Worker MaintenanceCosts::workerFrom(const db::ResultRows &rows, int from,
                                                      WorkerReading &reading)
{
    Worker worker;
    worker.id = rows.value(from).toLongLong();
    worker.profession = rows.value(from + 1).toString();
    worker.hours = rows.value(from + 2).toDouble();
    worker.ownRate = Money::fromSqlValue(rows.value(from + 3));
    worker.registerRate = Money::fromSqlValue(rows.value(from + 4));
    worker.surcharge = !rows.value(from + 5).toString().isEmpty();
    // A date and time is costly to make; the same stored day gives the same one.
    if (QVariant day = rows.value(from + 6);
        day != reading.storedDay || reading.storedDay.isNull()) {
        reading.lastDay = data::fromSqlValue(reading.day, day).toDateTime();
        reading.storedDay = std::move(day);
    }
    worker.interval = {reading.lastDay,
                       data::fromSqlValue(reading.from, rows.value(from + 7)).toTime(),
                       data::fromSqlValue(reading.to, rows.value(from + 8)).toTime()};
    return worker;
}

std::vector<MaintenanceCosts::Worker> MaintenanceCosts::readWorkers()
{
    // The rows DM2.tblUdrzbyPrac2 would hold for the record (its link: the
    // record's key on the first fields of its index), read by one statement
    // with the columns the totals use: rows just stored through other cursors
    // count.
    static const QString recordKey[] = {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s};
    const data::TableDataset &cursor = m_modules.get<TDM2>().tblUdrzbyPrac2;
    const data::TableDataset &record = m_modules.get<TDM>().fftUdrzbyAll;
    const schema::IndexDef &index = *cursor.table().index(cursor.indexName());
    if (m_workersSql.isEmpty()) {
        QStringList conditions;
        for (int i = 0; i < 3; ++i)
            conditions.append(schema::keyEquals(u"UdrzbyPrac"_s, index.name, i, u"w"_s));
        m_workersSql = u"SELECT "_s + workerColumns() + u" FROM UdrzbyPrac w WHERE "_s
            + conditions.join(u" AND "_s);
    }
    if (!record.isActive() || (record.isEmpty() && !record.isEditing()))
        return {};
    QVariantList key;
    for (int i = 0; i < 3; ++i) {
        const data::Field &field = cursor.field(index.fields[size_t(i)].field);
        key.append(data::toSqlValue(field, field.convert(record.field(recordKey[i]).value())));
    }
    std::vector<Worker> workers;
    WorkerReading reading(cursor);
    const auto rows = m_modules.get<TDM>().context().connection.select(m_workersSql, key);
    while (rows->next())
        workers.push_back(workerFrom(*rows, 0, reading));
    return workers;
}

bool MaintenanceCosts::sameProfession(const QString &a, const QString &b)
{
    if (!m_professionCodes) {
        const data::TableDataset &workers = m_modules.get<TDM2>().fftUdrzbyPrac;
        // The index the workers of a profession row are read by.
        const schema::IndexDef *byProfession = workers.table().index(u"byDefault"_s);
        m_professionCodes = std::make_unique<data::Collator>(byProfession->fields[3].collation);
    }
    return m_professionCodes->compare(a, b) == 0;
}

MaintenanceCosts::ProfessionTotal
MaintenanceCosts::professionTotal(const std::vector<Worker> &workers, const QString &code)
{
    std::vector<const Worker *> ofProfession;
    for (const Worker &worker : workers)
        if (sameProfession(worker.profession, code))
            ofProfession.push_back(&worker);
    // Added in the order the profession's own cursor reads them, so the
    // hours come out to the last digit as they always did.
    std::sort(ofProfession.begin(), ofProfession.end(),
              [](const Worker *a, const Worker *b) { return a->id < b->id; });
    ProfessionTotal total;
    for (const Worker *worker : ofProfession) {
        // A negative rate is no rate; a surcharge without a rate of its
        // own adds hours but no cost.
        if (worker->ownRate > Money())
            total.labour += Money::product(worker->hours, worker->ownRate);
        else if (!worker->surcharge)
            total.labour += Money::product(worker->hours, worker->registerRate);
        total.hours += worker->hours;
    }
    total.workers = std::min(int(ofProfession.size()), 255);
    return total;
}

MaintenanceCosts::ProfessionValues
MaintenanceCosts::professionValues(const data::TableDataset &professions,
                                   const ProfessionTotal &total, const QVariant &day)
{
    ProfessionValues values;
    values.hours = professions.field(u"Hodiny"_s).convert(total.hours);
    // As the rules set them: the minutes on every change of the hours, the
    // record's day on every post.
    values.minutes = professions.field(u"Minuty"_s)
                         .convert(qint64(std::nearbyint(values.hours.toDouble() * 60)));
    values.workers = professions.field(u"PocPrac"_s).convert(total.workers);
    values.day = professions.field(u"Datum"_s).convert(day);
    return values;
}

data::SqlRow MaintenanceCosts::professionRow(const data::TableDataset &professions,
                                             const QVariant &identity,
                                             const ProfessionValues &values)
{
    const auto bound = [&](const QString &name, const QVariant &value) {
        return data::toSqlValue(professions.field(name), value);
    };
    data::SqlRow row(u"UdrzbyProfs"_s);
    row.set(u"Hodiny"_s, bound(u"Hodiny"_s, values.hours))
        .set(u"Minuty"_s, bound(u"Minuty"_s, values.minutes))
        .set(u"PocPrac"_s, bound(u"PocPrac"_s, values.workers))
        .set(u"Datum"_s, bound(u"Datum"_s, values.day))
        .key(schema::sqlnames::rowId, identity);
    return row;
}

void MaintenanceCosts::writeProfession(db::Connection &connection,
                                       const data::TableDataset &professions,
                                       const QVariant &identity, const ProfessionValues &values)
{
    professionRow(professions, identity, values).update(connection);
}

bool MaintenanceCosts::writeProfessionsAtOnce(const std::vector<Worker> &workers, Totals &totals)
{
    data::TableDataset &professions = m_modules.get<TDM2>().fftUdrzbyProfs;
    if (professions.followed())
        return false;
    // The rows the cursor shows for the record, read past it with the values
    // a post of each compares, each as the cursor's field reads it.
    const auto rows = rowsShown(
        professions,
        u"r.%1, r.KodProfs, r.Hodiny, r.Minuty, r.PocPrac, r.Datum"_s.arg(schema::sqlnames::rowId));
    if (!rows)
        return false;
    struct Shown
    {
        qint64 identity = 0;
        QString code;
        ProfessionValues stored;
    };
    const data::Field &code = professions.field(u"KodProfs"_s);
    const data::Field &hours = professions.field(u"Hodiny"_s);
    const data::Field &minutes = professions.field(u"Minuty"_s);
    const data::Field &count = professions.field(u"PocPrac"_s);
    const data::Field &day = professions.field(u"Datum"_s);
    std::vector<Shown> shown;
    while (rows->next())
        shown.push_back(
            {rows->value(0).toLongLong(),
             data::fromSqlValue(code, rows->value(1)).toString(),
             {data::fromSqlValue(hours, rows->value(2)),
              data::fromSqlValue(minutes, rows->value(3)),
              data::fromSqlValue(count, rows->value(4)), data::fromSqlValue(day, rows->value(5))}});
    // A record's rows tie on the cursor's order (its link to the record), so
    // it lists them by identity: added in that order, the person-hours come
    // out to the last digit as through the cursor.
    std::sort(shown.begin(), shown.end(),
              [](const Shown &a, const Shown &b) { return a.identity < b.identity; });
    // No rows: nothing to add, write or guard, as a walk over them.
    if (shown.empty())
        return true;
    const QVariant recordDay = m_modules.get<TDM>().fftUdrzbyAll[u"Datum"_s].value();
    QVariantList identities;
    std::vector<std::pair<QVariant, ProfessionValues>> changed; // identity, values
    Totals sums;
    for (const Shown &row : shown) {
        const ProfessionTotal total = professionTotal(workers, row.code);
        sums.labour += total.labour;
        sums.personHours += total.hours;
        identities.append(row.identity);
        ProfessionValues values = professionValues(professions, total, recordDay);
        // A post writes only what changed: a row already right is left alone.
        if (row.stored.hours != values.hours || row.stored.minutes != values.minutes
            || row.stored.workers != values.workers || row.stored.day != values.day)
            changed.emplace_back(identities.back(), std::move(values));
    }
    db::Connection &connection = m_modules.get<TDM>().context().connection;
    // A row another session edits refuses its edit, as it always did.
    if (!data::RowLock::heldElsewhere(connection, professions.table().name, identities).isEmpty())
        return false;
    // The rows' edit guard (the record's lock, the right to its kind), once;
    // it asks the record, not the row, so the cursor need not stand on one.
    professions.events.beforeEdit(professions);
    totals.labour += sums.labour;
    totals.personHours += sums.personHours;
    if (changed.empty())
        return true;
    for (const auto &[identity, values] : changed)
        writeProfession(connection, professions, identity, values);
    data::TableWrites::of(connection, professions.table().name).announce(nullptr);
    professions.readAgainWhenUsed();
    return true;
}

void MaintenanceCosts::sumProfessions(const std::vector<Worker> &workers, Totals &totals)
{
    data::TableDataset &professions = m_modules.get<TDM2>().fftUdrzbyProfs;
    tdm2::ensureOpen(professions);
    if (writeProfessionsAtOnce(workers, totals))
        return;
    data::Field &profession = professions[u"KodProfs"_s];
    data::Field &professionHours = professions[u"Hodiny"_s];
    data::Field &workerCount = professions[u"PocPrac"_s];
    for (professions.first(); !professions.eof(); professions.next()) {
        const ProfessionTotal total = professionTotal(workers, profession.asString());
        totals.labour += total.labour;
        totals.personHours += total.hours;
        professions.edit();
        professionHours = total.hours;
        workerCount = total.workers;
        professions.post();
    }
}

bool MaintenanceCosts::materialAtRowPrice(const data::TableDataset &param)
{
    return param[u"AutoVydej"_s].asBool() || param[u"UdrzbyMatJenCenaMJ"_s].asBool();
}

QString MaintenanceCosts::materialColumns(bool rowPrice, const QString &rows)
{
    if (rowPrice)
        return u"%1.Mnozstvi, %1.CenaMJ"_s.arg(rows);
    return u"%1.Mnozstvi, (SELECT m.Cena FROM MatCis m WHERE %2 = %1.KodMat)"_s.arg(
        rows, schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s));
}

std::unique_ptr<db::ResultRows> MaintenanceCosts::rowsShown(data::TableDataset &cursor,
                                                            const QString &columns)
{
    tdm2::ensureOpen(cursor);
    // A row being typed in is stored first, as moving the cursor would.
    cursor.checkBrowseMode();
    const std::optional<filter::SqlCondition> shown = cursor.currentShownCondition();
    if (!shown)
        return nullptr;
    db::Connection &connection = cursor.connection();
    return connection.select(
        u"SELECT %1 FROM %2 r WHERE %3"_s.arg(
            columns, connection.dialect().identifier(cursor.table().name), shown->sql),
        shown->values);
}

void MaintenanceCosts::sumMaterial(Totals &totals)
{
    data::TableDataset &material = m_modules.get<TDM2>().fftUdrzbyMat;
    const bool rowPrice = materialAtRowPrice(m_modules.get<TDM>().fftParam);
    const data::Field &price = material[rowPrice ? u"CenaMJ"_s : u"CenaMatLookUp"_s];
    const data::Field &quantity = material[u"Mnozstvi"_s];
    // The record's rows read past the cursor with the two values the total
    // takes, each as the cursor's field reads it; the cursor stays where it is.
    if (const auto rows = rowsShown(material, materialColumns(rowPrice, u"r"_s))) {
        while (rows->next())
            totals.material +=
                Money::product(data::fromSqlValue(quantity, rows->value(0)).toDouble(),
                               data::Field::moneyOf(data::fromSqlValue(price, rows->value(1))));
        return;
    }
    for (material.first(); !material.eof(); material.next())
        totals.material += Money::product(quantity.asFloat(), price.asMoney());
}

void MaintenanceCosts::sumExternal(Totals &totals)
{
    data::TableDataset &invoiceRows = m_modules.get<TDMdiag>().nxFEXTNRudr;
    const data::Field &amount = invoiceRows[u"Castka"_s];
    if (const auto rows = rowsShown(invoiceRows, u"r.Castka"_s)) {
        while (rows->next()) {
            totals.external += data::Field::moneyOf(data::fromSqlValue(amount, rows->value(0)));
            totals.hasExternal = true;
        }
        return;
    }
    for (invoiceRows.first(); !invoiceRows.eof(); invoiceRows.next()) {
        totals.external += amount.asMoney();
        totals.hasExternal = true;
    }
}

double MaintenanceCosts::mergedHours(const std::vector<Worker> &workers)
{
    if (workers.empty())
        return 0;
    std::vector<WorkInterval> intervals;
    for (const Worker &worker : workers)
        if (worker.hours > 0)
            intervals.push_back(worker.interval);

    data::MemDataset &times = m_modules.get<TDM>().rxUdrzbyPrac;
    times.close();
    times.open();
    times.emptyTable();
    data::Field &day = times[u"Datum"_s];
    data::Field &from = times[u"CasOd"_s];
    data::Field &to = times[u"CasDo"_s];
    for (const WorkInterval &interval : merged(std::move(intervals))) {
        times.append();
        day = interval.day;
        from = interval.from;
        to = interval.to;
        times.post();
    }
    const data::Field &span = times[u"Hodiny"_s];
    double hours = 0;
    for (times.first(); !times.eof(); times.next())
        hours += span.asFloat();
    times.close();
    return hours;
}

double MaintenanceCosts::spanHours(QTime from, QTime to)
{
    const int seconds =
        !to.isValid() || to == QTime(0, 0) ? from.secsTo(QTime(23, 59, 59)) + 1 : from.secsTo(to);
    return seconds / 3600.0;
}

double MaintenanceCosts::elapsedHours(const std::vector<Worker> &workers)
{
    std::vector<WorkInterval> intervals;
    for (const Worker &worker : workers)
        if (worker.hours > 0)
            intervals.push_back(worker.interval);
    double hours = 0;
    for (const WorkInterval &interval : merged(std::move(intervals)))
        hours += spanHours(interval.from, interval.to);
    return hours;
}

std::vector<MaintenanceCosts::WorkInterval>
MaintenanceCosts::merged(std::vector<WorkInterval> intervals)
{
    // Seconds of the day, the end of the day as 86400.
    std::map<QDateTime, std::vector<std::pair<int, int>>> days;
    for (const WorkInterval &interval : intervals) {
        if (!interval.from.isValid())
            continue;
        const int from = interval.from.msecsSinceStartOfDay() / 1000;
        const int to = !interval.to.isValid() || interval.to == QTime(0, 0)
            ? secondsPerDay
            : interval.to.msecsSinceStartOfDay() / 1000;
        if (to > from)
            days[interval.day].emplace_back(from, to);
    }
    std::vector<WorkInterval> result;
    for (auto &[day, spans] : days) {
        std::sort(spans.begin(), spans.end());
        std::pair<int, int> current = spans.front();
        const auto push = [&result, &day](std::pair<int, int> span) {
            result.push_back(
                {day, QTime(0, 0).addSecs(span.first),
                 span.second == secondsPerDay ? QTime(0, 0) : QTime(0, 0).addSecs(span.second)});
        };
        for (auto span = spans.begin() + 1; span != spans.end(); ++span) {
            if (span->first <= current.second) {
                current.second = std::max(current.second, span->second);
                continue;
            }
            push(current);
            current = *span;
        }
        push(current);
    }
    return result;
}

} // namespace core::modules
