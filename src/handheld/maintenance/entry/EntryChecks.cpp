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

double EntryChecks::hours(const EntryState &entry)
{
    const qint64 seconds = at(entry.odDate, entry.odTime).secsTo(at(entry.doDate, entry.doTime));
    return std::nearbyint(double(seconds) / 36.0) / 100.0;
}

EntryChecks::Outcome EntryChecks::run(EntryState &entry, Marks &marks) const
{
    marks = {};
    const auto refused = [this](const QString &text) {
        refuse(text);
        return Outcome::Refused;
    };
    if (entry.voiceRecording)
        return refused(HandheldTexts::text(HandheldTexts::NahravaSeHlas));
    if (!entry.multiDay && m_settings.povUkony) {
        for (const EntryTask &task : entry.tasks) {
            if (!task.answered() && task.pozn.isEmpty())
                return refused(EntryTexts::text(EntryTexts::VyplnteUkony));
        }
    }
    entry.signatureFile = entry.signaturePoints >= 2 ? u"PodpisPocketa.png"_s : QString();
    if (entry.signatureFile.isEmpty())
        entry.signature = {};
    entry.druhPohybuVydej.clear();
    if (!entry.porHlas.isEmpty() && m_lookups.resolvedBy) {
        if (const auto by = m_lookups.resolvedBy(entry.evidCislo, entry.porHlas))
            return refused(EntryTexts::text(EntryTexts::JizVyrizeno) + u'\n' + *by);
    }
    marks.odDate = !entry.odDate.isValid();
    marks.machine = entry.evidCislo.isEmpty();
    marks.worker = entry.workers[0].item.isEmpty();
    if (marks.any())
        return refused(HandheldTexts::text(HandheldTexts::NevyplneneUdaje));
    if (entry.note.trimmed().isEmpty()) {
        marks.note = true;
        return refused(HandheldTexts::text(HandheldTexts::NevyplneneUdaje));
    }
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
        if (!(row.mnozstvi > 0))
            return refused(EntryTexts::text(EntryTexts::NuloveMnozstvi) + u" ["_s + row.kodMat
                           + u']');
    }
    // The end defaults to now, and an open downtime to the entry's end.
    if (!entry.doDate.isValid() || !entry.doTime.isValid()) {
        const QDateTime now = m_clock.now();
        entry.doDate = now.date();
        entry.doTime = QTime(now.time().hour(), now.time().minute());
    }
    if (!entry.typProstoje.isEmpty() && entry.prostojOd.isValid() && entry.prostojCasOd.isValid()
        && !entry.prostojDo.isValid() && !entry.prostojCasDo.isValid()) {
        entry.prostojDo = entry.doDate;
        entry.prostojCasDo = entry.doTime;
    }
    if (at(entry.doDate, entry.doTime) < at(entry.odDate, entry.odTime))
        return refused(EntryTexts::text(EntryTexts::KonecPredZacatkem));
    if (!entry.typProstoje.isEmpty() && entry.prostojOd.isValid() && entry.prostojCasOd.isValid()
        && entry.prostojDo.isValid() && entry.prostojCasDo.isValid()
        && at(entry.prostojOd, entry.prostojCasOd) > at(entry.prostojDo, entry.prostojCasDo))
        return refused(EntryTexts::text(EntryTexts::ProstojOdDo));
    if (m_settings.odstavenOdzHlas) {
        const bool startGiven = entry.prostojOd.isValid() || entry.prostojCasOd.isValid();
        if (m_settings.downtimeTypes && entry.typProstoje.isEmpty() && startGiven)
            return refused(EntryTexts::text(EntryTexts::NeniTypProstoje));
        if (m_settings.jeKontrProstoj && !entry.typProstoje.isEmpty()
            && (!entry.prostojOd.isValid() || !entry.prostojCasOd.isValid()))
            return refused(EntryTexts::text(EntryTexts::NejsouCasyProstoje));
    }
    const QString question = hours(entry) > confirmWithoutWarningHours
        ? EntryTexts::text(EntryTexts::TrvaniNad8) + u'\n'
            + EntryTexts::text(EntryTexts::OpravduUlozitKratce)
        : HandheldTexts::text(HandheldTexts::OpravduUlozit);
    return m_prompt.confirm(question) ? Outcome::Confirmed : Outcome::Declined;
}

} // namespace handheld::maintenance
