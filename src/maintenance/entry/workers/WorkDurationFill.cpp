/*
 * Fills worker rows with times and hours taken from the maintenance record, on one of three scopes
 * the user picks. The run checks the start date, asks, posts open rows and then fills inside one
 * transaction. Each scope comes down to fillRow, which works on the row the cursor stands on and
 * either fills it in place or splits it into one row a day. Filling every profession also renews
 * the profession totals in the same transaction. Afterwards the second dataset over the same rows
 * is refreshed and the record is left in editing.
 */
#include "maintenance/entry/workers/WorkDurationFill.h"

#include "maintenance/entry/checks/StartDateCheck.h"
#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/EntryRows.h"
#include "maintenance/entry/detail/EntryEdit.h"
#include "maintenance/entry/workers/PersonHourSums.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

using core::data::Dataset;
using core::data::TableDataset;

const QTime midnight(0, 0);

// A null field becomes an invalid QTime, so that "no time entered" stays distinct from midnight.
// fillRow depends on the difference when the end is missing.
QTime timeOf(const core::data::Field &field)
{
    return field.isNull() ? QTime() : field.asTime();
}

bool isMidnightOrEmpty(const QTime &time)
{
    return !time.isValid() || time == midnight;
}

} // namespace

WorkDurationFill::WorkDurationFill(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

// An end at midnight, or no end time, does not open a new day. From the 10th to the 11th at 06:00
// gives 1, to the 11th at 00:00 gives 0; to the 13th at 06:00 gives 3, to the 13th at 00:00 gives
// 2. A missing end date or an end before the start gives 0.
int WorkDurationFill::daysAfterStart(const QDate &start, const QDate &end, const QTime &endTime)
{
    const qint64 days = end.isValid() ? start.daysTo(end) : 0;
    const bool endsInDay = endTime.isValid() && endTime > midnight;
    if (days >= 2 || (days == 1 && endsInDay))
        return int(endsInDay ? days : days - 1);
    return 0;
}

bool WorkDurationFill::run(Rows which, const QString &startCaption)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &professions = dm2.fftUdrzbyProfs;
    TableDataset &underProfession = dm2.fftUdrzbyPrac;
    TableDataset &all = dm2.fftUdrzbyPrac2;
    if (!checks::KontrolaDatumu(dm.fftUdrzbyAll[u"Datum"_s], m_prompt, startCaption))
        return false;
    // Only the current-row fill needs a row to stand on, so it stops before the question when
    // there is none.
    const bool current = which == Rows::CurrentRow;
    if (current && (!all.isActive() || all.isEmpty()))
        return false;
    const QString question = current
        ? tr("Chcete naplnit délku práce akt.pracovníka podle délky trvání údržby?", "IDS_139")
        : tr("Chcete naplnit délku práce všech pracovníků podle délky trvání údržby?", "IDS_26");
    if (m_prompt.ask(question) != core::Prompt::Answer::Yes)
        return false;
    // Open rows are posted before the transaction, as the fills move these cursors.
    for (TableDataset *rows : {&underProfession, &all, &professions})
        if (rows->isActive() && rows->isEditing())
            rows->post();
    {
        core::db::SaveScope scope(
            m_modules.context().connection,
            core::data::rereadCursors({&underProfession, &all, &professions}));
        switch (which) {
        case Rows::AllProfessions: {
            const core::data::Bookmark at = professions.bookmark();
            // The worker dataset follows the profession cursor, so each step fills the workers of
            // one profession. The cursor goes back to its place before the totals are made, and
            // those must come after the fill because they add up the hours it wrote.
            for (professions.first(); !professions.eof(); professions.next())
                fillEveryWorker(underProfession, false);
            professions.gotoBookmark(at);
            PersonHourSums(m_modules, m_prompt).professionTotals();
            break;
        }
        case Rows::EveryWorker: fillEveryWorker(all, true); break;
        // With recordDuration false, the hours that result from the row's own start and end are
        // left standing.
        case Rows::CurrentRow: fillRow(all, all[u"KodProfs"_s].value(), false); break;
        }
        scope.commit();
    }
    // The other view of the same rows.
    TableDataset &other = which == Rows::AllProfessions ? all : underProfession;
    // The fill wrote through one dataset only, so the other would go on showing the rows as they
    // were before.
    if (other.isActive())
        other.refresh();
    editing(dm.fftUdrzbyAll);
    return true;
}

void WorkDurationFill::fillEveryWorker(TableDataset &rows, bool ownProfession)
{
    // Used only without ownProfession, when the rows lie under the current profession. Otherwise
    // each row's own KodProfs is passed on.
    const QVariant profession =
        m_modules.get<core::modules::TDM2>().fftUdrzbyProfs[u"KodProfs"_s].value();
    // The workers in list order, each by its first row: the rows a split adds
    // are not taken again.
    QList<QVariant> seen;
    QList<core::data::Bookmark> first;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QVariant worker = rows[u"OsobniCislo"_s].value();
        if (!seen.contains(worker)) {
            seen.append(worker);
            first.append(rows.bookmark());
        }
    }
    // The bookmarks were gathered before the first change, because fillRow adds and removes rows
    // and moves the cursor. A bookmark that can't be reached is passed over.
    for (const core::data::Bookmark &row : std::as_const(first))
        if (rows.gotoBookmark(row))
            fillRow(rows, ownProfession ? rows[u"KodProfs"_s].value() : profession, true);
}

void WorkDurationFill::fillRow(TableDataset &rows, const QVariant &profession, bool recordDuration)
{
    if (rows.isEmpty() || rows[u"JeFix"_s].asBool())
        return;
    const Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const QDate from = record[u"Datum"_s].asDate();
    // Without an end date the work counts as ending on its start day.
    const QDate to = record[u"DatKonec"_s].isNull() ? from : record[u"DatKonec"_s].asDate();
    const QTime begin = timeOf(record[u"Zacatek"_s]);
    const QTime end = timeOf(record[u"Konec"_s]);
    const int days = daysAfterStart(from, to, end);
    // One-day work: the row is filled in place and its Datum is left alone. Hodiny is set before
    // the times, and writing the times may change it, which is why it is compared again below.
    if (days == 0) {
        const double duration = record[u"Trvani"_s].asFloat();
        rows.edit();
        rows[u"Hodiny"_s] = duration;
        rows[u"CasOd"_s] = midnight;
        rows[u"CasDo"_s] = midnight;
        // Real times are taken over only if at least one of them is other than midnight or empty;
        // otherwise both stay at midnight and the duration alone counts.
        if (!(isMidnightOrEmpty(begin) && isMidnightOrEmpty(end))) {
            rows[u"CasOd"_s] = begin.isValid() ? begin : midnight;
            rows[u"CasDo"_s] = end.isValid() ? end : midnight;
        } else {
            rows[u"Hodiny"_s] = duration;
        }
        // With work from 08:00 to 12:00 and Trvani 3, the row ends with 3 hours here, whatever
        // writing the times made of Hodiny.
        if (recordDuration && rows[u"Hodiny"_s].asFloat() != duration)
            rows[u"Hodiny"_s] = duration;
        // Without an end there is no span to work from, so the hours come from Trvani even with
        // recordDuration false. A start at 08:00 with Trvani 2 gives CasOd 08:00, CasDo empty and
        // Hodiny 2. With Trvani 0, hours and minutes are emptied. Hodiny is written after the
        // times are cleared, so the clearing can't alter it.
        if (!end.isValid()) {
            rows[u"CasDo"_s].clear();
            if (isMidnightOrEmpty(begin))
                rows[u"CasOd"_s].clear();
            if (duration != 0) {
                rows[u"Hodiny"_s] = duration;
                rows[u"Minuty"_s] = record[u"TrvaniMin"_s].value();
            } else {
                rows[u"Hodiny"_s].clear();
                rows[u"Minuty"_s].clear();
            }
        }
        rows.post();
        return;
    }
    // Read before the walk below moves the cursor; the new rows need it too.
    const QVariant worker = rows[u"OsobniCislo"_s].value();
    // What an earlier fill of this worker left over the span goes: the
    // current row becomes the first day.
    const core::data::Bookmark current = rows.bookmark();
    QList<core::data::Bookmark> earlier;
    // Rows are only noted here and removed afterwards, so the walk isn't disturbed by its own
    // deletions. A row goes when worker and profession match, it is not locked and its day lies in
    // the span, both ends included. Without this a second fill would add the same days again.
    for (rows.first(); !rows.eof(); rows.next()) {
        const QDate day = rows[u"Datum"_s].asDate();
        if (rows.bookmark() != current && rows[u"OsobniCislo"_s].value() == worker
            && rows[u"KodProfs"_s].value() == profession && !rows[u"JeFix"_s].asBool()
            && day >= from && day <= from.addDays(days))
            earlier.append(rows.bookmark());
    }
    for (const core::data::Bookmark &row : std::as_const(earlier))
        if (rows.gotoBookmark(row))
            rows.remove();
    rows.gotoBookmark(current);
    // The start day runs from the start time to midnight, which CasDo holds as 00:00. This branch
    // doesn't write Hodiny itself.
    rows.edit();
    rows[u"Datum"_s] = dayOf(from);
    rows[u"CasOd"_s] = midnight;
    rows[u"CasDo"_s] = midnight;
    rows[u"CasOd"_s] = begin.isValid() ? begin : midnight;
    rows.post();
    const QVariant centre = record[u"NaklStredisko"_s].value();
    const QVariant unit = record[u"Utvar"_s].value();
    // Work from the 10th at 22:00 to the 12th at 06:00 has days = 2: the current row is 22:00 to
    // 00:00 on the 10th, and this loop adds 00:00 to 00:00 on the 11th and 00:00 to 06:00 on the
    // 12th.
    for (int day = 1; day <= days; ++day) {
        rows.append();
        rows[u"OsobniCislo"_s] = worker;
        // The rate comes from the new row's lookup field, so it is read only after OsobniCislo is
        // set.
        rows[u"HodSazba"_s].setValue(rows[u"HodSazbaLookUp"_s].asMoney());
        rows[u"NaklStredisko"_s] = centre;
        rows[u"Utvar"_s] = unit;
        rows[u"KodProfs"_s] = profession;
        rows[u"Datum"_s] = dayOf(from.addDays(day));
        rows[u"CasOd"_s] = midnight;
        rows[u"CasDo"_s] = day == days && end.isValid() ? end : midnight;
        rows.post();
    }
}

} // namespace maintenance::entry
