/*
 * Applies the time rules of the register's main tab to the current maintenance record and posts
 * the result. Leaving a work or downtime field first goes through mayRecount, which checks the
 * order of the times and asks the user; only then does an entry helper compute the hours. The
 * other actions delegate to entry helpers or write the fields here. The record's dataset is the
 * shared state, so a helper's changes are still pending or already stored when posted looks at it.
 */
#include "maintenance/register/RecordTimes.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/services/Money.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/EntryWorkers.h"
#include "maintenance/entry/detail/EntryEdit.h"
#include "maintenance/entry/detail/EntryTimes.h"
#include "maintenance/entry/detail/WorkerPatterns.h"
#include "maintenance/entry/workers/PersonHourSums.h"

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

using core::data::Dataset;
using entry::EntryTimes;

// Field names of one interval, so that the same check serves the work and the downtime.
struct Interval
{
    QString startDay, start, endDay, end, hours;
};

const Interval work{u"Datum"_s, u"Zacatek"_s, u"DatKonec"_s, u"Konec"_s, u"Trvani"_s};
const Interval downtime{u"DatZacatekP"_s, u"ZacatekP"_s, u"DatKonecP"_s, u"KonecP"_s, u"Prostoj"_s};

// A NULL time becomes an invalid QTime instead of midnight, which keeps "not filled in" apart from
// a real 00:00.
QTime timeOf(const core::data::Field &field)
{
    return field.isNull() ? QTime() : field.asTime();
}

QDateTime dayOf(const core::data::Field &field)
{
    return field.isNull() ? QDateTime() : field.asDateTime();
}

Dataset &recordOf(core::data::DataModules &modules)
{
    return modules.get<core::modules::TDM>().fftUdrzbyAll;
}

// The interval's order checked ("Nelze!" and 0 hours when the end comes
// first) and the change confirmed: true when its hours may follow.
bool mayRecount(Dataset &record, const Interval &fields, core::Prompt &prompt)
{
    const QTime start = timeOf(record[fields.start]);
    const QTime end = timeOf(record[fields.end]);
    // Only an interval with neither time is skipped silently; one with a single time goes on to
    // the check below.
    if (!start.isValid() && !end.isValid())
        return false;
    if (!EntryTimes::hoursBetween(dayOf(record[fields.startDay]), start,
                                  dayOf(record[fields.endDay]), end)) {
        prompt.message(RecordTimes::tr("Nelze!", "IDS_3"), core::Prompt::Icon::Warning);
        // The post stores the times as typed together with the 0 hours. The false that follows
        // keeps the caller from computing over them.
        entry::editing(record);
        record[fields.hours] = 0.0;
        record.post();
        return false;
    }
    // A multi-day record follows its times without asking.
    if (record[u"JeNP"_s].asBool())
        return true;
    if (prompt.ask(RecordTimes::tr("Změnit a přepočítat?", "IDS_15")) == core::Prompt::Answer::Yes)
        return true;
    // Cancelling drops the whole pending edit, so other fields changed since the last post go back
    // as well.
    if (record.isEditing())
        record.cancel();
    return false;
}

} // namespace

RecordTimes::RecordTimes(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

void RecordTimes::posted()
{
    Dataset &record = recordOf(m_modules);
    if (record.isEditing())
        record.post();
}

void RecordTimes::workIntervalLeft()
{
    // On false the record has been dealt with already, or there was nothing to count, so no post
    // follows.
    if (!mayRecount(recordOf(m_modules), work, m_prompt))
        return;
    // The entry's rule of the duration and the reaction time.
    EntryTimes(m_modules, m_prompt).workIntervalLeft();
    posted();
}

void RecordTimes::downtimeLeft()
{
    if (!mayRecount(recordOf(m_modules), downtime, m_prompt))
        return;
    EntryTimes(m_modules, m_prompt).downtimeLeft();
    posted();
}

void RecordTimes::minutesLeft(bool downtime)
{
    // Leaving the minutes passes through neither the order check nor the question of mayRecount.
    EntryTimes(m_modules, m_prompt).minutesLeft(downtime);
    posted();
}

void RecordTimes::copyToDowntime()
{
    Dataset &record = recordOf(m_modules);
    if (!EntryTimes(m_modules, m_prompt).copyConfirmed())
        return;
    // The hours are copied along with the dates and times, not computed again, and a NULL end
    // stays NULL in the downtime. All five fields go out in one post.
    entry::editing(record);
    record[u"DatZacatekP"_s] = record[u"Datum"_s].value();
    record[u"DatKonecP"_s] = record[u"DatKonec"_s].value();
    record[u"ZacatekP"_s] = record[u"Zacatek"_s].value();
    record[u"KonecP"_s] = record[u"Konec"_s].value();
    record[u"Prostoj"_s] = record[u"Trvani"_s].value();
    record.post();
}

void RecordTimes::downtimeStartFromReport(bool fromEntry)
{
    EntryTimes(m_modules, m_prompt).downtimeStartFromReport(fromEntry);
    posted();
}

void RecordTimes::sum1()
{
    entry::PersonHourSums(m_modules, m_prompt).sum1();
    posted();
}

void RecordTimes::sum2()
{
    entry::PersonHourSums(m_modules, m_prompt).sum2();
    posted();
}

void RecordTimes::recalculate()
{
    if (m_prompt.ask(tr("Přepočítat?", "IDS_5")) != core::Prompt::Answer::Yes)
        return;
    // Runs before the downtime cost is set. The record is put into edit again below, whatever
    // state the sums left it in.
    entry::PersonHourSums(m_modules, m_prompt).recalculate();
    Dataset &record = recordOf(m_modules);
    // The machine's price of an hour of downtime, as it is now.
    const QVariant price = m_modules.context().connection.scalar(
        u"SELECT CenaProstoje FROM Stroje WHERE EvidCislo = ?"_s,
        {record[u"EvidCisloStroje"_s].value()});
    entry::editing(record);
    record[u"CenaProstoje"_s] = price;
    // The price is read back from the field just assigned, so the cost matches the price stored
    // beside it: 1.5 hours at 200 give 300.
    record[u"ProstojNaklady"_s].setValue(core::services::Money::product(
        record[u"Prostoj"_s].asFloat(), record[u"CenaProstoje"_s].asMoney()));
    record.post();
}

bool RecordTimes::fillMe()
{
    entry::EntryWorkers workers(m_modules, m_prompt);
    // The workers object is handed to the helper and has to live until fillMe returns. The record
    // is posted whether or not rows were filled in.
    const bool filled = entry::WorkerPatterns(m_modules, m_prompt, workers)
                            .fillMe(entry::EntryState({}, {}, false), tr("Začátek"));
    posted();
    return filled;
}

} // namespace maintenance::performed
