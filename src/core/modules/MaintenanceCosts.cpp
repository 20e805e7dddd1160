#include "core/modules/MaintenanceCosts.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/MemDataset.h"
#include "core/db/DbError.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/WriteScope.h"
#include "core/services/Money.h"

#include <algorithm>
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

void MaintenanceCosts::PrepocetNakladuUdrzby()
{
    TDM &dm = m_modules.get<TDM>();
    TDM2 &dm2 = m_modules.get<TDM2>();
    if (dm2.fftUdrzbyProfs.isReadOnly())
        return;
    data::TableDataset &record = dm.fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return;
    const QString where = tr("Chyba přepočtu nákladů!") + u"\n\r"_s + tr("Datum : ")
                          + record[u"Datum"_s].displayText() + u"\n\r"_s + tr("Evid.č. : ")
                          + record[u"EvidCisloStroje"_s].asString() + u"\n\r"_s
                          + tr("Druh údržby : ") + record[u"DruhUdrzby"_s].asString()
                          + u"\n\r"_s + tr("PC : ") + record[u"ProfPC"_s].asString();
    tdm2::WriteScope write(dm.context().connection);
    QString failure;
    try {
        tdm2::ensureOpen(dm.fftParam);
        dm.fftParam.refresh();
        Totals totals;
        sumProfessions(totals);
        sumMaterial(totals);
        sumExternal(totals);
        bool noWorkers = false;
        const double elapsed = mergedHours(noWorkers);
        if (!record.isEditing())
            record.edit();
        record[u"IntNaklady"_s].setValue(totals.labour);
        record[u"MatNaklady"_s].setValue(totals.material);
        record[u"ProstojNaklady"_s].setValue(
            Money::product(record[u"Prostoj"_s].asFloat(), record[u"CenaProstoje"_s].asMoney()));
        record[u"SumaClovHod"_s] = totals.personHours;
        record[u"SumaClovHod2"_s] = elapsed;
        // A record without invoice rows keeps an amount typed in by hand.
        if (totals.hasExternal)
            record[u"ExtNaklady"_s].setValue(totals.external);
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
    write.rollback();
    tdm2::rereadAfterRollback({&record, &dm2.fftUdrzbyProfs});
    Prompt &prompt = dm.context().prompt;
    prompt.message(where, Prompt::Icon::Error);
    if (!failure.isEmpty())
        prompt.message(failure, Prompt::Icon::None);
}

void MaintenanceCosts::MergeUdrzbyPracTimes()
{
    data::TableDataset &record = m_modules.get<TDM>().fftUdrzbyAll;
    bool noWorkers = false;
    const double elapsed = mergedHours(noWorkers);
    if (noWorkers && record[u"SumaClovHod2"_s].asFloat() <= 0)
        return;
    if (!record.isEditing())
        record.edit();
    record[u"SumaClovHod2"_s] = elapsed;
    record.post();
}

void MaintenanceCosts::sumProfessions(Totals &totals)
{
    TDM2 &dm2 = m_modules.get<TDM2>();
    data::TableDataset &professions = dm2.fftUdrzbyProfs;
    data::TableDataset &workers = dm2.fftUdrzbyPrac;
    tdm2::ensureOpen(professions);
    tdm2::ensureOpen(workers);
    for (professions.first(); !professions.eof(); professions.next()) {
        double hours = 0;
        int count = 0;
        for (workers.first(); !workers.eof(); workers.next()) {
            const double worked = workers[u"Hodiny"_s].asFloat();
            const Money ownRate = workers[u"HodSazba"_s].asMoney();
            // A negative rate is no rate; a surcharge without a rate of its
            // own adds hours but no cost.
            if (ownRate > Money())
                totals.labour += Money::product(worked, ownRate);
            else if (workers[u"Pripl"_s].asString().isEmpty())
                totals.labour += Money::product(worked, workers[u"HodSazbaLookUp"_s].asMoney());
            hours += worked;
            ++count;
        }
        totals.personHours += hours;
        professions.edit();
        professions[u"Hodiny"_s] = hours;
        professions[u"PocPrac"_s] = std::min(count, 255);
        professions.post();
    }
}

void MaintenanceCosts::sumMaterial(Totals &totals)
{
    TDM &dm = m_modules.get<TDM>();
    data::TableDataset &material = m_modules.get<TDM2>().fftUdrzbyMat;
    tdm2::ensureOpen(material);
    const bool rowPrice = dm.fftParam[u"AutoVydej"_s].asBool()
                          || dm.fftParam[u"UdrzbyMatJenCenaMJ"_s].asBool();
    const QString priceField = rowPrice ? u"CenaMJ"_s : u"CenaMatLookUp"_s;
    for (material.first(); !material.eof(); material.next())
        totals.material +=
            Money::product(material[u"Mnozstvi"_s].asFloat(), material[priceField].asMoney());
}

void MaintenanceCosts::sumExternal(Totals &totals)
{
    data::TableDataset &invoiceRows = m_modules.get<TDMdiag>().nxFEXTNRudr;
    tdm2::ensureOpen(invoiceRows);
    for (invoiceRows.first(); !invoiceRows.eof(); invoiceRows.next()) {
        totals.external += invoiceRows[u"Castka"_s].asMoney();
        totals.hasExternal = true;
    }
}

double MaintenanceCosts::mergedHours(bool &noWorkers)
{
    data::TableDataset &workers = m_modules.get<TDM2>().tblUdrzbyPrac2;
    // Read again: rows just stored through other cursors count.
    if (workers.isActive())
        workers.refresh();
    else
        workers.open();
    std::vector<WorkInterval> intervals;
    noWorkers = workers.isEmpty();
    for (workers.first(); !workers.eof(); workers.next()) {
        if (workers[u"Hodiny"_s].asFloat() > 0)
            intervals.push_back({workers[u"Datum"_s].asDateTime(), workers[u"CasOd"_s].asTime(),
                                 workers[u"CasDo"_s].asTime()});
    }
    workers.close();
    if (noWorkers)
        return 0;

    data::MemDataset &times = m_modules.get<TDM>().rxUdrzbyPrac;
    times.close();
    times.open();
    times.emptyTable();
    for (const WorkInterval &interval : merged(std::move(intervals))) {
        times.append();
        times[u"Datum"_s] = interval.day;
        times[u"CasOd"_s] = interval.from;
        times[u"CasDo"_s] = interval.to;
        times.post();
    }
    double hours = 0;
    for (times.first(); !times.eof(); times.next())
        hours += times[u"Hodiny"_s].asFloat();
    times.close();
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
            result.push_back({day, QTime(0, 0).addSecs(span.first),
                              span.second == secondsPerDay ? QTime(0, 0)
                                                           : QTime(0, 0).addSecs(span.second)});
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

double MaintenanceCosts::unionHours(std::vector<WorkInterval> intervals)
{
    double seconds = 0;
    for (const WorkInterval &interval : merged(std::move(intervals))) {
        const int to = interval.to == QTime(0, 0) ? secondsPerDay
                                                  : interval.to.msecsSinceStartOfDay() / 1000;
        seconds += to - interval.from.msecsSinceStartOfDay() / 1000;
    }
    return seconds / 3600.0;
}

} // namespace core::modules
