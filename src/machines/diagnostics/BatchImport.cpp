#include "machines/diagnostics/BatchImport.h"

#include "core/app/Clock.h"
#include "core/data/RowLock.h"
#include "core/data/SqlRow.h"
#include "core/data/SqlRowBatch.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/schema/SchemaCatalog.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/diagnostics/BatchFile.h"
#include "machines/diagnostics/ReadingRows.h"
#include "machines/diagnostics/ReadingSave.h"

#include <QFileInfo>
#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

namespace {

const QString counting = u"Napocet"_s;
const QString production = u"Vyroba"_s;

enum Col { Number = 0, Free = 1, Day = 2, Value = 3, Connected = 4, Done = 5, Product = 6 };

QString dateText(const QVariant &day)
{
    return QLocale().toString(day.toDate(), QLocale::ShortFormat);
}

QString numberText(double value)
{
    return QString::number(value, 'g', 12);
}

// The key of a record waiting in the file, as the work row that came of it
// holds it.
QString recordKey(const QString &number, const QDate &day, double value)
{
    return number + u'\x1f' + day.toString(Qt::ISODate) + u'\x1f' + numberText(value);
}

} // namespace

BatchImport::Settings BatchImport::Settings::read(const core::db::Connection &connection)
{
    Settings settings;
    QSqlQuery row = connection.exec(
        u"SELECT ImpDiagPellar, ImpDiagTilbern, JePohNastrVSzDavky, KodStavV FROM Param"_s);
    if (row.next()) {
        settings.connectedNumbers = row.value(0).toBool();
        settings.otherNumbers = row.value(1).toBool() && !settings.connectedNumbers;
        settings.movements = row.value(2).toBool();
        settings.productionState = row.value(3).toString();
    }
    return settings;
}

BatchImport::BatchImport(core::db::Connection &connection, const core::Clock &clock,
                         QString userName, Settings settings)
    : m_connection(connection)
    , m_clock(clock)
    , m_userName(std::move(userName))
    , m_settings(std::move(settings))
{
}

QString BatchImport::lockedText(const QString &file)
{
    return tr("Dávku %1 právě importuje jiná stanice. Zkuste to později.").arg(file);
}

void BatchImport::readMachines()
{
    m_machines.clear();
    m_byOther.clear();
    QSqlQuery rows = m_connection.exec(
        u"SELECT EvidCislo, TypOdectu, JineEvidCislo, StavDg, Stav, PripojenK, DatCasPoh, "
        "Typ1, Typ2, Typ3, Typ4, KodStav FROM Stroje"_s);
    while (rows.next()) {
        Machine m;
        m.number = rows.value(0).toString();
        m.type = rows.value(1).toString();
        m.other = rows.value(2).toString();
        m.state = rows.value(3).toDouble();
        m.stav = rows.value(4).toString();
        m.attachedTo = rows.value(5).toString();
        m.lastMove = rows.value(6).toDateTime();
        for (int i = 7; i <= 10; ++i)
            m.types << rows.value(i);
        m.stateCode = rows.value(11).toString();
        if (!m.other.isEmpty())
            m_byOther.insert(m.other, m.number);
        m_machines.insert(m.number, m);
    }
}

const BatchImport::Machine *BatchImport::machine(const QString &number) const
{
    if (m_settings.otherNumbers) {
        const auto it = m_byOther.constFind(number);
        return it == m_byOther.cend() ? nullptr : &*m_machines.constFind(*it);
    }
    const auto it = m_machines.constFind(number);
    return it == m_machines.cend() ? nullptr : &*it;
}

void BatchImport::clearWork()
{
    m_connection.exec(u"DELETE FROM DenikDgDav"_s);
}

BatchImport::Load BatchImport::load(BatchFile &file, const Progress &progress)
{
    Load result;
    readMachines();
    const int records = file.recordCount();
    QList<int> waiting;
    QList<QVariantList> rows;
    // Pass 1: every waiting record complete and of a known machine.
    for (int i = 0; i < records; ++i) {
        if (progress)
            progress(i + 1, 2 * records);
        QVariantList row = file.record(i);
        if (row.value(Done).toBool())
            continue;
        const QString number = row.value(Number).toString();
        if (number.isEmpty() || row.value(Day).isNull() || row.value(Value).isNull())
            result.log << tr("U Nástroje nejsou zapsány všechny údaje! - ") + number;
        if (m_settings.connectedNumbers && row.value(Connected).toString().isEmpty())
            result.log << tr("U Nástroje není zapsán k jakému stroji je připojen! - ") + number;
        if (m_settings.otherNumbers) {
            if (!m_byOther.contains(number))
                result.log << tr("Stroj neexistuje - ") + number;
        } else if (!m_machines.contains(number)) {
            result.log << tr("Nástroj neexistuje - ") + number;
        }
        waiting << i;
        rows << row;
    }
    if (!result.log.isEmpty()) {
        result.blocked = true;
        return result;
    }

    const bool withProduct = file.hasProduct();
    core::db::SaveScope scope(m_connection);
    clearWork();
    const QDateTime now = m_clock.now();
    // The work rows go in together, numbered in the file's order: the
    // numbers taken at once, not the counter moved a row at a time, which on
    // PostgreSQL leaves a row version behind for every row to step over
    // until the commit.
    core::data::SqlRowBatch workRows;
    const qint64 firstWork = rows.isEmpty()
        ? 0
        : core::schema::SchemaCatalog(m_connection).takeNumbers(u"DenikDgDav"_s, rows.size());
    for (qsizetype k = 0; k < rows.size(); ++k) {
        if (progress)
            progress(records + int(k) + 1, 2 * records);
        const QVariantList &row = rows[k];
        const QString number = row.value(Number).toString();
        const QDate day = row.value(Day).toDate();
        const double value = row.value(Value).toDouble();
        if (!result.first.isValid())
            result.first = day;
        result.last = day;
        result.sum += value;
        QVariantMap work{{u"EvidCislo"_s, number},
                         {u"DatOdectu"_s, day},
                         {u"Kdy"_s, now},
                         {u"PorOdectu"_s, firstWork + k}};
        QString type;
        if (const Machine *m = machine(number)) {
            type = m->type;
            work.insert(u"TypOdectu"_s, type);
            if (type.isEmpty()) {
                result.blocked = true;
                result.log << tr("U Nástroje není zapsán Typ odečtu! - ") + number;
            }
        } else {
            result.blocked = true;
            result.log << (m_settings.otherNumbers ? tr("Stroj neexistuje - ")
                                                   : tr("Nástroj neexistuje - "))
                    + number;
        }
        const QString product = withProduct ? row.value(Product).toString() : QString();
        if (!m_settings.otherNumbers) {
            const QString where =
                u" ["_s + number + u'/' + dateText(day) + u'/' + numberText(value) + u']';
            if (type == u"Stav"_s && m_settings.connectedNumbers)
                result.log << tr("U Nástroje je zapsán Typ odečtu STAVOVÝ!!! - ") + number;
            if (!product.isEmpty()) {
                if (m_connection
                        .scalar(u"SELECT COUNT(*) FROM Vyrobky WHERE KodVyr = ?"_s, {product})
                        .toInt()
                    == 0)
                    result.log << tr("Výrobek neexistuje - ") + product + where;
                if (m_connection
                        .scalar(
                            u"SELECT COUNT(*) FROM VyrNastroj WHERE KodVyr = ? AND EvcNastroj = ?"_s,
                            {product, number})
                        .toInt()
                    == 0)
                    result.log << tr("Kombinace Výrobek - Nástroj neexistuje : ") + product
                            + u" - "_s + number + where;
            }
        }
        const bool countingRow = type == counting;
        if (m_settings.connectedNumbers) {
            const QString connected = row.value(Connected).toString();
            work.insert(u"PripojenKjineCis"_s, connected);
            if (const auto it = m_byOther.constFind(connected); it != m_byOther.cend())
                work.insert(u"PripojenK"_s, *it);
            work.insert(countingRow ? u"DavkaDg"_s : u"StavDg"_s, value);
            if (!product.isEmpty())
                work.insert(u"Vyrobek"_s, product);
        } else {
            work.insert(countingRow ? u"DavkaDg"_s : u"StavDg"_s, std::abs(value));
        }
        core::data::SqlRow workRow(u"DenikDgDav"_s);
        for (auto it = work.cbegin(); it != work.cend(); ++it)
            workRow.set(it.key(), it.value());
        workRows.insert(std::move(workRow));
        ++result.rows;
    }
    workRows.write(m_connection);
    scope.commit();
    return result;
}

bool BatchImport::looksImported(const BatchFile &file, double sum) const
{
    QSqlQuery headers = m_connection.exec(
        u"SELECT PocV, SumDavkaDg FROM DenikDgDavH ORDER BY CisDavky DESC LIMIT 6"_s);
    while (headers.next())
        if (headers.value(0).toInt() == file.recordCount() && headers.value(1).toDouble() == sum)
            return true;
    return false;
}

void BatchImport::write(Machine &m, const QVariantList &row, qint64 batch, Writes &writes)
{
    // row: EvidCislo, TypOdectu, DatOdectu, CasOdectu, DavkaDg, StavDg,
    //      PripojenK, PripojenKjineCis, Vyrobek, Kdy
    const double previous = m.state;
    const QString type = row.value(1).toString();
    const double newState =
        m.type == counting ? previous + row.value(4).toDouble() : row.value(5).toDouble();
    const QDateTime taken = readingTime(row.value(2), row.value(3));
    const QString attachedTo = row.value(6).toString();
    m.state = newState;
    if (!attachedTo.isEmpty() && !m_settings.connectedNumbers)
        m.attachedTo = attachedTo;
    // The machine's new state, with the tool's new place when it moves: its
    // latest reading's, and the movement of its first.
    const bool first = !writes.machines.contains(m.number);
    Writes::State &state = writes.machines[m.number];
    if (first)
        writes.order << m.number;
    state.columns.insert(
        {{u"StavDg"_s, newState},
         {u"DatZapDg"_s, row.value(9)},
         {u"DatCasOdectu"_s, taken},
         {u"PripojenK"_s, m.attachedTo.isEmpty() ? QVariant() : QVariant(m.attachedTo)},
         {u"PustitPlan"_s, true}});

    QString movedTo;
    QString movedCode;
    const QDate readingDay = row.value(2).toDate();
    if (m.stav != production && m_settings.movements && !m_settings.connectedNumbers
        && (!m.lastMove.isValid() || readingDay.startOfDay() > m.lastMove)) {
        const QDateTime now = m_clock.now();
        QVariantMap movement{
            {u"EvidCislo"_s, m.number},
            {u"Stav"_s, production},
            {u"KodStav"_s, m_settings.productionState},
            {u"StavDg"_s, newState},
            {u"MinStav"_s, m.stav},
            {u"MinPripojenK"_s, m.attachedTo},
            {u"PripojenK"_s, attachedTo.isEmpty() ? QVariant() : QVariant(attachedTo)},
            {u"DatPoh"_s, QDateTime(now.date(), QTime(0, 0))},
            {u"CasPoh"_s, now.time()},
            {u"Kdy"_s, now},
            {u"KdoPoh"_s, m_userName},
            {u"Kdo"_s, m_userName},
            {u"Popis"_s, QString(tr("Navozen dávkou č.") + QString::number(batch))}};
        for (int i = 0; i < 4; ++i)
            movement.insert(u"TypStroje"_s + QString::number(i + 1), m.types.value(i));
        if (m.lastMove.isValid()) {
            movement.insert(u"MinDatCasPoh"_s, m.lastMove);
            movement.insert(u"Trvani"_s, ReadingSave::hoursBetween(m.lastMove, now));
        }
        state.movement = writes.movements.size();
        writes.movements << movement;
        m.stav = production;
        if (!m_settings.productionState.isEmpty())
            m.stateCode = m_settings.productionState;
        m.lastMove = QDateTime(now.date(), now.time());
        state.columns.insert(
            {{u"Stav"_s, m.stav}, {u"KodStav"_s, m.stateCode}, {u"DatCasPoh"_s, m.lastMove}});
        movedTo = production;
        movedCode = m_settings.productionState;
    }

    QVariantMap reading{{u"EvidCislo"_s, m.number},     {u"MinStavDg"_s, previous},
                        {u"DatOdectu"_s, row.value(2)}, {u"TypOdectu"_s, type},
                        {u"CisDavky"_s, batch},         {u"Kdo"_s, m_userName},
                        {u"Kdy"_s, m_clock.now()}};
    if (type == counting) {
        reading.insert(u"DavkaDg"_s, row.value(4));
        reading.insert(u"StavDg"_s, previous + row.value(4).toDouble());
    } else {
        reading.insert(u"StavDg"_s, row.value(5));
        reading.insert(u"DavkaDg"_s, row.value(5).toDouble() - previous);
    }
    if (!row.value(3).isNull())
        reading.insert(u"CasOdectu"_s, row.value(3));
    for (const auto &[index, field] :
         {std::pair{6, u"PripojenK"_s}, std::pair{7, u"PripojenKjineCis"_s},
          std::pair{8, u"Vyrobek"_s}})
        if (!row.value(index).toString().isEmpty())
            reading.insert(field, row.value(index));
    if (!movedTo.isEmpty()) {
        reading.insert(u"VyvolStav"_s, movedTo);
        reading.insert(u"VyvolKodStav"_s, movedCode);
    }
    state.reading = writes.readings.size();
    writes.readings << reading;
}

void BatchImport::send(const Writes &writes)
{
    // The rows take the numbers they took one by one before: each table's
    // next ones, in the order of the rows.
    core::schema::SchemaCatalog counters(m_connection);
    const auto numbered = [&counters](const QString &table, const QString &counter,
                                      const QList<QVariantMap> &rows,
                                      core::data::SqlRowBatch &batch) -> qint64 {
        if (rows.isEmpty())
            return 0;
        const qint64 first = counters.takeNumbers(table, rows.size());
        for (qsizetype k = 0; k < rows.size(); ++k) {
            core::data::SqlRow row(table);
            for (auto it = rows[k].cbegin(); it != rows[k].cend(); ++it)
                row.set(it.key(), it.value());
            batch.insert(std::move(row.set(counter, first + k)));
        }
        return first;
    };
    core::data::SqlRowBatch batch;
    const qint64 firstMovement = numbered(u"PohNastr"_s, u"PorPoh"_s, writes.movements, batch);
    const qint64 firstReading = numbered(u"DenikDg"_s, u"PorOdectu"_s, writes.readings, batch);
    for (const QString &number : writes.order) {
        const Writes::State &state = writes.machines[number];
        core::data::SqlRow row(u"Stroje"_s);
        for (auto it = state.columns.cbegin(); it != state.columns.cend(); ++it)
            row.set(it.key(), it.value());
        row.set(u"PorOdectu"_s, firstReading + state.reading);
        if (state.movement >= 0)
            row.set(u"PorPohybu"_s, firstMovement + state.movement);
        batch.update(std::move(row.key(u"EvidCislo"_s, number)));
    }
    batch.write(m_connection);
}

QSet<qint64> BatchImport::repeatedWork(qint64 batch) const
{
    QSet<qint64> repeated;
    QSqlQuery found = m_connection.exec(
        u"SELECT w.PorOdectu FROM DenikDgDav w WHERE EXISTS (SELECT 1 FROM DenikDg d WHERE "_s
            + core::schema::keyColumn(u"DenikDg"_s, u"byDatOdectu"_s, 0, u"d"_s)
            + u" = w.EvidCislo AND d.DatOdectu = w.DatOdectu AND d.DavkaDg = w.DavkaDg "
              "AND (d.CisDavky IS NULL OR d.CisDavky <> ?))"_s,
        {batch});
    while (found.next())
        repeated.insert(found.value(0).toLongLong());
    return repeated;
}

BatchImport::Result BatchImport::import(BatchFile &file, const Load &load, const Progress &progress)
{
    Result result;
    readMachines();
    // The file's waiting records by what their work rows hold.
    QMultiHash<QString, int> waiting;
    for (int i = file.recordCount() - 1; i >= 0; --i) {
        const QVariantList record = file.record(i);
        if (record.value(Done).toBool())
            continue;
        const double value = record.value(Value).toDouble();
        waiting.insert(recordKey(record.value(Number).toString(), record.value(Day).toDate(),
                                 m_settings.connectedNumbers ? value : std::abs(value)),
                       i);
    }
    QList<QVariantList> rows;
    QSqlQuery work = m_connection.exec(
        u"SELECT EvidCislo, TypOdectu, DatOdectu, CasOdectu, DavkaDg, StavDg, PripojenK, "
        "PripojenKjineCis, Vyrobek, Kdy, PorOdectu FROM DenikDgDav "
        "ORDER BY EvidCislo, PorOdectu"_s);
    while (work.next()) {
        QVariantList row;
        for (int i = 0; i < 11; ++i)
            row << work.value(i);
        rows << row;
    }
    work.finish();

    core::data::RowLock lock(m_connection);
    core::db::SaveScope scope(m_connection);
    const QString fileName = QFileInfo(file.path()).fileName();
    try {
        lock.acquire(u"DenikDgDavH"_s, {fileName.toUpper()});
    } catch (const core::db::DbError &error) {
        if (error.kind() == core::db::DbError::Kind::RecordLocked)
            throw std::runtime_error(lockedText(fileName).toStdString());
        throw;
    }
    result.batch = ReadingRows::insertInto(m_connection, u"DenikDgDavH"_s,
                                           {{u"DatCasOdectuMin"_s, load.first.startOfDay()},
                                            {u"DatCasOdectuMax"_s, load.last.startOfDay()},
                                            {u"Kdo"_s, m_userName},
                                            {u"Kdy"_s, m_clock.now()},
                                            {u"PocV"_s, int(rows.size())},
                                            {u"SumDavkaDg"_s, load.sum}},
                                           u"CisDavky"_s)
                       .toLongLong();

    // The readings of other batches: the batch's own, written meanwhile,
    // are never a repeat, so one statement before the rows tells them all.
    const bool repeatTest = !m_settings.noRepeatTest && !m_settings.otherNumbers;
    const QSet<qint64> repeated = repeatTest ? repeatedWork(result.batch) : QSet<qint64>();
    Writes writes;
    QList<int> done;
    int skipped = 0;
    for (qsizetype n = 0; n < rows.size(); ++n) {
        if (progress)
            progress(int(n) + 1, int(rows.size()));
        const QVariantList &row = rows[n];
        const QString number = row.value(0).toString();
        const bool countingRow = row.value(1).toString() == counting;
        const double value = countingRow ? row.value(4).toDouble() : row.value(5).toDouble();
        const QString key = recordKey(number, row.value(2).toDate(), value);
        const auto found = waiting.constFind(key);
        if (found == waiting.cend()) {
            const QString line = tr("Věta v dbf souboru nenalezena!!! : ") + number + u", "_s
                + dateText(row.value(2)) + u", "_s + numberText(value);
            if (countingRow)
                result.log << line
                           << tr("Vytiskněte si vážnou chybu při importu a předejte servisu");
            else
                result.log << line + tr(" VOLEJTE SERVIS!");
            break;
        }
        const int record = *found;
        waiting.erase(found);
        if (m_settings.otherNumbers) {
            for (const QString &machineNumber : m_byOther.values(number)) {
                write(m_machines[machineNumber], row, result.batch, writes);
                ++result.written;
            }
        } else if (m_machines.contains(number)) {
            const double batchValue = row.value(4).toDouble();
            if (repeatTest && countingRow && batchValue > 0
                && repeated.contains(row.value(10).toLongLong())) {
                result.log << QString::number(++skipped)
                        + tr(". Neimportováno! Dávka již existuje - ") + number + u'/'
                        + dateText(row.value(2)) + u'/' + numberText(batchValue);
            } else {
                write(m_machines[number], row, result.batch, writes);
                ++result.written;
            }
        }
        done << record;
    }
    send(writes);
    scope.commit();
    lock.release();
    // Only what the database kept is marked; the rest waits for a rerun.
    for (int record : std::as_const(done))
        file.markDone(record);
    clearWork();
    return result;
}

} // namespace machines::diagnostics
