/*
 * Turns a planned job into a maintenance record with its professions, workers, material and costs.
 * run() settles the date with entryDay(), then in one SaveScope clears old child rows, lets
 * fillRecord() write the record and copies the plan's resources and material, which add up the
 * internal and material costs on the way. The costs are written in a second edit, and a job
 * report, if there is one, is laid over the result last. The plan and machine values come from the
 * current rows of fftPlanDetail and fftStroje, so both have to match state.planRow().
 */
#include "maintenance/entry/EntrySetup.h"

#include "core/app/ShellValues.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMzak.h"
#include "maintenance/entry/EntryRows.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

using core::data::Dataset;
using core::data::TableDataset;
using core::services::Money;

// An invalid date-time gives a null time, which hasTime() then turns down.
QTime timeOf(const QDateTime &value)
{
    return value.isValid() ? value.time() : QTime();
}

// A planned time of 00:00 means no time.
bool hasTime(const QTime &time)
{
    // Seconds are not looked at, so 00:00:30 counts as no time as well.
    return time.isValid() && (time.hour() != 0 || time.minute() != 0);
}

// Copies an empty or null source too, overwriting the target; copyText and copyPositive leave the
// target alone in that case.
void copyField(Dataset &to, const QString &target, const Dataset &from, const QString &source)
{
    to[target] = from[source].value();
}

// An empty source keeps what the target already holds, such as a default set on insert.
void copyText(Dataset &to, const QString &target, const Dataset &from, const QString &source)
{
    if (!from[source].asString().isEmpty())
        to[target] = from[source].value();
}

// Zero, null or negative means "not given" here and leaves the target as it is.
void copyPositive(Dataset &to, const QString &target, const Dataset &from, const QString &source)
{
    if (from[source].asFloat() > 0)
        to[target] = from[source].value();
}

// The key may be shorter than the index: three values take in all rows of the record, a fourth
// narrows them to one profession.
void setRecordRange(TableDataset &rows, const QVariantList &key)
{
    rows.setRange(key, key);
    rows.first();
}

} // namespace

SetupSettings SetupSettings::read(const core::db::Connection &db)
{
    SetupSettings s;
    auto row = db.select(u"SELECT AktDatPrevence, JePrenPlanMsgDoPozn, NeplnitCasZplanu,"
                         " OprAutoVicedenni, OprOd, OprDo, ImplDPH FROM Param"_s);
    // Without a Param row the settings keep their defaults.
    if (!row->next())
        return s;
    // The columns are read by position, so the numbers here have to follow the order of the
    // SELECT.
    s.currentDateForPrevention = row->value(0).toBool();
    s.messageToNote = row->value(1).toBool();
    s.noTimesFromPlan = row->value(2).toBool();
    s.repairsMultiDay = row->value(3).toBool();
    s.repairStart = row->value(4).toString().trimmed();
    s.repairEnd = row->value(5).toString().trimmed();
    // Kept as a QVariant so that a null rate, which is not written to the rows, stays apart from a
    // rate of 0, which is.
    s.vat = row->value(6);
    return s;
}

EntrySetup::EntrySetup(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_settings(SetupSettings::read(modules.context().connection))
{
}

// Rounds by way of text: 1.256 becomes "1.26" and then 1.26.
double EntrySetup::twoDecimals(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

qint64 EntrySetup::minutesOf(double hours)
{
    // 0.125 h is 7.5 minutes and gives 8, while 0.375 h is 22.5 and gives 22.
    return qint64(std::nearbyint(hours * 60.0)); // halves to even
}

// Without both ends there is nothing to measure, and the row's implicit hours stand in.
double EntrySetup::plannedHours(const PlanRow &row)
{
    if (!row.finish.isValid() || !row.start.isValid())
        return row.implicitHours;
    const double days = double(row.start.msecsTo(row.finish)) / 86'400'000.0;
    // The plain case is the whole span: 08:00 to 09:30 on one day gives 1.5.
    if (row.options != 3)
        return twoDecimals(days * 24);
    // With option 3 a span under two days loses one day: 08:00 to 10:30 the next day is 26.5 hours
    // and gives 2.5. From two days on the span counts in full, so 2.5 days give 60.
    const double hours = twoDecimals((days < 2 ? days - 1 : days) * 24);
    // Exactly one day comes to 0 after the deduction, which is read as "no duration planned".
    return hours == 0 ? row.implicitHours : hours;
}

// With option 3 the work ends on the day it starts, whatever day the finish names; with no finish
// the planned day serves.
QDate EntrySetup::plannedEndDate(const PlanRow &row)
{
    if (!row.finish.isValid())
        return row.planned.date();
    if (row.options == 3 && row.start.isValid())
        return row.start.date();
    return row.finish.date();
}

// True when the tolerance window of a calendar-driven plan has run out. The plan has to be open
// and not empty before its fields are read, so these tests come first; plans of type "Rev" are
// exempt.
bool EntrySetup::overdueLocked(core::data::DataModules &modules, const EntryState &state)
{
    auto &dm = modules.get<core::modules::TDM>();
    const Dataset &plan = dm.fftPlanDetail;
    if (!state.isCalendarDriven() || !plan.isActive() || plan.isEmpty()
        || plan[u"TypOpr1"_s].asString() == u"Rev"_s
        || !core::modules::tdm2::installationRule(dm, u"EntrySaveS1Installation"_s))
        return false;
    const QDate today = modules.context().now().date();
    const bool specialTolerance =
        modules.context().connection.scalar(u"SELECT PlanSpecTolerance FROM Param"_s).toBool()
        && plan[u"SpecToleranceProZapisy"_s].asInt() >= 1;
    // Planned on the 10th with To 3 the window ends on the 13th, and the lock starts on the 14th.
    // With the special tolerance the date in DatO takes the place of this sum.
    const QDate windowEnd = specialTolerance
        ? plan[u"DatO"_s].asDateTime().date()
        : state.planRow().planned.date().addDays(plan[u"To"_s].asInt());
    // Both signs are needed: no days left by the plan's own count and a window that ended before
    // today. A null count or an invalid date does not lock.
    return !plan[u"calcDniDo"_s].isNull() && plan[u"calcDniDo"_s].asFloat() <= 0
        && windowEnd.isValid() && windowEnd < today;
}

// Answers the day that replaces the planned dates, or nullopt to keep them.
std::optional<QDate> EntrySetup::entryDay(const EntryState &state) const
{
    const QDate today = m_modules.context().now().date();
    // The late record of the installation with the overdue lock takes today.
    if (overdueLocked(m_modules, state))
        return today;
    // Diagnostics, repairs and a switched-off setting keep the plan's dates, without a question.
    if (!state.isCalendarDriven() || !m_settings.currentDateForPrevention || state.isRepair())
        return std::nullopt;
    if (!state.isBulk()) {
        // A job planned for today needs no question, since both answers would give the same day.
        if (state.planRow().planned.date() == today
            || m_prompt.ask(tr("Chcete dát aktuální datum?")) == core::Prompt::Answer::Yes)
            return today;
        return std::nullopt;
    }
    // The installations that choose the batch's date once, on its first row.
    if (m_batch
        && core::modules::tdm2::installationRule(m_modules.get<core::modules::TDM>(),
                                                 u"EntryBulkDateInstallations"_s)) {
        if (!m_batch->dateChosen) {
            // Without a callback, or when it answers nothing, the date stays invalid.
            m_batch->date = m_batchDate ? m_batchDate().value_or(QDate()) : QDate();
            // Set even when no date was picked, so the rows after it are not asked again and keep
            // their planned dates.
            m_batch->dateChosen = true;
        }
        if (!m_batch->date.isValid())
            return std::nullopt;
        return m_batch->date;
    }
    return today;
}

// Everything between the SaveScope and its commit is stored together or not at all. The steps
// depend on each other: the resources read the posted record, and the costs are known only once
// the resources are copied.
void EntrySetup::run(const EntryState &state)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    // Asked before the scope opens, so no transaction waits for the user's answer.
    const std::optional<QDate> day = entryDay(state);
    const PlanRow &plan = state.planRow();
    const QVariantList key{plan.machine, plan.kind, plan.pc};
    // The copy steps add to these members, so a second run of the same object would otherwise
    // start from the first one's sums.
    m_internalCost = {};
    m_materialCost = {};

    TableDataset &record = dm.fftUdrzbyAll;
    if (!record.isActive())
        record.open();
    core::db::Connection &db = m_modules.context().connection;
    try {
        core::db::SaveScope scope(db);
        // Before the insert, so that only rows copied from this plan hang on the new record.
        removeLeftOvers(key);
        record.insert();
        fillRecord(record, state, day);
        record.post();
        // Fills m_internalCost, read a few steps below.
        copyResources(record, key);
        // Skipped for requisition material, in which case the material cost stays at zero.
        if (!state.isRequisitionMaterial())
            copyMaterial(record, key);
        // The record was posted above and needs a second edit for the sums.
        record.edit();
        record[u"IntNaklady"_s].setValue(m_internalCost);
        record[u"MatNaklady"_s].setValue(m_materialCost);
        // Downtime times its price: 2 hours at 150 give 300.
        record[u"ProstojNaklady"_s].setValue(
            Money::product(record[u"Prostoj"_s].asFloat(), record[u"CenaProstoje"_s].asMoney()));
        record[u"ExtNaklady"_s].setValue(Money());
        record.post();
        // Last, because it overwrites times and hours that the plan has just supplied.
        if (state.isJobEntry())
            fromJobReport(record, key);
        scope.commit();
    } catch (...) {
        // The scope has ended by now; the reread drops the failed insert from the shared cursor
        // before the error goes on to the caller.
        reread(record);
        throw;
    }
    // The cursor stands on the record it posted.
    record.edit();
    // The rows were written through cursors of their own, so the shared ones are read again, or
    // opened if they were closed.
    for (TableDataset *rows :
         {&dm2.fftUdrzbyProfs, &dm2.fftUdrzbyPrac, &dm2.fftUdrzbyMat, &dm2.fftUkonyUdrzby}) {
        if (rows->isActive())
            rows->refresh();
        else
            rows->open();
    }
}

// Writes the fields in an order that matters in two places: the plan's values come before
// repairDefaults(), which may replace them, and texts are copied only over what they should
// replace. The caller inserts before and posts after.
void EntrySetup::fillRecord(Dataset &record, const EntryState &state,
                            const std::optional<QDate> &day)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const Dataset &plan = dm.fftPlanDetail;
    const Dataset &machine = dm.fftStroje;
    const PlanRow &row = state.planRow();

    QDate endDate = plannedEndDate(row);
    QDate recordDate = row.planned.date();
    // A chosen day replaces both the start and the end, so the record begins and ends on it.
    if (day) {
        recordDate = *day;
        endDate = *day;
    }
    // Diagnostics take the planned times even when the setting holds them back for other jobs.
    const bool withTimes = state.isDiagnosticsDriven() || !m_settings.noTimesFromPlan;
    const QTime startTime = timeOf(row.start);
    const QTime endTime = timeOf(row.finish);

    if (state.isDiagnosticsDriven()) {
        // The record's field keeps its historical spelling.
        copyField(record, u"Daignostika"_s, plan, u"Diagnostika"_s);
        for (const QString &name : {u"PeriodaDg"_s, u"TolerDg"_s, u"DnuNaPerDg"_s, u"PlanStavDg"_s})
            copyField(record, name, plan, name);
        const QString diagnostics = plan[u"Diagnostika"_s].asString();
        // The machine's own state is the starting value and stands when the query below finds
        // none.
        record[u"StavDg"_s] = machine[u"StavDg"_s].value();
        // A machine can have further diagnostics in DGoStavy; the query is needed only when the
        // plan names one other than the machine's main one.
        if (!diagnostics.isEmpty() && diagnostics != machine[u"Diagnostika"_s].asString()) {
            const QVariant secondary = m_modules.context().connection.scalar(
                u"SELECT StavDg FROM DGoStavy WHERE EvidCislo = ? AND Diagnostika = ?"_s,
                {row.machine, diagnostics});
            if (secondary.isValid())
                record[u"StavDg"_s] = secondary;
        }
        // The planned moment is taken as it is, with its time of day, while the calendar branch
        // stores midnight.
        record[u"Datum"_s] = row.planned;
        record[u"DatZacatekP"_s] = row.planned;
        record[u"DatKonecP"_s] = dayOf(endDate);
    } else {
        record[u"Datum"_s] = dayOf(recordDate);
        record[u"DatZacatekP"_s] = dayOf(recordDate);
        // No planned finish leaves DatKonecP unset, although DatKonec below still gets a date.
        if (row.finish.isValid())
            record[u"DatKonecP"_s] = dayOf(endDate);
        for (const QString &name : {u"Interval"_s, u"Te"_s, u"To"_s})
            copyField(record, name, plan, name);
    }
    record[u"DatKonec"_s] = dayOf(endDate);
    // Without a planned time the field is not touched.
    if (withTimes && hasTime(startTime))
        record[u"Zacatek"_s] = startTime;
    if (withTimes && hasTime(endTime))
        record[u"Konec"_s] = endTime;
    record[u"DatumPlan"_s] = row.planned;
    // A job that was never moved has no first date of its own, so the present one serves as both.
    record[u"DatumPuvPlan"_s] = row.firstPlanned.isValid() ? row.firstPlanned : row.planned;

    record[u"EvidCisloStroje"_s] = row.machine;
    record[u"DruhUdrzby"_s] = row.kind;
    record[u"ProfPC"_s] = row.pc;
    for (const QString &name :
         {u"TypUdr"_s, u"RidU"_s, u"Stupen"_s, u"ZodOsoba"_s, u"ZodProfese"_s, u"RadaStup"_s})
        copyField(record, name, plan, name);
    record[u"NazevStroje"_s] = machine[u"Nazev"_s].value();
    for (const QString &name :
         {u"NaklStredisko"_s, u"BodOdstavky"_s, u"Umisteni"_s, u"Utvar"_s, u"CenaProstoje"_s,
          u"JeNastroj"_s, u"JeVystraha"_s, u"JeStop"_s, u"SkMod"_s, u"AutomotiveTyp"_s})
        copyField(record, name, machine, name);
    // The machine's risk and its four types go under names ending in S, for instance Typ1 to
    // Typ1S, so the loop builds both names from the number.
    record[u"RizikoS"_s] = machine[u"Riziko"_s].value();
    for (int i = 1; i <= 4; ++i)
        record[u"Typ%1S"_s.arg(i)] = machine[u"Typ%1"_s.arg(i)].value();
    copyText(record, u"Prior"_s, plan, u"Prior"_s);
    copyPositive(record, u"ZodOsobaStroj"_s, machine, u"ZodOsobaStroj"_s);

    // May be replaced below, when a repair takes its end from the current time.
    record[u"Trvani"_s] = plannedHours(row);

    const QString message = plan[u"Message"_s].asString();
    if (m_settings.messageToNote && !message.isEmpty()) {
        record[u"Poznamka"_s] = message;
        // The full message goes to the note, and its first 40 characters to the short text, unless
        // that already holds something.
        if (record[u"Popis40"_s].asString().isEmpty())
            record[u"Popis40"_s] = message.left(40);
    }
    // Zero means no linked report, and then neither the number nor the partner is written.
    if (row.report > 0) {
        record[u"PorHlas"_s] = row.report;
        copyPositive(record, u"Partner"_s, plan, u"Partner"_s);
    }
    if (row.toolMovement > 0)
        record[u"PorPoh"_s] = row.toolMovement;
    copyText(record, u"KodModul"_s, plan, u"KodModul"_s);
    // This lookup field may be absent from the plan's cursor, so it is searched for; findField
    // gives a null pointer then.
    if (const core::data::Field *name = plan.findField(u"NazevModulLookUp"_s))
        if (!name->asString().isEmpty())
            record[u"NazevModul"_s] = name->value();

    // At the end, so the report's dates win over the planned ones set above.
    if (state.isCalendarDriven() && state.isRepair()) {
        if (m_settings.repairsMultiDay)
            record[u"JeNP"_s] = true;
        if (state.hasLinkedReport())
            repairDefaults(record, row);
    }
}

// Start and end of a repair from its failure report (OprOd, OprDo).
void EntrySetup::repairDefaults(Dataset &record, const PlanRow &row)
{
    const QDateTime now = m_modules.context().now();
    auto report = m_modules.context().connection.select(
        u"SELECT Kdy, Dat1Reakce FROM Hlaseni WHERE PorHlas = ?"_s, {row.report});
    QDateTime created, firstReaction;
    // A report that is not found leaves both dates invalid, and the planned start stays.
    if (report->next()) {
        created = report->value(0).toDateTime();
        firstReaction = report->value(1).toDateTime();
    }
    // Two settings share the report's creation time; a value not listed here leaves start invalid.
    QDateTime start;
    if (m_settings.repairStart == u"VznikHlas"_s || m_settings.repairStart == u"OdstavenNVznikH"_s)
        start = created;
    else if (m_settings.repairStart == u"CurrTime"_s)
        start = now;
    else if (m_settings.repairStart == u"Dat1reakceHlas"_s)
        start = firstReaction;
    if (start.isValid()) {
        record[u"Datum"_s] = dayOf(start.date());
        // Seconds are dropped, here and for the end, so the duration is counted in whole minutes.
        record[u"Zacatek"_s] = QTime(start.time().hour(), start.time().minute());
    }
    // Any other setting keeps the planned end and the planned duration.
    if (m_settings.repairEnd != u"CurrTime"_s)
        return;
    record[u"DatKonec"_s] = dayOf(now.date());
    const QTime end(now.time().hour(), now.time().minute());
    record[u"Konec"_s] = end;
    // Read back from the record, so it is the report's start if one was taken and the planned one
    // otherwise.
    const QDate from = record[u"Datum"_s].asDate();
    const QTime begin = record[u"Zacatek"_s].isNull() ? QTime(0, 0) : record[u"Zacatek"_s].asTime();
    // Negative when the end is earlier in the day than the start: 22:00 to 06:30 gives -15.5, and
    // the one day added below makes it 8.5.
    double hours = begin.secsTo(end) / 3600.0;
    if (now.date() > from)
        hours += 24.0 * double(from.daysTo(now.date()));
    record[u"Trvani"_s] = twoDecimals(hours);
}

// Clears child rows still stored under this key, UkonyUdrzby among them, which the copy steps do
// not fill again.
void EntrySetup::removeLeftOvers(const QVariantList &key)
{
    for (const QString &table :
         {u"UdrzbyPrac"_s, u"UdrzbyProfs"_s, u"UdrzbyMat"_s, u"UkonyUdrzby"_s}) {
        auto rows = ownCursor(m_modules, table);
        // The loop needs no step: every removal makes the range smaller until it is empty.
        for (setRecordRange(*rows, key); !rows->isEmpty();)
            rows->remove();
    }
}

// Walks the planned professions and, under each, its planned workers, so a planned worker is
// copied only when his profession is planned too. Adds hours times rate to m_internalCost for each
// worker.
void EntrySetup::copyResources(Dataset &record, const QVariantList &key)
{
    auto planProfessions = ownCursor(m_modules, u"PlanProfs"_s);
    auto planWorkers = ownCursor(m_modules, u"PlanPrac"_s);
    auto professions = ownCursor(m_modules, u"UdrzbyProfs"_s);
    auto workers = ownCursor(m_modules, u"UdrzbyPrac"_s);
    auto register_ = ownCursor(m_modules, u"Pracovnici"_s, u"byOsobniCislo"_s);
    // The record's date, not the plan's, so a day chosen by the user reaches the child rows.
    const QVariant date = record[u"Datum"_s].value();

    for (setRecordRange(*planProfessions, key); !planProfessions->eof(); planProfessions->next()) {
        const QString code = (*planProfessions)[u"KodProfs"_s].asString();
        professions->append();
        for (const QString &name : {u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s, u"KodProfs"_s,
                                    u"Hodiny"_s, u"PocPrac"_s, u"ZodProfese"_s})
            copyField(*professions, name, *planProfessions, name);
        (*professions)[u"Minuty"_s] = minutesOf((*planProfessions)[u"Hodiny"_s].asFloat());
        (*professions)[u"Datum"_s] = date;
        professions->post();

        // A fresh copy for each profession; appending to key itself would pile up the codes.
        QVariantList workerKey = key;
        workerKey.append(code);
        for (setRecordRange(*planWorkers, workerKey); !planWorkers->eof(); planWorkers->next()) {
            const Dataset &planned = *planWorkers;
            workers->append();
            Dataset &row = *workers;
            for (const QString &name : {u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s, u"KodProfs"_s,
                                        u"OsobniCislo"_s, u"Hodiny"_s, u"Popis"_s, u"ZodOsoba"_s})
                copyField(row, name, planned, name);
            copyText(row, u"TypPrace"_s, planned, u"TypPrace"_s);
            row[u"Minuty"_s] = minutesOf(planned[u"Hodiny"_s].asFloat());
            // The times are copied only as a pair; one without the other is left out.
            if (!planned[u"CasOd"_s].isNull() && !planned[u"CasDo"_s].isNull()) {
                copyField(row, u"CasOd"_s, planned, u"CasOd"_s);
                copyField(row, u"CasDo"_s, planned, u"CasDo"_s);
            }
            // Starts at zero, so a worker missing from the register is copied with no rate and
            // adds nothing to the cost.
            Money rate;
            if (register_->findKey({planned[u"OsobniCislo"_s].value()}))
                rate = (*register_)[u"HodSazba"_s].asMoney();
            row[u"HodSazba"_s].setValue(rate);
            row[u"Datum"_s] = date;
            // From here the values come from the record just filled, and empty ones do not
            // overwrite the row.
            copyText(row, u"Utvar"_s, record, u"Utvar"_s);
            for (int i = 1; i <= 6; ++i)
                copyText(row, u"TypOpr%1"_s.arg(i), record, u"TypOpr%1"_s.arg(i));
            copyText(row, u"RizikoS"_s, record, u"RizikoS"_s);
            copyText(row, u"NaklStredisko"_s, record, u"NaklStredisko"_s);
            if (!m_settings.vat.isNull())
                row[u"DPH"_s] = m_settings.vat;
            workers->post();
            // 2.5 planned hours at 400 add 1000.
            m_internalCost += Money::product(planned[u"Hodiny"_s].asFloat(), rate);
        }
    }
}

// Lays the reported hours over the rows copied from the plan: one profession and one worker are
// updated or created, the others stay as planned.
void EntrySetup::fromJobReport(Dataset &record, const QVariantList &key)
{
    const Dataset &report = m_modules.get<core::modules::TDMzak>().fftZakVyk;
    // Without a current report row the record keeps the plan's values.
    if (!report.isActive() || report.isEmpty())
        return;
    // Null and midnight both count as "no time reported".
    const auto later = [&](const QString &field) {
        return !report[field].isNull() && report[field].asTime() > QTime(0, 0);
    };
    const double hours = report[u"Hodin"_s].asFloat();
    record.edit();
    if (later(u"CasStart"_s))
        record[u"Zacatek"_s] = report[u"CasStart"_s].value();
    if (later(u"CasKon"_s))
        record[u"Konec"_s] = report[u"CasKon"_s].value();
    // Zero hours keep the planned duration here, while the two rows below take the reported hours
    // even when they are 0.
    if (hours > 0)
        record[u"Trvani"_s] = hours;
    record.post();

    // The hours go to the row of the report's profession: the one the plan
    // gave the record, or a new one when it gave none of that code.
    const QString profession = report[u"KodProfsCalc"_s].asString();
    QVariantList professionKey = key;
    professionKey.append(profession);
    auto professions = ownCursor(m_modules, u"UdrzbyProfs"_s);
    // The search leaves the cursor on the row it finds, and the edit then applies to that row.
    if (professions->findKey(professionKey)) {
        professions->edit();
    } else {
        professions->append();
        (*professions)[u"IDstroje"_s] = key[0];
        (*professions)[u"IDprof"_s] = key[1];
        (*professions)[u"ProfPC"_s] = key[2];
        (*professions)[u"KodProfs"_s] = profession;
        (*professions)[u"Datum"_s] = record[u"Datum"_s].value();
    }
    (*professions)[u"Hodiny"_s] = hours;
    (*professions)[u"Minuty"_s] = minutesOf(hours);
    (*professions)[u"PocPrac"_s] = 1;
    professions->post();

    auto workers = ownCursor(m_modules, u"UdrzbyPrac"_s);
    bool found = false;
    // Searched with the three-part key, so the worker is found under whichever profession the plan
    // put him.
    for (setRecordRange(*workers, key); !workers->eof(); workers->next())
        if ((*workers)[u"OsobniCislo"_s].value() == report[u"OsobniCislo"_s].value()) {
            found = true;
            // Leaves the cursor on the match; going on would move the edit below to another row.
            break;
        }
    Dataset &worker = *workers;
    // A planned worker keeps his profession and gets new hours, rate and date; a new one needs the
    // whole key as well.
    if (found) {
        workers->edit();
        worker[u"Datum"_s] = m_modules.get<core::modules::TDM>().fftPlanDetail[u"DatumP"_s].value();
    } else {
        workers->append();
        worker[u"IDstroje"_s] = key[0];
        worker[u"IDprof"_s] = key[1];
        worker[u"ProfPC"_s] = key[2];
        worker[u"KodProfs"_s] = profession;
        worker[u"OsobniCislo"_s] = report[u"OsobniCislo"_s].value();
        worker[u"Datum"_s] = record[u"Datum"_s].value();
    }
    worker[u"Hodiny"_s] = hours;
    worker[u"Minuty"_s] = minutesOf(hours);
    if (later(u"CasStart"_s))
        worker[u"CasOd"_s] = report[u"CasStart"_s].value();
    if (later(u"CasKon"_s))
        worker[u"CasDo"_s] = report[u"CasKon"_s].value();
    // The report's own rate replaces the one copied from the register.
    worker[u"HodSazba"_s].setValue(report[u"HodSazbaCalc"_s].asMoney());
    worker[u"NaklStredisko"_s] = record[u"NaklStredisko"_s].value();
    copyText(worker, u"Utvar"_s, m_modules.get<core::modules::TDM>().fftStroje, u"Utvar"_s);
    workers->post();
}

// Copies the planned material with the catalogue's prices and adds quantity times price to
// m_materialCost.
void EntrySetup::copyMaterial(Dataset &record, const QVariantList &key)
{
    auto planned = ownCursor(m_modules, u"PlanMat"_s);
    auto material = ownCursor(m_modules, u"UdrzbyMat"_s);
    auto catalogue = ownCursor(m_modules, u"MatCis"_s, u"byKodMat"_s);
    QString responsible;
    if (record[u"ZodOsoba"_s].asInt() > 0) {
        auto person = m_modules.context().connection.select(
            u"SELECT Prijmeni, Jmeno FROM Pracovnici WHERE OsobniCislo = ?"_s,
            {record[u"ZodOsoba"_s].value()});
        // Surname and first initial; stays empty when nobody is responsible or the person is not
        // found, and then Dim4 is not written.
        if (person->next())
            responsible = person->value(0).toString() + person->value(1).toString().left(1);
    }
    // Decided once for all rows: a module on the record overrides the modules of the single
    // materials.
    const bool recordModule = !record[u"KodModul"_s].asString().isEmpty();
    for (setRecordRange(*planned, key); !planned->eof(); planned->next()) {
        const Dataset &from = *planned;
        material->append();
        Dataset &row = *material;
        for (const QString &name :
             {u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s, u"KodMat"_s, u"Mnozstvi"_s})
            copyField(row, name, from, name);
        // The planned quantity is stored both as the used and as the requested one.
        row[u"PozadMnozstvi"_s] = from[u"Mnozstvi"_s].value();
        row[u"Datum"_s] = record[u"Datum"_s].value();
        // Stays zero for a material missing from the catalogue, which then adds nothing to the
        // cost.
        Money price;
        if (catalogue->findKey({from[u"KodMat"_s].value()}))
            price = (*catalogue)[u"Cena"_s].asMoney();
        row[u"CenaMJ"_s].setValue(price);
        if (recordModule) {
            copyField(row, u"KodModul"_s, record, u"KodModul"_s);
            copyField(row, u"NazevModul"_s, record, u"NazevModul"_s);
            copyField(row, u"SkMod"_s, record, u"SkMod"_s);
        } else {
            copyText(row, u"KodModul"_s, from, u"KodModul"_s);
            // Without a module on the record the plan row's own group counts, and the record's
            // fills in when that is empty.
            row[u"SkMod"_s] = from[u"SkMod"_s].asString().isEmpty() ? record[u"SkMod"_s].value()
                                                                    : from[u"SkMod"_s].value();
        }
        copyText(row, u"Riziko"_s, record, u"RizikoS"_s);
        copyText(row, u"NaklStredisko"_s, record, u"NaklStredisko"_s);
        if (!m_settings.vat.isNull())
            row[u"DPH"_s] = m_settings.vat;
        // Cut to ten characters, so a surname of ten letters leaves no room for the initial.
        if (!responsible.isEmpty())
            row[u"Dim4"_s] = responsible.left(10);
        material->post();
        // 3 pieces at 40 add 120; run() writes the total once all rows are copied.
        m_materialCost += Money::product(from[u"Mnozstvi"_s].asFloat(), price);
    }
}

} // namespace maintenance::entry
