#include "maintenance/entry/EntryWorkers.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/Money.h"
#include "maintenance/entry/EntryRows.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

using core::data::Dataset;
using core::data::TableDataset;
using core::services::Money;

const QTime midnight(0, 0);

QTime timeOf(const core::data::Field &field)
{
    return field.isNull() ? QTime() : field.asTime();
}

bool isMidnightOrEmpty(const QTime &time)
{
    return !time.isValid() || time == midnight;
}

} // namespace

EntryWorkers::EntryWorkers(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

bool EntryWorkers::professionCodeEditable() const
{
    return m_modules.get<core::modules::TDM2>().fftUdrzbyPrac.isEmpty();
}

bool EntryWorkers::btnNaplPrac1Click()
{
    auto &workers = m_modules.get<core::modules::TDM2>().fftUdrzbyPrac;
    if (!workers.isActive() || workers.isEmpty())
        return false;
    const core::data::Field &start = m_modules.get<core::modules::TDM>().fftUdrzbyAll[u"Datum"_s];
    if (start.isNull() || !start.asDateTime().isValid()) {
        m_prompt.message(tr("Začátek") + u" = "_s + start.displayText() + u" !!!"_s,
                         core::Prompt::Icon::Warning);
        return false;
    }
    if (m_prompt.ask(tr("Chcete naplnit délku práce akt.pracovníka podle délky trvání údržby?"))
        != core::Prompt::Answer::Yes)
        return false;
    return fillCurrentWorker();
}

bool EntryWorkers::fillCurrentWorker()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    Dataset &record = dm.fftUdrzbyAll;
    TableDataset &professions = dm2.fftUdrzbyProfs;
    TableDataset &workers = dm2.fftUdrzbyPrac;
    if (!workers.isActive() || workers.isEmpty())
        return false;
    const QDateTime startDay = record[u"Datum"_s].asDateTime();
    if (record[u"Datum"_s].isNull() || !startDay.isValid())
        return false;

    try {
        core::db::SaveScope scope(m_modules.context().connection);
        if (!workers[u"JeFix"_s].asBool()) {
            const QDate from = startDay.date();
            const QDateTime endDay =
                record[u"DatKonec"_s].isNull() ? startDay : record[u"DatKonec"_s].asDateTime();
            const int days = int(std::nearbyint(double(startDay.msecsTo(endDay)) / 86'400'000.0));
            const QTime begin = timeOf(record[u"Zacatek"_s]);
            const QTime end = timeOf(record[u"Konec"_s]);
            const bool endsAtMidnight = end.isValid() && end == midnight;
            if (days > 1 || (days == 1 && end.isValid() && end > midnight)) {
                const int count = endsAtMidnight ? days - 1 : days;
                if (count >= 0) {
                    const QVariant worker = workers[u"OsobniCislo"_s].value();
                    // What an earlier fill of this worker left over the span.
                    const core::data::Bookmark current = workers.bookmark();
                    QList<core::data::Bookmark> earlier;
                    for (workers.first(); !workers.eof(); workers.next()) {
                        const QDate day = workers[u"Datum"_s].asDate();
                        if (workers.bookmark() != current
                            && workers[u"OsobniCislo"_s].value() == worker
                            && !workers[u"JeFix"_s].asBool() && day >= from
                            && day <= from.addDays(count))
                            earlier.append(workers.bookmark());
                    }
                    for (const core::data::Bookmark &row : std::as_const(earlier))
                        if (workers.gotoBookmark(row))
                            workers.remove();
                    workers.gotoBookmark(current);
                    workers.edit();
                    workers[u"Datum"_s] = dayOf(from);
                    workers[u"CasOd"_s] = midnight;
                    workers[u"CasDo"_s] = midnight;
                    workers[u"CasOd"_s] = begin.isValid() ? begin : midnight;
                    workers.post();
                    const QVariant centre = record[u"NaklStredisko"_s].value();
                    const QVariant unit = record[u"Utvar"_s].value();
                    for (int day = 1; day <= count; ++day) {
                        workers.append();
                        workers[u"OsobniCislo"_s] = worker;
                        workers[u"HodSazba"_s].setValue(workers[u"HodSazbaLookUp"_s].asMoney());
                        workers[u"NaklStredisko"_s] = centre;
                        workers[u"Utvar"_s] = unit;
                        workers[u"KodProfs"_s] = professions[u"KodProfs"_s].value();
                        workers[u"Datum"_s] = dayOf(from.addDays(day));
                        workers[u"CasOd"_s] = midnight;
                        workers[u"CasDo"_s] = day == count ? QVariant(end) : QVariant(midnight);
                        workers.post();
                    }
                }
            } else {
                const double duration = record[u"Trvani"_s].asFloat();
                workers.edit();
                workers[u"Hodiny"_s] = duration;
                workers[u"CasOd"_s] = midnight;
                workers[u"CasDo"_s] = midnight;
                if (!(isMidnightOrEmpty(begin) && isMidnightOrEmpty(end))) {
                    workers[u"CasOd"_s] = begin.isValid() ? begin : midnight;
                    workers[u"CasDo"_s] = end.isValid() ? end : midnight;
                } else {
                    workers[u"Hodiny"_s] = duration;
                }
                if (!end.isValid()) {
                    workers[u"CasDo"_s].clear();
                    if (isMidnightOrEmpty(begin))
                        workers[u"CasOd"_s].clear();
                    if (duration != 0) {
                        workers[u"Hodiny"_s] = duration;
                        workers[u"Minuty"_s] = record[u"TrvaniMin"_s].value();
                    } else {
                        workers[u"Hodiny"_s].clear();
                        workers[u"Minuty"_s].clear();
                    }
                }
                workers.post();
            }
        }
        sumProfession();
        scope.commit();
    } catch (...) {
        reread(workers);
        reread(professions);
        throw;
    }
    return true;
}

void EntryWorkers::sumProfession()
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &professions = dm2.fftUdrzbyProfs;
    TableDataset &workers = dm2.fftUdrzbyPrac;
    if (professions.isEmpty())
        return;
    const core::data::Bookmark current = workers.bookmark();
    double hours = 0;
    for (workers.first(); !workers.eof(); workers.next())
        hours += workers[u"Hodiny"_s].asFloat();
    workers.gotoBookmark(current);
    professions.edit();
    professions[u"Hodiny"_s] = hours;
    professions.post();
    core::modules::MaintenanceCosts(m_modules).MergeUdrzbyPracTimes();
    // The entry keeps its record in edit.
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!record.isEditing())
        record.edit();
}

void EntryWorkers::takeChosen(const QList<quint32> &chosen)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &professions = dm2.fftUdrzbyProfs;
    TableDataset &workers = dm2.fftUdrzbyPrac;
    if (chosen.isEmpty() || professions.isEmpty())
        return;
    if (professions.isEditing())
        professions.post();
    const auto list = ownCursor(m_modules, u"Pracovnici"_s, u"byOsobniCislo"_s);
    const auto surcharges = ownCursor(m_modules, u"PracPriplatky"_s);
    const auto setWorker = [&](quint32 worker) {
        workers[u"OsobniCislo"_s] = worker;
        const Money rate = list->findKey({worker}) ? (*list)[u"HodSazba"_s].asMoney() : Money();
        const QString code = workers[u"Pripl"_s].asString();
        if (code.isEmpty())
            workers[u"HodSazba"_s].setValue(rate);
        else if (surcharges->findKey({code}))
            workers[u"HodSazba"_s].setValue(
                Money::product(1 + (*surcharges)[u"ProcNavic"_s].asFloat() / 100, rate));
    };
    if (chosen.size() == 1) {
        if (workers.isEmpty())
            workers.append();
        else if (!workers.isEditing())
            workers.edit();
        setWorker(chosen.first());
    } else {
        for (quint32 worker : chosen) {
            workers.append();
            setWorker(worker);
            workers.post();
        }
    }
    if (workers[u"ZodOsoba"_s].asBool()) {
        Dataset &record = dm.fftUdrzbyAll;
        if (!record.isEditing())
            record.edit();
        record[u"ZodOsoba"_s] = workers[u"OsobniCislo"_s].value();
        record.post();
        record.edit();
    }
}

} // namespace maintenance::entry
