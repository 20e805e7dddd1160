/*
 * Turns one entry from the device into database rows that share the key of machine, kind and
 * ProfPC. The constructor derives start, end and duration; then either write inserts a new record
 * or writeContinuation extends one whose JeNP is still set. Both go on to the dependent rows and
 * finish with the cost totals. They also leave the downtime, the cost centre and the row date in
 * members, which is why linkedSteps has to come after them. A failed lookup throws RemoteError,
 * and an unknown worker comes to light only when the record itself is already inserted.
 */
#include "handheld/maintenance/save/EntryRecord.h"

#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/maintenance/save/HandheldCostTotals.h"
#include "handheld/maintenance/save/LinkedReportAndDowntime.h"
#include "handheld/remote/RemoteError.h"
#include "core/data/SqlRow.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "maintenance/entry/save/SaveRecord.h"
#include "maintenance/kinds/KindDescription.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;
using core::data::SqlRow;
using core::services::Money;
using handheld::remote::RemoteError;

namespace handheld::maintenance {

namespace {

const QTime midnight(0, 0);

// A missing time counts as 00:00, so a date alone still gives a usable moment.
QDateTime moment(const QDate &date, const QTime &time)
{
    return QDateTime(date, time.isValid() ? time : midnight);
}

// An empty text becomes a typed null, so the column holds NULL instead of an empty string.
QVariant orNull(const QString &text, QMetaType type = QMetaType::fromType<QString>())
{
    return text.isEmpty() ? QVariant(type) : QVariant(text);
}

} // namespace

EntryRecord::EntryRecord(core::db::Connection &connection, User user, QDateTime now,
                         const EntryState &entry, RecordKey key)
    : m_connection(connection)
    , m_user(std::move(user))
    , m_now(std::move(now))
    , m_entry(entry)
    , m_key(std::move(key))
{
    // Both dates are required because every duration and row date below derives from them. The
    // times may be missing.
    if (!entry.odDate.isValid() || !entry.doDate.isValid())
        throw RemoteError(u"Zápis nemá datum začátku a konce."_s);
    m_start = moment(entry.odDate, entry.odTime);
    m_end = moment(entry.doDate, entry.doTime);
    m_trvani = hours(m_start, m_end);
    // The minutes come from the rounded hours. For 80 minutes the hours are 1.33 and 1.33 * 60 =
    // 79.8 gives 80 again; rounding to hundredths shifts at most 0.3 minute, so whole minutes
    // survive.
    m_trvaniMin = int(std::lround(m_trvani * 60));
    // Material and profession rows carry this day. writeContinuation replaces it with the first
    // day of the stored record.
    m_rowDatum = m_start.date().startOfDay();
}

// Takes the code out of a list item: "Novák [123]" gives "123". Without a bracket pair the whole
// trimmed text is the code, and "[]" gives an empty one, which callers treat as nothing chosen.
QString EntryRecord::code(const QString &item)
{
    const qsizetype open = item.indexOf(u'[');
    const qsizetype close = item.indexOf(u']', open + 1);
    if (open < 0 || close < 0)
        return item.trimmed();
    return item.mid(open + 1, close - open - 1).trimmed();
}

// Dividing seconds by 36 gives hundredths of an hour, which are rounded and scaled back: 4800 s is
// 133.33, then 133, then 1.33 h. An end before the start gives a negative result.
double EntryRecord::hours(const QDateTime &from, const QDateTime &to)
{
    return std::round(double(from.secsTo(to)) / 36.0) / 100.0;
}

// Splits a work period into one row per calendar day. Monday 22:00 to Wednesday 06:00 gives 2 h,
// 24 h and 6 h. A period within one day keeps the duration passed in, while split days count their
// own hours by the clock and leave them unrounded.
QList<EntryRecord::WorkerDay> EntryRecord::workerDays(const QDateTime &start, const QDateTime &end,
                                                      double trvani, int trvaniMin)
{
    const qint64 days = start.date().daysTo(end.date());
    const bool endsAtMidnight = end.time() == midnight;
    // An end at the next midnight still belongs to the starting day: 22:00 to 00:00 is one row of
    // 2 h, not a second row of zero length.
    if (days < 2 && (days != 1 || endsAtMidnight))
        return {{start.date(), start.time(), end.time(), trvani, trvaniMin}};
    // Index of the last day worked. An end at midnight adds no day of its own, so Monday 22:00 to
    // Wednesday 00:00 has n = 1 and ends with a full Tuesday.
    const qint64 n = endsAtMidnight ? days - 1 : days;
    QList<WorkerDay> rows;
    for (qint64 i = 0; i <= n; ++i) {
        WorkerDay day;
        day.datum = start.date().addDays(i);
        if (i == 0) {
            day.casOd = start.time();
            day.casDo = midnight;
            // The first day runs to its midnight: from 22:00 that is (86400 - 79200) / 3600 = 2 h.
            day.hodiny = (86400 - start.time().msecsSinceStartOfDay() / 1000) / 3600.0;
        } else if (i < n) {
            day.casOd = day.casDo = midnight;
            day.hodiny = 24;
        } else {
            day.casOd = midnight;
            day.casDo = end.time();
            // At midnight the time of day is 0, so the full day has to be given as 24 explicitly.
            day.hodiny = endsAtMidnight ? 24 : end.time().msecsSinceStartOfDay() / 3'600'000.0;
        }
        day.minuty = int(std::lround(day.hodiny * 60));
        rows << day;
    }
    return rows;
}

// Saves a new record; plan is null for maintenance outside the plan. insertRecord goes first
// because it loads the cost centre that insertWorkers writes.
void EntryRecord::write(const PlanRow *plan)
{
    // Kept for saveRecord, which reads the level, the series and the planned date after this call.
    if (plan)
        m_plan = *plan;
    insertRecord(plan);
    insertMaterial(plan);
    // Planned professions go in before the workers, so a worker of a planned profession finds it
    // there and adds no second row.
    if (plan) {
        for (const QString &kodProfs : plan->professions)
            insertProfession(kodProfs);
    }
    insertWorkers();
    insertTasks();
    insertDocuments();
    // The totals get nothing but the key, so they come after all the rows of the record.
    HandheldCostTotals(m_connection).PrepoctiNaklady(m_key);
}

// Updates the linked report and the downtime journal and puts the outcome into answer. It relies
// on the downtime that takeDowntime stored during write or writeContinuation; without one,
// m_prostoj gives no reason to write to the journal.
void EntryRecord::linkedSteps(QJsonObject &answer)
{
    LinkedReportAndDowntime linked(m_connection, {m_user.loginName, m_user.fullName}, m_now);
    // Text that is not a number converts to 0 and so counts as no linked report.
    const qint64 porHlas = m_entry.porHlas.toLongLong();
    if (porHlas > 0) {
        const auto outcome = linked.report(
            porHlas, m_entry.reportAction == EntryState::ReportAction::Postpone, m_entry.note);
        answer.insert(u"PorHlas"_s, porHlas);
        answer.insert(u"reportUpdated"_s, outcome.updated);
        // Postponed means that the report was updated but not resolved; a report left untouched is
        // neither.
        answer.insert(u"postponed"_s, outcome.updated && !outcome.resolved);
    }
    QSqlQuery type =
        m_connection.exec(u"SELECT JePorucha FROM CisProstoj WHERE Typ = ?"_s, {m_typProstoje});
    // next() has to succeed before value(0) is read below. An unknown type, or a downtime of zero
    // or negative length, writes nothing to the journal.
    const bool known = m_prostoj > 0 && type.next();
    // A later downtime of a record that has one goes to the journal with its
    // type's flag; a record's own only when it is a failure.
    if (known && (m_journalAnyType || type.value(0).toBool())) {
        LinkedReportAndDowntime::Downtime downtime;
        downtime.type = m_typProstoje;
        downtime.failure = type.value(0).toBool();
        downtime.startDay = m_entry.prostojOd;
        downtime.start = m_entry.prostojCasOd;
        downtime.endDay = m_entry.prostojDo;
        downtime.end = m_entry.prostojCasDo;
        downtime.hours = m_prostoj;
        // A journal error is handed back in the answer instead of being thrown, so it does not
        // abort the save.
        const QString error = linked.writeDowntime(m_key, porHlas, downtime);
        if (!error.isEmpty())
            answer.insert(u"mtbfError"_s, error);
    }
}

// Copies the downtime of the entry into members and tells whether there was one. On false the
// members keep their earlier values, so nothing is half taken.
bool EntryRecord::takeDowntime()
{
    // Only a whole downtime counts.
    const QString type = code(m_entry.typProstoje);
    if (type.isEmpty() || !m_entry.prostojOd.isValid() || !m_entry.prostojCasOd.isValid()
        || !m_entry.prostojDo.isValid() || !m_entry.prostojCasDo.isValid())
        return false;
    m_typProstoje = type;
    m_prostoj = hours(QDateTime(m_entry.prostojOd, m_entry.prostojCasOd),
                      QDateTime(m_entry.prostojDo, m_entry.prostojCasDo));
    return true;
}

// Call it only after takeDowntime returned true: the dates and times are written without another
// check.
void EntryRecord::setDowntime(SqlRow &write) const
{
    write.set(u"TypProstoje"_s, m_typProstoje.left(5))
        .set(u"DatZacatekP"_s, m_entry.prostojOd.startOfDay())
        .set(u"ZacatekP"_s, m_entry.prostojCasOd)
        .set(u"DatKonecP"_s, m_entry.prostojDo.startOfDay())
        .set(u"KonecP"_s, m_entry.prostojCasDo)
        .set(u"Prostoj"_s, m_prostoj)
        .set(u"ProstojMin"_s, int(std::lround(m_prostoj * 60)));
}

// Returns the lowest free suffix: with X0 and X2 taken it gives X1, with none taken X0. The set is
// finite, so the loop ends.
QString EntryRecord::freeModule(const QSet<QString> &taken)
{
    for (int n = 0;; ++n) {
        const QString suffix = u"X"_s + QString::number(n);
        if (!taken.contains(suffix))
            return suffix;
    }
}

// Adds another work period to a stored record. The record row is updated, material, workers and
// documents are added, and tasks only receive answers.
void EntryRecord::writeContinuation()
{
    m_continued = true;
    // The condition on JeNP lets only a record still in progress be continued. One closed or
    // deleted in the meantime gives no row and ends in the error below.
    QSqlQuery record = m_connection.exec(
        u"SELECT Datum, Zacatek, DatKonec, Konec, TypProstoje, Poznamka, Popis40, NaklStredisko "
        "FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ? AND JeNP = ?"_s,
        m_key.values() << true);
    if (!record.next())
        throw RemoteError(u"Vícedenní údržba %1/%2/%3 již není rozepsaná."_s.arg(
            m_key.machine, m_key.kind, QString::number(m_key.profPC)));
    const QDateTime first = moment(record.value(0).toDate(), record.value(1).toTime());
    const QDateTime storedEnd = moment(record.value(2).toDate(), record.value(3).toTime());
    // Read before the update, as it decides whether this downtime goes into the record or only to
    // the journal.
    const bool hadDowntime = !record.value(4).toString().trimmed().isEmpty();
    const QString note = record.value(5).toString();
    const QString popis40 = record.value(6).toString();
    // The cost centre is the one stored with the record, not the machine's present one;
    // insertWorkers writes it to the new rows.
    m_naklStredisko = record.value(7).toString();
    m_rowDatum = first.date().startOfDay();

    SqlRow write(u"Udrzby"_s);
    // The first downtime into the record, later ones only to the journal.
    if (takeDowntime()) {
        m_journalAnyType = hadDowntime;
        if (!hadDowntime)
            setDowntime(write);
    }
    // The end only moves forward, so a period entered late cannot shorten the record. The duration
    // runs from the first start and includes the pauses: Monday 08:00 to Tuesday 12:00 is 28 h or
    // 1680 min, though the second period may have been 4 h. Worker rows still use the period's own
    // duration.
    if (m_end > storedEnd) {
        const double trvani = hours(first, m_end);
        write.set(u"DatKonec"_s, m_end.date().startOfDay())
            .set(u"Konec"_s, m_end.time())
            .set(u"Trvani"_s, trvani)
            .set(u"TrvaniMin"_s, int(std::lround(trvani * 60)));
    }
    if (const qint64 porHlas = m_entry.porHlas.toLongLong(); porHlas > 0)
        write.set(u"PorHlas"_s, porHlas);
    // An empty choice leaves the stored repair type of that position as it is.
    for (int i = 0; i < int(m_entry.repairTypes.size()); ++i) {
        const QString repairType = code(m_entry.repairTypes[size_t(i)]);
        if (!repairType.isEmpty())
            write.set(u"TypOpr%1"_s.arg(i + 1), repairType.left(10));
    }
    if (!m_entry.note.trimmed().isEmpty()) {
        // The new note goes on its own line under the stored one, so earlier notes are kept.
        // Popis40 is filled only while it is still blank.
        write.set(u"Poznamka"_s,
                  note.isEmpty() ? m_entry.note : QString(note + u'\n' + m_entry.note));
        if (popis40.trimmed().isEmpty())
            write.set(u"Popis40"_s, ::maintenance::kinds::KindDescription::popis40(m_entry.note));
    }
    write.set(u"JeNP"_s, m_entry.multiDayEnd)
        .key(u"EvidCisloStroje"_s, m_key.machine)
        .key(u"DruhUdrzby"_s, m_key.kind)
        .key(u"ProfPC"_s, m_key.profPC)
        .update(m_connection);

    insertMaterial(nullptr);
    // Loads the professions already stored, so that insertProfession does not insert them again
    // for this period's workers.
    QSqlQuery professions = m_connection.exec(
        u"SELECT KodProfs FROM UdrzbyProfs WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
        m_key.values());
    while (professions.next())
        m_professions << professions.value(0).toString().trimmed();
    insertWorkers();
    updateTasks();
    insertDocuments();
    HandheldCostTotals(m_connection).PrepoctiNaklady(m_key);
}

// Stores the answers of a later period by updating on the task code. An update that matches no row
// changes nothing, so an unknown task is dropped silently.
void EntryRecord::updateTasks()
{
    // Only the record's own tasks take answers; none is added.
    for (const EntryTask &task : m_entry.tasks) {
        SqlRow row(u"UkonyUdrzby"_s);
        row.setOptional(u"hNum"_s, task.hNum)
            .set(u"hBool"_s, task.hBool)
            .set(u"hDate"_s,
                 task.hDate.isValid() ? QVariant(task.hDate)
                                      : QVariant(QMetaType::fromType<QDate>()))
            .set(u"hStr40"_s, task.hStr40.left(40))
            .set(u"hMemo"_s, task.hMemo);
        // A missing or zero time leaves the stored minutes alone.
        if (task.realMin && *task.realMin > 0)
            row.set(u"RealMin"_s, *task.realMin);
        row.key(u"IDstroje"_s, m_key.machine)
            .key(u"IDprof"_s, m_key.kind)
            .key(u"ProfPC"_s, m_key.profPC)
            .key(u"KodUkon"_s, task.kodUkon)
            .update(m_connection);
    }
}

::maintenance::entry::SaveRecord EntryRecord::saveRecord() const
{
    ::maintenance::entry::SaveRecord r;
    // Describes the record as this save left it. The dates are those of the entered period, so
    // after a continuation r.date is the period's day and not the first day of the record.
    r.machine = m_key.machine;
    r.kind = m_key.kind;
    r.pc = int(m_key.profPC);
    r.type = m_typUdr;
    r.control = m_ridU;
    r.level = m_plan.stupen;
    r.series = m_plan.radaStup;
    r.date = m_start.date().startOfDay();
    r.start = m_start.time();
    r.endDay = m_end.date().startOfDay();
    r.end = m_end.time();
    // takeDowntime sets the type even when the length comes out as 0, so a downtime without
    // duration is still reported here.
    if (m_prostoj > 0 || !m_typProstoje.isEmpty()) {
        r.downtimeEndDay = m_entry.prostojDo.startOfDay();
        r.downtimeEnd = m_entry.prostojCasDo;
    }
    r.planned = m_plan.datumP;
    return r;
}

// Inserts the record row with a copy of the kind's and the machine's data as they stand now, so
// later changes in those registers do not alter the record. It also fills the members that the
// later steps and saveRecord read.
void EntryRecord::insertRecord(const PlanRow *plan)
{
    const EntryState &entry = m_entry;
    const RecordKey &key = m_key;
    // To is an SQL keyword, so the dialect quotes the column name.
    QSqlQuery kind = m_connection.exec(
        u"SELECT TypUdr, Interval, Te, %1, ZodOsoba, ZodProfese, RidU FROM StupneUdrzby "
        "WHERE Nazev = ?"_s.arg(m_connection.dialect().identifier(u"To"_s)),
        {key.kind});
    if (!kind.next())
        throw RemoteError(u"Druh údržby [%1] nebyl nalezen."_s.arg(key.kind));
    // The values are copied before the next kind.next(), which moves the query off this row.
    const QVariantList kindRow{kind.value(0), kind.value(1), kind.value(2), kind.value(3),
                               kind.value(4), kind.value(5), kind.value(6)};
    m_typUdr = kind.value(0).toString();
    m_ridU = kind.value(6).toString();
    // A second row means that the name does not identify one kind, and saving under either would
    // be a guess.
    if (kind.next())
        throw RemoteError(u"Druh údržby [%1] není jednoznačný."_s.arg(key.kind));

    QSqlQuery machine = m_connection.exec(
        u"SELECT Nazev, NaklStredisko, BodOdstavky, Umisteni, Utvar, CenaProstoje, JeNastroj, "
        "Riziko, Typ1, Typ2, Typ3, Typ4, ZodOsobaStroj, SkMod FROM Stroje WHERE EvidCislo = ?"_s,
        {key.machine});
    if (!machine.next())
        throw RemoteError(u"Stroj [%1] nebyl nalezen."_s.arg(key.machine));
    m_naklStredisko = machine.value(1).toString();

    SqlRow write(u"Udrzby"_s);
    write.set(u"EvidCisloStroje"_s, key.machine)
        .set(u"DruhUdrzby"_s, key.kind)
        .set(u"ProfPC"_s, key.profPC)
        .set(u"NazevStroje"_s, machine.value(0).toString().left(50))
        .set(u"Datum"_s, m_start.date().startOfDay())
        .set(u"DatKonec"_s, m_end.date().startOfDay())
        .set(u"Zacatek"_s, m_start.time())
        .set(u"Konec"_s, m_end.time())
        .set(u"Trvani"_s, m_trvani)
        .set(u"TrvaniMin"_s, m_trvaniMin)
        .set(u"Zapsal"_s, m_user.loginName.left(15))
        .set(u"CisPracPri"_s,
             QString(key.machine + u'/' + key.kind + u'/' + QString::number(key.profPC)).left(45))
        .set(u"DatumZapisu"_s, m_now)
        .set(u"JeNP"_s, entry.multiDay);
    // The signer the device names only where a signature names its signer,
    // and only with the signature drawn.
    if (!entry.podpisUIS.isEmpty() && !entry.signatureFile.isEmpty() && !entry.signature.isNull())
        write.set(u"SprazenoS"_s, entry.podpisUIS.left(25));
    // The order must match the SELECT above, because values are paired with columns by position
    // alone.
    const QStringList kindColumns{u"TypUdr"_s,   u"Interval"_s,   u"Te"_s,  u"To"_s,
                                  u"ZodOsoba"_s, u"ZodProfese"_s, u"RidU"_s};
    for (int i = 0; i < kindColumns.size(); ++i)
        write.set(kindColumns[i], kindRow[i]);
    const QStringList machineColumns{
        u"NaklStredisko"_s, u"BodOdstavky"_s,   u"Umisteni"_s, u"Utvar"_s, u"CenaProstoje"_s,
        u"JeNastroj"_s,     u"RizikoS"_s,       u"Typ1S"_s,    u"Typ2S"_s, u"Typ3S"_s,
        u"Typ4S"_s,         u"ZodOsobaStroj"_s, u"SkMod"_s};
    // The offset of 1 skips Nazev, which is already written as NazevStroje. Some target columns
    // have other names than their source, such as Riziko and RizikoS, so only the order links
    // them.
    for (int i = 0; i < machineColumns.size(); ++i)
        write.set(machineColumns[i], machine.value(i + 1));
    // Without a plan the level is 0, and the planned date and series are not set.
    write.set(u"Stupen"_s, plan ? plan->stupen : 0);
    if (plan)
        write.set(u"DatumPlan"_s, plan->datumP).set(u"RadaStup"_s, plan->radaStup);
    for (int i = 0; i < int(entry.repairTypes.size()); ++i) {
        const QString type = code(entry.repairTypes[size_t(i)]);
        if (!type.isEmpty())
            write.set(u"TypOpr%1"_s.arg(i + 1), type.left(10));
    }
    if (const qint64 porHlas = entry.porHlas.toLongLong(); porHlas > 0) {
        write.set(u"PorHlas"_s, porHlas);
        const QDateTime kdy =
            m_connection.scalar(u"SELECT Kdy FROM Hlaseni WHERE PorHlas = ?"_s, {porHlas})
                .toDateTime();
        // Hours from the report to the start of work: reported at 06:30 and started at 08:00 gives
        // 1.5. Without a known report time the column is left out.
        if (kdy.isValid())
            write.set(u"ReDoba"_s, double(kdy.msecsTo(m_start)) / 3'600'000.0);
    }
    if (!entry.note.trimmed().isEmpty())
        write.set(u"Poznamka"_s, entry.note)
            .set(u"Popis40"_s, ::maintenance::kinds::KindDescription::popis40(entry.note));
    // Done before the insert so that the downtime goes in with the same row. It also fills the
    // members for linkedSteps.
    if (takeDowntime())
        setDowntime(write);
    write.insert(m_connection);
}

// Gathers one row per material code and then inserts them. Planned 2 pieces and entered 3 of the
// same code become a single row of 5. plan is null for a continuation, so the planned material is
// not booked a second time.
void EntryRecord::insertMaterial(const PlanRow *plan)
{
    // The planned material first; an entered one adds to its planned row.
    struct Row
    {
        QString kodMat;
        double mnozstvi = 0;
        std::optional<Money> cenaMJ;
    };
    QList<Row> rows;
    // The record's material before this save, by code: its module suffixes.
    QHash<QString, QSet<QString>> booked;
    if (m_continued) {
        // Codes are collected in upper case because the entered ones are compared without regard
        // to case as well.
        QSqlQuery before = m_connection.exec(
            u"SELECT KodMat, KodModul FROM UdrzbyMat WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
            m_key.values());
        while (before.next())
            booked[before.value(0).toString().toUpper()].insert(before.value(1).toString());
    }
    if (plan) {
        for (const auto &[kodMat, mnozstvi] : plan->material)
            rows.append({kodMat, mnozstvi, std::nullopt});
    }
    for (const EntryMaterialRow &entered : m_entry.material) {
        // The search also covers rows added by this loop, so a code entered twice ends in one row
        // with the sum.
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row &row) {
            return row.kodMat.compare(entered.kodMat, Qt::CaseInsensitive) == 0;
        });
        // The price is the catalogue's, as the device showed it, never the
        // one the device sends.
        const QVariant price =
            m_connection.scalar(u"SELECT Cena FROM MatCis WHERE KodMat = ?"_s, {entered.kodMat});
        // A null price stays unset instead of becoming 0. A planned row that nobody entered has no
        // price either.
        const std::optional<Money> cenaMJ =
            price.isNull() ? std::nullopt : std::optional<Money>(Money::fromSqlValue(price));
        if (found == rows.end()) {
            rows.append({entered.kodMat, entered.mnozstvi, cenaMJ});
        } else {
            found->mnozstvi += entered.mnozstvi;
            found->cenaMJ = cenaMJ;
        }
    }
    for (const Row &row : std::as_const(rows)) {
        SqlRow write(u"UdrzbyMat"_s);
        write.set(u"IDstroje"_s, m_key.machine)
            .set(u"IDprof"_s, m_key.kind)
            .set(u"ProfPC"_s, m_key.profPC)
            .set(u"KodMat"_s, row.kodMat.left(40))
            .set(u"Mnozstvi"_s, row.mnozstvi)
            .setOptional(u"CenaMJ"_s, row.cenaMJ)
            .set(u"Datum"_s, m_rowDatum);
        // Material booked in an earlier period gets a new row with its own suffix, which tells it
        // from the earlier ones. Codes are already merged above, so each code needs just one
        // suffix per save.
        if (const auto found = booked.constFind(row.kodMat.toUpper()); found != booked.constEnd())
            write.set(u"KodModul"_s, freeModule(*found));
        write.insert(m_connection);
    }
}

// Adds a profession once per record, ignoring case. The row carries the full length of the period
// and a head count of 1, however many workers share the profession.
void EntryRecord::insertProfession(const QString &kodProfs)
{
    if (m_professions.contains(kodProfs, Qt::CaseInsensitive))
        return;
    m_professions << kodProfs;
    SqlRow(u"UdrzbyProfs"_s)
        .set(u"IDstroje"_s, m_key.machine)
        .set(u"IDprof"_s, m_key.kind)
        .set(u"ProfPC"_s, m_key.profPC)
        .set(u"KodProfs"_s, kodProfs)
        .set(u"PocPrac"_s, 1)
        .set(u"Datum"_s, m_rowDatum)
        .set(u"Hodiny"_s, m_trvani)
        .set(u"Minuty"_s, m_trvaniMin)
        .insert(m_connection);
}

// Writes the rows of each worker, one per day of the period. Only the personal number is taken
// from the entry.
void EntryRecord::insertWorkers()
{
    const EntryState &entry = m_entry;
    const RecordKey &key = m_key;
    // The same person in the same profession works once.
    QSet<std::pair<qint64, QString>> written;
    for (const EntryWorker &worker : entry.workers) {
        const qint64 osobniCislo = code(worker.item).toLongLong();
        // An empty or unreadable choice converts to 0 and is skipped; a number the register does
        // not know stops the save.
        if (osobniCislo <= 0)
            continue;
        // Profession, team and rate as the worker register holds them.
        QSqlQuery register_ = m_connection.exec(
            u"SELECT KodProfs, AktTeam, HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s,
            {osobniCislo});
        if (!register_.next())
            throw RemoteError(u"Pracovník [%1] nebyl nalezen."_s.arg(osobniCislo));
        const QString kodProfs = register_.value(0).toString().trimmed();
        const QString aktTeam = register_.value(1).toString().trimmed();
        const Money rate = Money::fromSqlValue(register_.value(2));
        // The profession is part of what a worker row records, so a worker without one gets no
        // rows.
        if (kodProfs.isEmpty())
            continue;
        insertProfession(kodProfs);
        if (written.contains({osobniCislo, kodProfs.toUpper()}))
            continue;
        written.insert({osobniCislo, kodProfs.toUpper()});
        // The split uses the entered period also in a continuation, so days worked earlier are not
        // written again.
        for (const WorkerDay &day : workerDays(m_start, m_end, m_trvani, m_trvaniMin)) {
            SqlRow row(u"UdrzbyPrac"_s);
            row.set(u"IDstroje"_s, key.machine)
                .set(u"IDprof"_s, key.kind)
                .set(u"ProfPC"_s, key.profPC)
                .set(u"KodProfs"_s, kodProfs)
                .set(u"OsobniCislo"_s, osobniCislo)
                .set(u"Datum"_s, day.datum.startOfDay())
                .set(u"CasOd"_s, day.casOd)
                .set(u"CasDo"_s, day.casDo)
                .set(u"Hodiny"_s, day.hodiny)
                .set(u"Minuty"_s, day.minuty)
                .set(u"NaklStredisko"_s, orNull(m_naklStredisko));
            // A zero rate is left out rather than stored as a rate.
            if (rate > Money())
                row.set(u"HodSazba"_s, rate);
            if (!aktTeam.isEmpty())
                row.set(u"AktTeam"_s, aktTeam);
            row.insert(m_connection);
        }
    }
}

// Inserts the tasks with their names and answers for a new record; a continuation goes through
// updateTasks instead.
void EntryRecord::insertTasks()
{
    const EntryState &entry = m_entry;
    const RecordKey &key = m_key;
    for (const EntryTask &task : entry.tasks) {
        SqlRow row(u"UkonyUdrzby"_s);
        row.set(u"IDstroje"_s, key.machine)
            .set(u"IDprof"_s, key.kind)
            .set(u"ProfPC"_s, key.profPC)
            .set(u"KodUkon"_s, task.kodUkon.left(14))
            .set(u"NazevUkon"_s, task.nazevUkon.left(255))
            .set(u"Format"_s, task.format.left(8))
            .setOptional(u"hNum"_s, task.hNum)
            .set(u"hBool"_s, task.hBool)
            .set(u"hDate"_s,
                 task.hDate.isValid() ? QVariant(task.hDate)
                                      : QVariant(QMetaType::fromType<QDate>()))
            .set(u"hStr40"_s, task.hStr40.left(40))
            .set(u"hMemo"_s, task.hMemo)
            .set(u"Pozn"_s, task.pozn)
            .set(u"Datum"_s, m_start.date());
        if (task.realMin && *task.realMin > 0)
            row.set(u"RealMin"_s, *task.realMin);
        row.insert(m_connection);
    }
}

// Shortens a name but keeps its extension: "fotografie_stroje_hala_12.jpg" has 29 characters and
// at width 25 becomes "fotografie_stroje_hal.jpg".
QString EntryRecord::fileNameWithin(const QString &name, int width)
{
    if (name.size() <= width)
        return name;
    const QString suffix = QFileInfo(name).suffix();
    // With no extension, or one that would leave no character of the name before the dot, the text
    // is simply cut.
    if (suffix.isEmpty() || suffix.size() + 2 > width)
        return name.left(width);
    return name.left(width - suffix.size() - 1) + u'.' + suffix;
}

void EntryRecord::insertDocuments()
{
    const RecordKey &key = m_key;
    // Photos 1 and 2, the signature, the voice note: in that order.
    QList<EntryItem> items = m_entry.items;
    // The signature arrives as an image, so it is encoded to PNG in memory and then handled like
    // the other items, as kind 3.
    if (!m_entry.signatureFile.isEmpty() && !m_entry.signature.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        m_entry.signature.save(&buffer, "PNG");
        items.append({3, m_entry.signatureFile, png});
    }
    // A stable sort keeps items of the same kind in the order in which they came.
    std::stable_sort(items.begin(), items.end(),
                     [](const EntryItem &a, const EntryItem &b) { return a.kind < b.kind; });
    // For machine M1, kind K and ProfPC 3 the folder is \UDR\STROJ_M1\K_3\.
    const QString folder = u"\\UDR\\STROJ_"_s + key.machine + u'\\' + key.kind + u'_'
        + QString::number(key.profPC) + u'\\';
    for (const EntryItem &item : std::as_const(items)) {
        // A name the record's folder has already (an earlier work period)
        // gets a number.
        QString fileName = fileNameWithin(item.fileName, 25);
        for (int n = 2;
             m_connection
                 .scalar(u"SELECT COUNT(*) FROM DokProvUdr WHERE IDstroje = ? AND IDprof = ? "
                         "AND ProfPC = ? AND FileName = ?"_s,
                         key.values() << fileName)
                 .toInt()
             > 0;
             ++n) {
            const QFileInfo info(item.fileName);
            const QString suffix =
                info.suffix().isEmpty() ? QString() : QString(u'.' + info.suffix());
            fileName =
                fileNameWithin(info.completeBaseName() + u'_' + QString::number(n) + suffix, 25);
        }
        // Each item makes two rows: this one with the name and path, and one in Pocketa with the
        // bytes. The signature has 3_Pocketa as its description here and the kind 3 there.
        SqlRow(u"DokProvUdr"_s)
            .set(u"IDstroje"_s, key.machine)
            .set(u"IDprof"_s, key.kind)
            .set(u"ProfPC"_s, key.profPC)
            .set(u"FileName"_s, fileName)
            .set(u"FilePath"_s, QString(folder + fileName).left(255))
            .set(u"FilePopis"_s, QString(QString::number(item.kind) + u"_Pocketa"_s))
            .insert(m_connection);
        SqlRow(u"Pocketa"_s)
            .set(u"IDstroje"_s, key.machine)
            .set(u"IDprof"_s, key.kind)
            .set(u"ProfPC"_s, key.profPC)
            .set(u"Foto"_s, item.bytes)
            .set(u"PorHlas"_s, item.kind)
            .insert(m_connection);
    }
}

// Passes the entered material to the issue callback as one stock document. Quantities are those of
// the entry alone; planned amounts are not issued.
void EntryRecord::issueMaterial(const Issue &issue, QJsonObject &answer)
{
    const EntryState &entry = m_entry;
    const RecordKey &key = m_key;
    // Without material, a store or a movement type there is nothing to issue. The AutoVydej
    // parameter is asked last, so the query runs only when the entry is complete.
    if (entry.material.isEmpty() || entry.sklad.isEmpty() || entry.druhPohybuVydej.isEmpty()
        || !m_connection.scalar(u"SELECT AutoVydej FROM Param"_s).toBool())
        return;
    remote::StockDocument document;
    remote::DocumentHeader &header = document.header;
    header.zn = u"V"_s;
    header.drP = entry.druhPohybuVydej;
    header.datumPoh = m_now.date();
    header.sklad = entry.sklad;
    header.idStroje = key.machine;
    header.idProf = key.kind;
    header.profPC = key.profPC;
    for (const EntryMaterialRow &row : entry.material) {
        remote::DocumentRow line;
        line.kodPol = row.kodMat;
        line.nazevMat = row.nazevMat;
        line.quantity = row.mnozstvi;
        document.rows << line;
    }
    QJsonObject issued = issue(document);
    const qint64 number = issued.value(u"cDokl"_s).toInteger();
    // Only the rows of this save carry its issue.
    m_connection.exec(
        u"UPDATE UdrzbyMat SET CisVyd = ? WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
        QVariantList{number} + key.values());
    // All fields of the issue go into the answer, and one with the same name as an existing field
    // replaces it.
    for (auto it = issued.constBegin(); it != issued.constEnd(); ++it)
        answer.insert(it.key(), it.value());
}

} // namespace handheld::maintenance
