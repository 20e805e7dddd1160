/*
 * Recomputes hours when a date or time field is left, and copies intervals between the work, the
 * downtime, the breakdown analysis and a worker's row. The work and the downtime share
 * intervalLeft(), which reads their five fields by name, has hoursBetween() check the order and
 * leaves a valid record in edit for the caller to post. startDateLeft() leaves its changes
 * unposted. Where several rows change together, as in downtimeLeft() and copyWorkerToDowntime(), a
 * SaveScope encloses the writes that belong together and is committed last.
 */
#include "maintenance/entry/detail/EntryTimes.h"

#include "maintenance/entry/checks/StartDateCheck.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "maintenance/entry/EntryRows.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/detail/EntryEdit.h"
#include "maintenance/entry/save/MtbfDowntime.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

using core::data::Dataset;

const QTime midnight(0, 0);

// An empty field gives an invalid QTime, which keeps "not filled in" distinct from 00:00, a valid
// time.
QTime timeOf(const core::data::Field &field)
{
    return field.isNull() ? QTime() : field.asTime();
}

QDateTime dayTimeOf(const core::data::Field &day)
{
    return day.isNull() ? QDateTime() : day.asDateTime();
}

// False for 00:00 as well as for an empty time, so neither counts as a time worth carrying over.
bool afterMidnight(const QTime &time)
{
    return time.isValid() && time > midnight;
}

// The day of a date field with a time field's time of day.
QDateTime momentOf(const core::data::Field &day, const core::data::Field &time)
{
    const QDateTime date = dayTimeOf(day);
    if (!date.isValid())
        return {};
    const QTime at = timeOf(time);
    // Without a time of day the date field's own value is used unchanged.
    return at.isValid() ? QDateTime(date.date(), at) : date;
}

// The field names of one interval, so that the same routine can serve the work and the downtime.
struct Interval
{
    QString startDay, start, endDay, end, hours;
};

const Interval work{u"Datum"_s, u"Zacatek"_s, u"DatKonec"_s, u"Konec"_s, u"Trvani"_s};
const Interval downtime{u"DatZacatekP"_s, u"ZacatekP"_s, u"DatKonecP"_s, u"KonecP"_s, u"Prostoj"_s};

} // namespace

EntryTimes::EntryTimes(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

// Takes the difference of the times of day and adds 24 hours for each day between the dates. From
// 22:00 to 06:00 on the next day is -16 + 24 = 8 hours. A missing time counts as 00:00; a missing
// date or an end before the start gives no value.
std::optional<double> EntryTimes::hoursBetween(const QDateTime &startDay, const QTime &start,
                                               const QDateTime &endDay, const QTime &end)
{
    if (!endDay.isValid() || !startDay.isValid())
        return std::nullopt;
    const qint64 days = startDay.date().daysTo(endDay.date());
    // The times are compared only within one day, since across days an earlier end time is in
    // order. Equal times on one day pass and give 0.
    if (days < 0 || (days == 0 && end.isValid() && start.isValid() && end < start))
        return std::nullopt;
    const int from = start.isValid() ? start.msecsSinceStartOfDay() : 0;
    const int to = end.isValid() ? end.msecsSinceStartOfDay() : 0;
    return EntrySetup::twoDecimals(double(to - from) / 3'600'000.0 + double(days) * 24.0);
}

// One rule for the work interval and the downtime: "Nelze!" and 0 for a
// wrong order, otherwise the hours when the end time is set.
static bool intervalLeft(Dataset &record, const Interval &fields, core::Prompt &prompt,
                         const QString &refused)
{
    const QTime start = timeOf(record[fields.start]);
    const QTime end = timeOf(record[fields.end]);
    // With both times empty there is no interval to judge: the record is not put in edit and its
    // hours stay.
    if (!start.isValid() && !end.isValid())
        return false;
    const std::optional<double> hours = EntryTimes::hoursBetween(
        dayTimeOf(record[fields.startDay]), start, dayTimeOf(record[fields.endDay]), end);
    editing(record);
    if (!hours) {
        prompt.message(refused, core::Prompt::Icon::Warning);
        // A refused interval is posted here with 0 hours, because the callers stop on false and
        // would not post it.
        record[fields.hours] = 0.0;
        postKeepingEdit(record);
        return false;
    }
    // Without an end time the stored hours stay as they are, yet the interval still counts as
    // accepted.
    if (end.isValid())
        record[fields.hours] = *hours;
    return true;
}

// Hours from the report to the start of work: reported at 07:30 and started at 08:15 gives 0.75. A
// start before the report gives a negative number. The record is only put in edit, so the caller
// has to post it where the value must be stored.
void EntryTimes::reactionTime(Dataset &record)
{
    const QDateTime reported = dayTimeOf(record[u"HlasZacatekLookUp"_s]);
    const QDateTime started = momentOf(record[u"Datum"_s], record[u"Zacatek"_s]);
    if (!reported.isValid() || !started.isValid())
        return;
    editing(record);
    record[u"ReDoba"_s] = double(reported.msecsTo(started)) / 3'600'000.0;
}

bool EntryTimes::workIntervalLeft()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    Dataset &record = dm.fftUdrzbyAll;
    if (!intervalLeft(record, work, m_prompt, tr("Nelze!")))
        return false;
    // Runs before the post so that the hours and the reaction time are stored together.
    reactionTime(record);
    postKeepingEdit(record);
    // True is answered only for a positive duration, and then only if the logged user's
    // NaplnitMnePrac is set.
    if (record[u"Trvani"_s].asFloat() <= 0)
        return false;
    return m_modules.context()
        .connection
        .scalar(u"SELECT NaplnitMnePrac FROM UisParam WHERE KodUIS = ?"_s, {dm.loggedUserCode()})
        .toBool();
}

// Stores the downtime and carries its start and end into the breakdown analysis, both in one
// transaction. Where no analysis row exists only the record is posted; none is created.
void EntryTimes::downtimeLeft()
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!intervalLeft(record, downtime, m_prompt, tr("Nelze!")))
        return;
    core::data::TableDataset &analysis = dm2.nxEWO;
    // Opened before the first post, so that the record and the analysis are committed together.
    core::db::SaveScope scope(m_modules.context().connection,
                              core::data::rereadCursors({&record, &analysis}));
    postKeepingEdit(record);
    if (!analysis.isActive())
        analysis.open();
    if (!analysis.isEmpty()) {
        // The read-only flag is changed while the dataset is closed; afterwards it stays open and
        // writable.
        if (analysis.isReadOnly()) {
            analysis.close();
            analysis.setReadOnly(false);
            analysis.open();
        }
        const QTime end = timeOf(record[u"KonecP"_s]);
        const QTime start = timeOf(record[u"ZacatekP"_s]);
        // A time that is empty or 00:00 is not carried over, and the analysis keeps what it had
        // for that end. With neither time usable the analysis is not even put in edit.
        if (afterMidnight(end) || afterMidnight(start)) {
            editing(analysis);
            if (afterMidnight(end))
                analysis[u"Rozjezd"_s] = momentOf(record[u"DatKonecP"_s], record[u"KonecP"_s]);
            if (afterMidnight(start)) {
                analysis[u"Zacatek"_s] = momentOf(record[u"DatZacatekP"_s], record[u"ZacatekP"_s]);
                // One installation keeps the analysis' own minutes of downtime.
                if (!core::modules::tdm2::installationRule(
                        m_modules.get<core::modules::TDM>(),
                        u"EntryDowntimeMinutesKeptInstallation"_s))
                    analysis[u"ProstojMin"_s] = record[u"ProstojMin"_s].value();
            }
            analysis.post();
        }
    }
    scope.commit();
}

void EntryTimes::startDateLeft(const EntryState &state, const QString &startCaption)
{
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!checks::KontrolaDatumu(record[u"Datum"_s], m_prompt, startCaption))
        return;
    const QDateTime start = dayTimeOf(record[u"Datum"_s]);
    editing(record);
    // In a calendar-driven entry whose plan row has the type Stupnovita, the start must lie after
    // the machine's DatumUdrzba1; an equal one is refused too. The date then goes back to the
    // planned one.
    if (state.isCalendarDriven() && state.planRow().type == u"Stupnovita"_s) {
        const QDateTime last = m_modules.context()
                                   .connection
                                   .scalar(u"SELECT DatumUdrzba1 FROM Stroje WHERE EvidCislo = ?"_s,
                                           {record[u"EvidCisloStroje"_s].value()})
                                   .toDateTime();
        if (last.isValid() && start <= last) {
            m_prompt.warning(
                tr("Datum údržby je starší nebo stejné jak datum posl.zapsané údržby!"));
            record[u"Datum"_s] = state.planRow().planned;
        }
    }
    // Read only now, since the check above may have replaced it, and the three dates below must
    // follow the final value.
    const QVariant date = record[u"Datum"_s].value();
    for (const QString &field : {u"DatKonec"_s, u"DatZacatekP"_s, u"DatKonecP"_s})
        if (record[field].value() != date)
            record[field] = date;
    // Comes last because it reads the final Datum. The record is left in edit, not posted.
    reactionTime(record);
}

void EntryTimes::minutesLeft(bool downtime)
{
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    editing(record);
    const QString minutes = downtime ? u"ProstojMin"_s : u"TrvaniMin"_s;
    // Minutes are the input and hours the result: 90 gives 1.5. The value is not rounded here.
    record[downtime ? u"Prostoj"_s : u"Trvani"_s] = record[minutes].asFloat() / 60.0;
    postKeepingEdit(record);
}

bool EntryTimes::copyConfirmed()
{
    // Where this installation rule holds, the copy goes ahead without the question.
    if (core::modules::tdm2::installationRule(m_modules.get<core::modules::TDM>(),
                                              u"EntryCopyToDowntimeUnaskedInstallation"_s))
        return true;
    return m_prompt.ask(tr("Chcete opravdu zkopírovat?")) == core::Prompt::Answer::Yes;
}

void EntryTimes::copyToDowntime()
{
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!copyConfirmed())
        return;
    editing(record);
    const bool fromReport =
        m_modules.context().connection.scalar(u"SELECT OdstavenOdzHlas FROM Param"_s).toBool();
    // The downtime's own start survives only if the parameter is on and both its day and its time
    // are filled. If either is missing, both are taken from the work, so the two never come from
    // different sources.
    const bool keepStart =
        fromReport && !record[u"DatZacatekP"_s].isNull() && !record[u"ZacatekP"_s].isNull();
    if (!keepStart) {
        record[u"DatZacatekP"_s] = record[u"Datum"_s].value();
        record[u"ZacatekP"_s] = record[u"Zacatek"_s].value();
    }
    record[u"DatKonecP"_s] = record[u"DatKonec"_s].value();
    record[u"KonecP"_s] = record[u"Konec"_s].value();
    // The work's hours fit only when both ends were copied. With a kept start they are counted
    // anew: a downtime from 06:00 that takes over the work's end at 10:00 gets 4 hours, even if
    // the work began at 08:00 and lasted 2.
    if (!keepStart) {
        record[u"Prostoj"_s] = record[u"Trvani"_s].value();
    } else {
        const std::optional<double> hours =
            hoursBetween(dayTimeOf(record[u"DatZacatekP"_s]), timeOf(record[u"ZacatekP"_s]),
                         dayTimeOf(record[u"DatKonecP"_s]), timeOf(record[u"KonecP"_s]));
        if (!hours)
            m_prompt.message(tr("Nelze!"), core::Prompt::Icon::Warning);
        // In a wrong order the hours become 0, while the copied end stays in the record.
        record[u"Prostoj"_s] = hours.value_or(0.0);
    }
    postKeepingEdit(record);
}

void EntryTimes::copyWorkerToDowntime()
{
    copyWorkerToDowntime(m_modules.get<core::modules::TDM2>().fftUdrzbyPrac);
}

void EntryTimes::copyWorkerToDowntime(core::data::TableDataset &worker)
{
    if (!worker.isActive() || worker.isEmpty())
        return;
    // The row is posted first, so the interval is copied from stored values and not from an open
    // edit.
    if (worker.isEditing())
        worker.post();
    // Both times must be filled. 22:00 to 00:00 is accepted, while 22:00 to 06:00 and 00:00 to
    // 00:00 are turned down without a message, as is a row with no surname or date.
    const QTime from = timeOf(worker[u"CasOd"_s]);
    const QTime to = timeOf(worker[u"CasDo"_s]);
    // 00:00 as the end is the midnight after the start.
    if (!from.isValid() || !to.isValid() || (to != midnight && to <= from)
        || (to == midnight && from == midnight) || worker[u"PrijmeniLookUp"_s].asString().isEmpty()
        || worker[u"Datum"_s].isNull())
        return;
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    // What was typed before stays, whatever the copy does.
    postKeepingEdit(record);
    // The scope starts after the record's own post, so a failure in here undoes the copy alone.
    try {
        core::db::SaveScope scope(m_modules.context().connection,
                                  core::data::rereadCursors({&record}));
        const double hours = MtbfDowntime(m_modules, m_prompt)
                                 .writeInterval(worker[u"Datum"_s].asDate(), from, to,
                                                worker[u"OsobniCislo"_s].value().toUInt());
        // With 0 hours from the interval the record's total is left alone, but the scope is still
        // committed and OK shown.
        if (hours > 0) {
            editing(record);
            // Added to what is there, not put in its place: 1.5 hours and a worker's 2 make 3.5.
            record[u"Prostoj"_s] = EntrySetup::twoDecimals(record[u"Prostoj"_s].asFloat() + hours);
            postKeepingEdit(record);
        }
        scope.commit();
    } catch (const std::exception &) {
        // Puts the record back in edit after the failure, so that typing can go on.
        editing(record);
        m_prompt.message(tr("Chyba zápisu do MTBF! Zápis proveďte ručně", "IDS_1"),
                         core::Prompt::Icon::Warning);
        return;
    }
    m_prompt.message(tr("OK"));
}

// The flag decides two things: whether the user is asked first, and which of the report's times is
// used.
void EntryTimes::downtimeStartFromReport(bool fromEntry)
{
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (fromEntry
        && m_prompt.ask(tr("Chcete opravdu naplnit datum a čas začátku prostoje podle zápisu "
                           "hlášení?"))
            != core::Prompt::Answer::Yes)
        return;
    // A report number of 0 means no report, just like an empty one.
    if (record[u"PorHlas"_s].isNull() || record[u"PorHlas"_s].asInt() == 0) {
        m_prompt.message(tr("Není napojené hlášení!"), core::Prompt::Icon::None);
        return;
    }
    const QDateTime at =
        dayTimeOf(record[fromEntry ? u"HlasZacatekLookUp"_s : u"HlasProstojOdLookUp"_s]);
    if (!at.isValid())
        return;
    editing(record);
    record[u"DatZacatekP"_s] = dayOf(at.date());
    record[u"ZacatekP"_s] = at.time();
    postKeepingEdit(record);
    // Called after the new start is posted: it counts the hours again up to the existing end and
    // passes the start on to the analysis.
    downtimeLeft();
}

// False stops the caller only for a downtime without a type. Without any downtime the answer is
// true and nothing is written.
bool EntryTimes::furtherDowntimes()
{
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const bool hasDowntime = record[u"Prostoj"_s].asFloat() > 0;
    if (hasDowntime && record[u"TypProstoje"_s].asString().isEmpty()) {
        m_prompt.warning(tr("Není vyplněn Typ prostoje!") + u"\n\r"_s
                         + tr("Zkontrolujte a opravte."));
        return false;
    }
    if (hasDowntime) {
        // Posted first, so that the record's typed values are stored before further downtimes are
        // entered.
        postKeepingEdit(record);
        MtbfDowntime(m_modules, m_prompt).ZapisProstojeMTBF();
    }
    return true;
}

void EntryTimes::sapClicked(bool ticked)
{
    core::data::TableDataset &analysis = m_modules.get<core::modules::TDM2>().nxEWO;
    const bool wasOpen = analysis.isActive();
    if (!wasOpen)
        analysis.open();
    // Runs on every way out, the early return and exceptions included, and closes the dataset only
    // if it was opened here. A dataset already open for others stays open.
    const auto closeAgain = qScopeGuard([&] {
        if (!wasOpen)
            analysis.close();
    });
    if (analysis.isEmpty())
        return;
    editing(analysis);
    analysis[u"BoolSAP"_s] = ticked;
    analysis.post();
}

} // namespace maintenance::entry
