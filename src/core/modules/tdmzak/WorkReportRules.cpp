/*
 * Fills in, checks and saves work reports and passes their changes on to the operation, the job
 * and the plan. A change of date, hours or worker sets m_planFollows, which the first rule of the
 * save uses up to update the plan row. After that afterPost rolls the hours up and afterSaved
 * places the job into the plan. ZapisBezPrepoctu skips both of these, so many reports can be
 * written in a row without a recalculation for each.
 */
#include "core/modules/tdmzak/WorkReportRules.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdmzak/ClosedJobGuard.h"
#include "core/modules/tdmzak/JobPlanLink.h"
#include "core/modules/tdmzak/JobRecords.h"
#include "core/modules/tdmzak/JobRollUps.h"
#include "core/modules/tdmzak/JobSave.h"
#include "core/services/DayFraction.h"

#include <utility>

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

WorkReportRules::WorkReportRules(TDMzak &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
{
    data::TableDataset &reports = dm.fftZakVyk;
    reports.setIdentificationFields(u"OsobniCislo;PrijmeniLookUp"_s);
    lookUps.addLookups(
        reports,
        {{u"PrijmeniLookUp"_s, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s,
          u"Prijmeni"_s},
         {u"JmenoLookUp"_s, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s, u"Jmeno"_s},
         {u"KodProfsCalc"_s, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s,
          u"KodProfs"_s},
         {u"HodSazbaCalc"_s, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s,
          u"HodSazba"_s}});
    // Of the report's operation: whether it is finished, and its type.
    lookUps.addLookup(dm.tblZakVykAll, u"JeKonCalc"_s, u"ZakOp"_s, u"byDefault"_s,
                      u"CisZak;CisVykres;PorOp"_s, u"JeKon"_s);
    lookUps.addLookup(dm.tblZakVykProc, u"TypOpCalc"_s, u"ZakOp"_s, u"byDefault"_s,
                      u"CisZak;CisVykres;PorOp"_s, u"TypOp"_s);
    reports.events.beforeInsert += [this](Dataset &) {
        m_dm.guard().check(m_dm.guard().currentJob());
        // Cleared at the start of every insert and edit, so a change left from a cancelled edit
        // cannot reach the plan with the next save.
        m_planFollows = false;
    };
    reports.events.beforeEdit += [this](Dataset &report) {
        m_dm.guard().check(report[u"CisZak"_s].value());
        m_planFollows = false;
    };
    reports.events.onNewRecord += [this](Dataset &report) { newReport(report); };
    reports.events.beforeDelete += [this](Dataset &report) { beforeDelete(report); };
    reports.events.afterDelete += [this](Dataset &) {
        if (!m_dm.guard().cascading())
            m_dm.PrepocetDoOperaci();
    };
    m_save = std::make_unique<JobSave>(
        reports, dm.context().connection, &dm.context().prompt,
        [this](Dataset &report) {
            // Reads and clears the flag in one step, so it is already off while the plan is being
            // updated.
            if (std::exchange(m_planFollows, false))
                m_dm.planLink().ZmenaVykazuDoPlanu(report);
        },
        [this](Dataset &report) { afterPost(report); },
        std::vector<Dataset *>{&dm.fftZakH, &dm.fftZakR, &dm.fftZakOp, &dm.fftZakVyk},
        [this](Dataset &report) { afterSaved(report); });

    // Writing Hodin from the times fires that field's own handler as well, so changed times also
    // mark the plan for an update.
    for (const QString &time : {u"CasStart"_s, u"CasKon"_s})
        reports[time].onChange += [this](Field &changed) { hoursFromTimes(changed.dataset()); };
    // Clearing the date still marks the plan, but leaves Uco at its earlier period.
    reports[u"Datum"_s].onChange += [this](Field &date) {
        m_planFollows = true;
        if (!date.isNull())
            date.dataset()[u"Uco"_s] = JobRollUps::period(date.asDate());
    };
    for (const QString &field : {u"Hodin"_s, u"OsobniCislo"_s})
        reports[field].onChange += [this](Field &) { m_planFollows = true; };
}

WorkReportRules::~WorkReportRules() = default;

void WorkReportRules::newReport(Dataset &report)
{
    const data::TableDataset &operation = m_dm.fftZakOp;
    const bool onOperation = operation.isActive() && !operation.isEmpty();
    // Only a job with JeDoPlanu gets these defaults, and only when there is an operation to take
    // them from.
    if (onOperation
        && m_dm.rollUps().jobValue(report[u"CisZak"_s].value(), u"JeDoPlanu"_s).toBool()) {
        report[u"IDstroje"_s] =
            m_dm.rollUps().jobValue(report[u"CisZak"_s].value(), u"EvidCislo"_s);
        report[u"IDprof"_s] = operation[u"IDprof"_s].value();
        report[u"Hodin"_s] = 0.0;
        report[u"PlanHodin"_s] = operation[u"PlanHodin"_s].value();
        // This is the row's deadline less the operation's lead in days, as calculated in the
        // operation rules.
        report[u"Datum"_s] = operation[u"AktTerminCalc"_s].value();
    }
    report[u"DatCasZapis"_s] = m_dm.context().now();
    if (onOperation)
        report[u"TypOp"_s] = operation[u"TypOp"_s].value();
    // Has to come last: the defaults above run the change handlers, which set the flag as if the
    // user had typed the values.
    m_planFollows = false;
}

// An empty end, or midnight, is the end of the day.
void WorkReportRules::hoursFromTimes(Dataset &report)
{
    if (report[u"CasStart"_s].isNull())
        return;
    // 08:00 to 14:30 gives 6.5 hours; 22:00 with no end gives 2.
    report[u"Hodin"_s] =
        services::hoursBetween(report[u"CasStart"_s].asTime(), report[u"CasKon"_s].asTime());
}

void WorkReportRules::afterPost(Dataset &report)
{
    if (m_dm.ZapisBezPrepoctu)
        return;
    // The roll-up may leave the dataset on another record, so the position is kept and restored to
    // the report just posted.
    const data::Bookmark at = report.bookmark();
    m_dm.PrepocetDoOperaci();
    report.gotoBookmark(at);
}

void WorkReportRules::afterSaved(const Dataset &report)
{
    // Planned and maintenance reports do not trigger planning; an ordinary report does, if its job
    // has JeDoPlanu.
    if (m_dm.ZapisBezPrepoctu || report[u"JePlan"_s].asBool() || report[u"JeUdrzba"_s].asBool())
        return;
    if (m_dm.rollUps().jobValue(report[u"CisZak"_s].value(), u"JeDoPlanu"_s).toBool())
        m_dm.ZakazkaDoPlanu();
}

void WorkReportRules::beforeDelete(Dataset &report)
{
    // A delete made by the recalculation passes without the guard or any question.
    if (m_dm.PrepocetZakBezi)
        return;
    m_dm.guard().check(report[u"CisZak"_s].value());
    m_dm.guard().confirmDeleteYesNo();
    if (report[u"JeUdrzba"_s].asBool())
        data::refusePlain(m_dm.context().prompt, tr("Je již zapsaná údržba. Nelze odstranit!"));
    // An ordinary report needs no more than the dataset's own delete. A planned one also has a
    // plan row, which must go in the same block.
    if (!report[u"JePlan"_s].asBool())
        return;
    JobSave::together(m_dm.context().connection, {&m_dm.fftZakVyk}, [&] {
        m_dm.planLink().removePlanRow(report);
        removeStored(m_dm.fftZakVykAll, report);
    });
}

} // namespace core::modules::tdmzak
