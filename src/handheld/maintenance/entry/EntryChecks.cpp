/*
 * Checks a maintenance entry before it is saved and asks the user for the final confirmation.
 * run() goes through the rules in a fixed order and stops at the first that fails, usually with a
 * message, and in some cases with just a mark on the field. It also changes the entry on the way,
 * filling in missing end times and proposing values, and these changes stay after a refusal. Later
 * checks rely on what earlier ones have ensured or filled in.
 */
#include "handheld/maintenance/entry/EntryChecks.h"

#include "handheld/maintenance/entry/EntryTexts.h"
#include "handheld/shell/HandheldTexts.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"

#include <QTimeZone>

#include <cmath>

using namespace Qt::StringLiterals;
using handheld::shell::HandheldTexts;

namespace handheld::maintenance {

namespace {

constexpr double confirmWithoutWarningHours = 8.0;

// Wall-clock date-times: a day is 24 hours whatever daylight saving does.
QDateTime at(const QDate &date, const QTime &time)
{
    // A missing time counts as midnight. A missing date still gives an invalid date-time.
    return QDateTime(date, time.isValid() ? time : QTime(0, 0), QTimeZone::utc());
}

} // namespace

EntryChecks::EntryChecks(core::Prompt &prompt, const core::Clock &clock, Settings settings,
                         Lookups lookups)
    : m_prompt(prompt)
    , m_clock(clock)
    , m_settings(settings)
    , m_lookups(std::move(lookups))
{
}

bool EntryChecks::refuse(const QString &text) const
{
    m_prompt.message(text);
    return false;
}

// Returns the message for the first task that fails, or an empty string. With criticalTasks set, a
// critical task needs a real answer, while for others a note in pozn is enough. The critical rule
// has no effect unless povUkony or mandatoryTasks is set as well.
QString EntryChecks::unansweredTask(const EntryState &entry) const
{
    if (entry.multiDay || !(m_settings.povUkony || m_settings.mandatoryTasks))
        return {};
    for (const EntryTask &task : entry.tasks) {
        if (m_settings.criticalTasks && task.hStr40.toLower() == u"kriticke" && !task.answered())
            return EntryTexts::text(EntryTexts::VyplnteKriticke);
        if (!task.answered() && task.pozn.isEmpty())
            return EntryTexts::text(EntryTexts::VyplnteUkony);
    }
    return {};
}

// Returns the index of the first repair type missing, or -1. The text is filled just for the
// fourTypes rule. In the other cases it stays empty, which tells run() to refuse with the mark
// alone.
int EntryChecks::missingRepairType(const EntryState &entry, QString &text) const
{
    const auto missing = [&entry](int index) { return entry.repairTypes.at(index).isEmpty(); };
    if (m_settings.noNote && missing(0))
        return 0;
    if (m_settings.fourTypes) {
        for (int index = 0; index < 4; ++index) {
            if (missing(index)) {
                // The message counts the types from 1, the index from 0.
                text = EntryTexts::zadejteTypOpravy(index + 1);
                return index;
            }
        }
    }
    if (m_settings.reportType && missing(1))
        return 1;
    return -1;
}

double EntryChecks::hours(const EntryState &entry)
{
    const qint64 seconds = at(entry.odDate, entry.odTime).secsTo(at(entry.doDate, entry.doTime));
    // 36 seconds are a hundredth of an hour, so this rounds to two decimals: 50 minutes are 3000
    // seconds, 83.33 hundredths, and give 0.83.
    return std::nearbyint(double(seconds) / 36.0) / 100.0;
}

EntryChecks::Outcome EntryChecks::run(EntryState &entry, Marks &marks) const
{
    // Marks of an earlier attempt are cleared, so that only the present failure is shown.
    marks = {};
    const auto refused = [this](const QString &text) {
        refuse(text);
        return Outcome::Refused;
    };
    if (entry.voiceRecording)
        return refused(HandheldTexts::text(HandheldTexts::NahravaSeHlas));
    // Once multiDay is set, the next run skips this check and the one for unanswered tasks, so the
    // user gets past by saving again.
    if (!entry.multiDay && m_settings.unfinishedTask) {
        for (const EntryTask &task : std::as_const(entry.tasks)) {
            if (task.format == u"Boolean" && !task.hBool) {
                // Saved again, as the multi-day entry it now is.
                entry.multiDay = true;
                return refused(EntryTexts::text(EntryTexts::NedokoncenyUkon));
            }
        }
    }
    if (const QString refusal = unansweredTask(entry); !refusal.isEmpty())
        return refused(refusal);
    // A single point is no stroke, so a signature counts from two points on.
    const bool signedNow = entry.signaturePoints >= 2;
    if (m_settings.coSigner && signedNow && entry.podpisUIS.isEmpty())
        return refused(EntryTexts::text(EntryTexts::VyberteKdoPodepsal));
    if (m_settings.coSigner && !signedNow && entry.mode == EntryState::Mode::Prevention)
        return refused(EntryTexts::text(EntryTexts::PodepistePrevenci));
    // File name and signature are kept in step: an unsigned entry ends up with neither, even if an
    // earlier attempt had set them.
    entry.signatureFile = signedNow ? u"PodpisPocketa.png"_s : QString();
    if (!signedNow)
        entry.signature = {};
    entry.druhPohybuVydej.clear();
    // The lookup is optional, and without it or without a report number the check is skipped. A
    // result means the report is already resolved, and its text is added to the message.
    if (!entry.porHlas.isEmpty() && m_lookups.resolvedBy) {
        if (const auto by = m_lookups.resolvedBy(entry.evidCislo, entry.porHlas))
            return refused(EntryTexts::text(EntryTexts::JizVyrizeno) + u'\n' + *by);
    }
    // All three marks are set before refusing, so the user sees every missing field of this group
    // at once.
    marks.odDate = !entry.odDate.isValid();
    marks.machine = entry.evidCislo.isEmpty();
    marks.worker = entry.workers[0].item.isEmpty();
    if (marks.any())
        return refused(HandheldTexts::text(HandheldTexts::NevyplneneUdaje));
    const bool repair = entry.mode == EntryState::Mode::Repair;
    // noNote lifts the duty for both modes, preventionNoNote for entries other than repairs.
    const bool noteNeeded = !m_settings.noNote && (repair || !m_settings.preventionNoNote);
    if (noteNeeded && entry.note.trimmed().isEmpty()) {
        marks.note = true;
        return refused(HandheldTexts::text(HandheldTexts::NevyplneneUdaje));
    }
    if (m_settings.reportType && repair && entry.porHlas.isEmpty())
        return refused(EntryTexts::text(EntryTexts::OpravaBezHlaseni));
    // Compares each pair of the three workers once. Empty places are skipped, or two unused ones
    // would count as the same person.
    for (int first = 0; first < 3; ++first) {
        for (int second = first + 1; second < 3; ++second) {
            const QString &item = entry.workers[first].item;
            if (!item.isEmpty() && item == entry.workers[second].item)
                return refused(EntryTexts::text(EntryTexts::VicekratPracovnik));
        }
    }
    if (entry.mode == EntryState::Mode::Prevention
        && (entry.planDruhUdrzby.isEmpty() || entry.planPC == 0))
        return refused(EntryTexts::text(EntryTexts::NevybranaPrevence));
    if (m_lookups.machineFound && !m_lookups.machineFound(entry.evidCislo))
        return refused(EntryTexts::text(EntryTexts::NenaselSeStroj));
    for (const EntryMaterialRow &row : std::as_const(entry.material)) {
        // Written as a negation so that a quantity that is not a number is refused along with zero
        // and negative ones.
        if (!(row.mnozstvi > 0))
            return refused(EntryTexts::text(EntryTexts::NuloveMnozstvi) + u" ["_s + row.kodMat
                           + u']');
    }
    if (repair) {
        QString text;
        marks.repairType = missingRepairType(entry, text);
        if (marks.repairType >= 0) {
            if (text.isEmpty())
                return Outcome::Refused;
            return refused(text);
        }
    }
    // A repair begun today may go on without an end date and gets the present time below.
    // Otherwise the start date is proposed and the save stops once. On the next run the date is
    // valid and this step is passed.
    if (m_settings.endDate && !entry.doDate.isValid()
        && (!repair || entry.odDate != m_clock.now().date())) {
        // Saved again once the end date proposed is looked at.
        entry.doDate = entry.odDate;
        marks.doDate = true;
        return Outcome::Refused;
    }
    // The end defaults to now, and an open downtime to the entry's end.
    if (!entry.doDate.isValid() || !entry.doTime.isValid()) {
        const QDateTime now = m_clock.now();
        entry.doDate = now.date();
        entry.doTime = QTime(now.time().hour(), now.time().minute());
    }
    // Must follow the default above, so that the downtime takes over a complete end. It is closed
    // only if both its end date and end time are missing.
    if (!entry.typProstoje.isEmpty() && entry.prostojOd.isValid() && entry.prostojCasOd.isValid()
        && !entry.prostojDo.isValid() && !entry.prostojCasDo.isValid()) {
        entry.prostojDo = entry.doDate;
        entry.prostojCasDo = entry.doTime;
    }
    // An end equal to the start is accepted, with a duration of zero.
    if (at(entry.doDate, entry.doTime) < at(entry.odDate, entry.odTime))
        return refused(EntryTexts::text(EntryTexts::KonecPredZacatkem));
    if (!entry.typProstoje.isEmpty() && entry.prostojOd.isValid() && entry.prostojCasOd.isValid()
        && entry.prostojDo.isValid() && entry.prostojCasDo.isValid()
        && at(entry.prostojOd, entry.prostojCasOd) > at(entry.prostojDo, entry.prostojCasDo))
        return refused(EntryTexts::text(EntryTexts::ProstojOdDo));
    // The two rules complement each other: a downtime start needs a type, and a type needs a full
    // start, each where its own setting asks for it.
    if (m_settings.odstavenOdzHlas) {
        const bool startGiven = entry.prostojOd.isValid() || entry.prostojCasOd.isValid();
        if (m_settings.downtimeTypes && entry.typProstoje.isEmpty() && startGiven)
            return refused(EntryTexts::text(EntryTexts::NeniTypProstoje));
        if (m_settings.jeKontrProstoj && !entry.typProstoje.isEmpty()
            && (!entry.prostojOd.isValid() || !entry.prostojCasOd.isValid()))
            return refused(EntryTexts::text(EntryTexts::NejsouCasyProstoje));
    }
    // Computed last, when the end is certain to be filled. From 8:00 to 16:00 is exactly 8.0 and
    // gets the plain question, while an end at 16:01 gives 8.02 and brings the warning.
    const QString question = hours(entry) > confirmWithoutWarningHours
        ? EntryTexts::text(EntryTexts::TrvaniNad8) + u'\n'
            + EntryTexts::text(EntryTexts::OpravduUlozitKratce)
        : HandheldTexts::text(HandheldTexts::OpravduUlozit);
    return m_prompt.confirm(question) ? Outcome::Confirmed : Outcome::Declined;
}

} // namespace handheld::maintenance
