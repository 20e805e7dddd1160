/*
 * Enters a job's work report in the maintenance plan and later keeps the two in step.
 * ZakazkaDoPlanu checks the current report and operation, takes a number and has writePlan store
 * everything in one transaction. Machine, kind and number then link the records: EvidCisloStroje,
 * DruhUdrzby and PC in fftPlan, but IDstroje, IDprof and ProfPC in the report and the plan's other
 * tables. ZmenaVykazuDoPlanu and removePlanRow find the plan by these values, and
 * followRowDeadline shifts the dates of reports already planned.
 */
#include "core/modules/tdmzak/JobPlanLink.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/db/QuotedSql.h"
#include "core/modules/tdmobj/FreshReads.h"
#include "core/modules/tdmzak/JobRollUps.h"
#include "core/modules/tdmzak/JobSave.h"
#include "core/modules/tdmzak/JobScreens.h"

#include <algorithm>

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;
using tdm2::ensureOpen;

namespace {

// Serves both as the type a kind must have to be accepted and as the type written to the plan row,
// so the two can't drift apart.
const QString planType = u"Zakazka"_s;

void plainMessage(Prompt &prompt, const QString &text)
{
    prompt.message(text, Prompt::Icon::None);
}

} // namespace

JobPlanLink::JobPlanLink(TDMzak &dm)
    : m_dm(dm)
{
}

TDM &JobPlanLink::main() const
{
    return m_dm.modules().get<TDM>();
}

// The number continues the highest one used for this machine and kind in the plan and in both
// tables of maintenance records, so a number that has left the plan but lives on in those isn't
// given again. Maxima of 4, 7 and none give 8. With no records at all, each MAX is null and reads
// as 0, so numbering starts at 1.
int JobPlanLink::nextNumber(const QVariant &machine, const QVariant &kind) const
{
    db::Connection &connection = m_dm.context().connection;
    int last = 0;
    for (const QString &sql :
         {u"SELECT MAX({PC}) FROM {Plan} WHERE {EvidCisloStroje} = ? AND {DruhUdrzby} = ?"_s,
          u"SELECT MAX({ProfPC}) FROM {Udrzby} WHERE {EvidCisloStroje} = ? AND {DruhUdrzby} = ?"_s,
          u"SELECT MAX({ProfPC}) FROM {UdrzbyA} WHERE {EvidCisloStroje} = ? AND {DruhUdrzby} = ?"_s})
        last = std::max(last,
                        connection.scalar(db::quotedSql(connection, sql), {machine, kind}).toInt());
    return last + 1;
}

void JobPlanLink::ZakazkaDoPlanu()
{
    data::TableDataset &report = m_dm.fftZakVyk;
    data::TableDataset &operation = m_dm.fftZakOp;
    if (!report.isActive() || report.isEmpty() || !operation.isActive() || operation.isEmpty())
        return;
    const QString operationKind = operation[u"IDprof"_s].asString();
    if (operationKind.isEmpty())
        return;
    Prompt &prompt = m_dm.context().prompt;
    const QString kind = report[u"IDprof"_s].asString();
    // The plan row takes its kind from the report while its material depends on the operation, so
    // the two must agree before anything is written.
    if (kind != operationKind) {
        plainMessage(prompt, tr("Rozdílný druh údržby v operaci a výkazu!"));
        return;
    }
    data::TableDataset &kinds = m_dm.tblDruhyUdrzbyKontr;
    tdmobj::openFresh(kinds);
    if (!kinds.locate(u"Nazev"_s, {kind})) {
        plainMessage(prompt, tr("Druh údržby ") + kind + tr(" nenalezen!"));
        return;
    }
    if (kinds[u"TypUdr"_s].asString() != planType) {
        plainMessage(prompt, tr("Druh údržby není typu Zakazka!"));
        return;
    }
    kinds.close();

    TDM &dm = main();
    // The machine found here stays current for writePlan, which copies the name, cost centre and
    // other values from this cursor. Nothing in between may move it.
    ensureOpen(dm.fftStroje);
    if (!dm.fftStroje.locate(u"EvidCislo"_s, {report[u"IDstroje"_s].value()})) {
        plainMessage(prompt, tr("Stroj nenalezen. Nelze zaplánovat!"));
        return;
    }
    // The register's filter would hide the records the number is taken from.
    data::TableDataset &performed = dm.fftUdrzbyAll;
    if (performed.isFiltered()) {
        performed.setFiltered(false);
        performed.setFilterOptions({});
        if (MaintenanceFilterView *filter = m_dm.maintenanceFilter())
            filter->clearMaintenanceFilter();
    }
    const int number = nextNumber(report[u"IDstroje"_s].value(), kind);
    // The records of the plan, its professions, workers and material and the marks on the job's
    // own records belong together, so a failure on the way must undo them all. The success message
    // waits until the transaction is through.
    try {
        JobSave::together(m_dm.context().connection,
                          {&dm.fftPlan, &dm.fftPlanProfsAll, &dm.fftPlanPracAll, &dm.fftPlanMatAll,
                           &m_dm.nxZakMat, &m_dm.nxZakMatAll, &report},
                          [&] { writePlan(report, number); });
    } catch (const data::Abort &) {
        return; // told already
    } catch (const db::DbError &error) {
        prompt.error(error.userText());
        return;
    }
    prompt.message(tr("Zakazka úspěšně zařazena do plánu!"));
}

// Expects fftStroje on the report's machine, and fftZakOp and fftZakVyk on the current operation
// and report. The report's values are copied first, so the later steps don't depend on its state.
void JobPlanLink::writePlan(const data::Dataset &report, int number)
{
    TDM &dm = main();
    const data::TableDataset &machine = dm.fftStroje;
    const QVariant machineNumber = report[u"IDstroje"_s].value();
    const QVariant kind = report[u"IDprof"_s].value();
    const QVariant date = report[u"Datum"_s].value();
    const QVariant hours = report[u"Hodin"_s].value();
    const QVariant job = report[u"CisZak"_s].value();

    data::TableDataset &plan = dm.fftPlan;
    ensureOpen(plan);
    plan.append();
    plan[u"EvidCisloStroje"_s] = machineNumber;
    plan[u"Nazev"_s] = machine[u"Nazev"_s].value();
    plan[u"DruhUdrzby"_s] = kind;
    plan[u"Datum"_s] = date;
    for (const QString &field :
         {u"BodOdstavky"_s, u"NaklStredisko"_s, u"Umisteni"_s, u"JeNastroj"_s})
        plan[field] = machine[field].value();
    plan[u"DatumP"_s] = date;
    plan[u"DatumHlasit"_s] = date;
    plan[u"Stupen"_s] = QVariant(0);
    plan[u"TypUdr"_s] = planType;
    plan[u"PC"_s] = number;
    plan[u"JeFixObs"_s] = true;
    // A job 1234 named "Pump" gives "Pump [1234]".
    plan[u"Message"_s] = m_dm.rollUps().jobValue(job, u"NazevZak"_s).toString() + u" ["_s
                         + job.toString() + u"]"_s;
    data::TableDataset &kinds = dm.fftStupneUdrzby;
    ensureOpen(kinds);
    // A kind missing from fftStupneUdrzby doesn't stop the planning: the plan row is stored, but
    // without responsible person and profession from the kind and without profession and worker
    // rows.
    const bool kindFound = kinds.locate(u"Nazev"_s, {kind});
    if (kindFound) {
        if (!kinds[u"ZodOsoba"_s].isNull())
            plan[u"ZodOsoba"_s] = kinds[u"ZodOsoba"_s].value();
        if (!kinds[u"ZodProfese"_s].asString().isEmpty())
            plan[u"ZodProfese"_s] = kinds[u"ZodProfese"_s].value();
    }
    plan.post();

    const QVariantList key{machineNumber, kind, number};
    if (kindFound) {
        data::TableDataset &kindProfessions = m_dm.modules().get<TDM2>().fftStupneUdrzbyProfs;
        ensureOpen(kindProfessions);
        data::TableDataset &professions = dm.fftPlanProfsAll;
        data::TableDataset &workers = dm.fftPlanPracAll;
        ensureOpen(professions);
        ensureOpen(workers);
        // Each profession of the kind gets one profession row and one worker row, both with the
        // full hours of the report. Hours aren't divided: a report of 8 hours with two professions
        // gives 8 to each.
        for (kindProfessions.first(); !kindProfessions.eof(); kindProfessions.next()) {
            const QVariant profession = kindProfessions[u"KodProfs"_s].value();
            professions.append();
            professions[u"IDstroje"_s] = key[0];
            professions[u"IDprof"_s] = key[1];
            professions[u"ProfPC"_s] = key[2];
            professions[u"KodProfs"_s] = profession;
            professions[u"Hodiny"_s] = hours;
            professions[u"PocPrac"_s] = 1;
            professions[u"Datum"_s] = date;
            professions.post();
            workers.append();
            workers[u"IDstroje"_s] = key[0];
            workers[u"IDprof"_s] = key[1];
            workers[u"ProfPC"_s] = key[2];
            workers[u"KodProfs"_s] = profession;
            workers[u"OsobniCislo"_s] = report[u"OsobniCislo"_s].value();
            workers[u"Hodiny"_s] = hours;
            workers[u"Datum"_s] = date;
            workers.post();
        }
    }
    // Material is planned only when the operation is marked as using it.
    if (m_dm.fftZakOp[u"JeSpotrMat"_s].asBool()) {
        db::Connection &connection = m_dm.context().connection;
        const QVariant drawing = report[u"CisVykres"_s].value();
        // JePlan may be null as well as false in material not yet planned; comparing with false
        // alone would miss the null rows. Material marked by an earlier planning is left out, so
        // it doesn't enter the plan twice.
        QSqlQuery unplanned = connection.exec(
            db::quotedSql(connection,
                          u"SELECT {KodMat}, {Mnozstvi} FROM {ZakMat} WHERE {CisZak} = ? AND "
                          u"{CisVykres} = ? AND ({JePlan} IS NULL OR {JePlan} = ?)"_s),
            {job, drawing, false});
        data::TableDataset &planned = dm.fftPlanMatAll;
        data::TableDataset &material = m_dm.nxZakMatAll;
        ensureOpen(planned);
        ensureOpen(material);
        while (unplanned.next()) {
            planned.append();
            planned[u"IDstroje"_s] = key[0];
            planned[u"IDprof"_s] = key[1];
            planned[u"ProfPC"_s] = key[2];
            planned[u"KodMat"_s] = unplanned.value(0);
            planned[u"Mnozstvi"_s] = unplanned.value(1);
            planned[u"Datum"_s] = date;
            planned.post();
            // The mark is set through the dataset, not by the query being read. It is what keeps
            // the next planning from taking this material again.
            if (material.findKey({job, drawing, unplanned.value(0)})) {
                material.edit();
                material[u"JePlan"_s] = true;
                material.post();
            }
        }
        // The marks went in through nxZakMatAll, so nxZakMat, which shows the same table, has to
        // catch up with the stored rows.
        tdm2::showStored(m_dm.nxZakMat);
    }

    data::TableDataset &reports = m_dm.fftZakVyk;
    // The report receives the plan number last. From here on ProfPC leads back to the plan row,
    // and JePlan tells the other methods that there is one.
    reports.edit();
    reports[u"ProfPC"_s] = number;
    reports[u"JePlan"_s] = true;
    // Must be alive when the report is posted, hence the named variable. Only the number and the
    // mark change, so there are no hours to roll up.
    const auto quiet = m_dm.writeWithoutRollUp();
    reports.post();
}

// Carries a changed date, worker or hours of a planned report over to its plan. Machine, kind and
// number serve as the search key, so a change of one of these would not find the old plan row. A
// report not in the plan, or one whose plan row is gone, passes without a message.
void JobPlanLink::ZmenaVykazuDoPlanu(const data::Dataset &report)
{
    if (!report[u"JePlan"_s].asBool())
        return;
    TDM &dm = main();
    data::TableDataset &plan = dm.fftPlan;
    ensureOpen(plan);
    const QVariantList key{report[u"IDstroje"_s].value(), report[u"IDprof"_s].value(),
                           report[u"ProfPC"_s].value()};
    if (!plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, key))
        return;
    const QVariant date = report[u"Datum"_s].value();
    const QVariant hours = report[u"Hodin"_s].value();
    const QVariant worker = report[u"OsobniCislo"_s].value();
    // Only DatumP follows the report; Datum and DatumHlasit keep the day given at planning.
    // Comparing first avoids a write when nothing differs, as with the professions and workers
    // below.
    if (plan[u"DatumP"_s].value() != date) {
        plan.edit();
        plan[u"DatumP"_s] = date;
        plan.post();
    }
    data::TableDataset &professions = dm.fftPlanProfsAll;
    data::TableDataset &workers = dm.fftPlanPracAll;
    ensureOpen(professions);
    ensureOpen(workers);
    // The range limits the walk to the professions of this plan row, and the key extended by
    // KodProfs does the same for the workers. Both must be cancelled at the end, or the shared
    // datasets would stay narrowed for their next user.
    professions.setRange(key, key);
    for (professions.first(); !professions.eof(); professions.next()) {
        const QVariantList professionKey = key + QVariantList{professions[u"KodProfs"_s].value()};
        workers.setRange(professionKey, professionKey);
        // The rows are collected before any is edited, because a changed date or worker may move a
        // row within the current order, and a walk that edits as it goes could then skip a row or
        // meet it twice.
        std::vector<data::Bookmark> rows;
        for (workers.first(); !workers.eof(); workers.next())
            rows.push_back(workers.bookmark());
        for (const data::Bookmark &row : rows) {
            if (!workers.gotoBookmark(row))
                continue;
            if (workers[u"Datum"_s].value() == date && workers[u"Hodiny"_s].value() == hours
                && workers[u"OsobniCislo"_s].value() == worker)
                continue;
            workers.edit();
            workers[u"Datum"_s] = date;
            workers[u"Hodiny"_s] = hours;
            workers[u"OsobniCislo"_s] = worker;
            workers.post();
        }
        if (professions[u"Datum"_s].value() != date || professions[u"Hodiny"_s].value() != hours) {
            professions.edit();
            professions[u"Datum"_s] = date;
            professions[u"Hodiny"_s] = hours;
            professions.post();
        }
    }
    workers.cancelRange();
    professions.cancelRange();
    plainMessage(m_dm.context().prompt, tr("Provedena změna plánu!"));
}

// Takes a report's entry out of the plan. A missing machine is refused with a message, while a
// missing plan entry just ends the call, since there is nothing left to remove.
void JobPlanLink::removePlanRow(const data::Dataset &report)
{
    TDM &dm = main();
    ensureOpen(dm.fftStroje);
    if (!dm.fftStroje.locate(u"EvidCislo"_s, {report[u"IDstroje"_s].value()}))
        data::refusePlain(m_dm.context().prompt, tr("Stroj nenalezen. Nelze odstranit!"));
    data::TableDataset &items = dm.fftPlanDetail;
    ensureOpen(items);
    // The search names only kind and number, and numbers are counted separately for each machine.
    // It therefore relies on fftStroje standing on the report's machine, which the step above
    // ensures.
    if (!items.locate(u"DruhUdrzby;PC"_s,
                      {report[u"IDprof"_s].value(), report[u"ProfPC"_s].value()}))
        return;
    items.remove();
    plainMessage(m_dm.context().prompt, tr("Zakázka z plánu odstraněna!"));
}

// Moves the planned reports of a job row to its new deadline. Each operation has its own lead: a
// deadline of 20 May and a lead of 2 days give 18 May for its reports. The inner walk expects
// fftZakVyk to hold the reports of the operation the outer one stands on.
void JobPlanLink::followRowDeadline(const data::Dataset &row)
{
    data::TableDataset &operations = m_dm.fftZakOp;
    data::TableDataset &reports = m_dm.fftZakVyk;
    ensureOpen(operations);
    ensureOpen(reports);
    const data::Bookmark at = operations.isEmpty() ? data::Bookmark() : operations.bookmark();
    const QDateTime deadline = row[u"AktTermin"_s].asDateTime();
    // Holds off the roll-up for the whole walk; only dates change, so the sums of hours stay
    // right.
    const auto quiet = m_dm.writeWithoutRollUp();
    for (operations.first(); !operations.eof(); operations.next()) {
        const QDateTime due = deadline.addDays(-operations[u"RelPredstih"_s].asInt());
        for (reports.first(); !reports.eof(); reports.next()) {
            // Reports outside the plan keep their date, as do those already on the due day.
            if (!reports[u"JePlan"_s].asBool() || reports[u"Datum"_s].asDateTime() == due)
                continue;
            reports.edit();
            reports[u"Datum"_s] = due;
            reports.post();
        }
    }
    // Puts the operations back on the row the user had before the walk.
    if (!at.isNull())
        operations.gotoBookmark(at);
}

} // namespace core::modules::tdmzak
