/*
 * Ties the rules of job operations to the events of fftZakOp, so they run with the dataset's own
 * inserts, edits, posts and deletes. Changes first pass the closed-job guard; posts go through
 * JobSave, which gets beforePost for the reports' numbers and the row roll-up as its second rule.
 * ZapisBezPrepoctu and the guard's cascading state hold the roll-up back while many records are
 * written or removed. The static handlers work on the dataset of the changed field, which lets
 * template operations use them too.
 */
#include "core/modules/tdmzak/OperationRules.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/RecordGuards.h"
#include "core/data/BoundWrite.h"
#include "core/modules/tdmzak/ClosedJobGuard.h"
#include "core/modules/tdmzak/JobRecords.h"
#include "core/modules/tdmzak/JobSave.h"
#include "core/services/DayFraction.h"

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

OperationRules::OperationRules(TDMzak &dm)
    : m_dm(dm)
{
    data::TableDataset &operations = dm.fftZakOp;
    operations.setIdentificationFields(u"CisVykres;Por;TypOp"_s);
    operations[u"PlanHodinMin"_s].setDisplayFormat(u"hh:mm"_s);
    operations.addCalculatedField(u"PlanHodinSumCalc"_s, data::FieldType::Float);
    operations.addCalculatedField(u"AktTerminCalc"_s, data::FieldType::DateTime);
    // Both values depend on the current row of fftZakR as well as on the operation.
    operations.events.onCalcFields += [this](Dataset &operation) {
        operation[u"PlanHodinSumCalc"_s] = plannedForRow(operation);
        const QVariant deadline = m_dm.fftZakR.isActive() && !m_dm.fftZakR.isEmpty()
                                      ? m_dm.fftZakR[u"AktTermin"_s].value()
                                      : QVariant();
        // The lead is in days and is subtracted: AktTermin 20 May with RelPredstih 3 gives 17 May.
        // Without a row or a deadline the field is null.
        operation[u"AktTerminCalc"_s] =
            deadline.isNull()
                ? QVariant()
                : QVariant(deadline.toDateTime().addDays(-operation[u"RelPredstih"_s].asInt()));
    };
    // The job comes from the guard, since there is no new record yet whose CisZak could be read.
    operations.events.beforeInsert += [this](Dataset &) {
        m_dm.guard().check(m_dm.guard().currentJob());
    };
    operations.events.beforeEdit += [this](Dataset &operation) {
        m_dm.guard().check(operation[u"CisZak"_s].value());
    };
    operations.events.onNewRecord += [this](Dataset &operation) { newOperation(operation); };
    operations.events.beforeDelete += [this](Dataset &operation) { beforeDelete(operation); };
    operations.events.afterDelete += [this](Dataset &) {
        if (!m_dm.guard().cascading())
            m_dm.PrepocetDoRadku();
    };
    m_save = std::make_unique<JobSave>(
        operations, dm.context().connection, &dm.context().prompt,
        [this](Dataset &operation) { beforePost(operation); },
        [this](Dataset &) {
            if (!m_dm.ZapisBezPrepoctu)
                m_dm.PrepocetDoRadku();
        },
        std::vector<Dataset *>{&dm.fftZakH, &dm.fftZakR, &dm.fftZakOp, &dm.fftZakVyk});
    operations[u"TypOp"_s].onChange += [this](Field &type) { typeChanged(m_dm, type); };
    operations[u"PlanHodin"_s].onChange += [](Field &hours) { plannedHoursChanged(hours); };
    operations[u"JeKon"_s].onChange += [this](Field &finished) { spread(finished.dataset()); };
}

OperationRules::~OperationRules() = default;

void OperationRules::typeChanged(TDMzak &dm, Field &type)
{
    if (type.isNull() || type.asString().isEmpty())
        return;
    data::TableDataset &types = dm.fftTypyOperaci;
    tdm2::ensureOpen(types);
    // locate also moves the types to the matching record, from which the name is read below. The
    // refusal has to leave the method, or the name of some other type would be copied.
    if (!types.locate(u"Typ"_s, {type.value()}))
        tdm2::RecordGuards::refuseAndCancel(dm.context().prompt, type.dataset(),
                                            tr("Kód Operace není v číselníku."));
    type.dataset()[u"NazevOp"_s] = types[u"Nazev"_s].value();
}

void OperationRules::plannedHoursChanged(Field &hours)
{
    // The hours pass through a fraction of a day: 1.5 hours are 0.0625 of a day, shown as 01:30.
    hours.dataset()[u"PlanHodinMin"_s] =
        services::timeOfFraction(services::hoursToFraction(hours.asFloat()));
}

double OperationRules::plannedForRow(const Dataset &operation) const
{
    const data::TableDataset &row = m_dm.fftZakR;
    // Without a current row the pieces count as 0, and so does the result. With PlanHodin 1.5 and
    // 4 pieces it is 6.
    const double pieces = row.isActive() && !row.isEmpty() ? row[u"PocetKs"_s].asFloat() : 0;
    return operation[u"PlanHodin"_s].asFloat() * pieces;
}

void OperationRules::newOperation(Dataset &operation)
{
    // Numbers run per job and drawing, so the same Por can occur under another CisVykres.
    operation[u"Por"_s] = nextPosition(m_dm.context().connection, u"ZakOp"_s,
                                       {u"CisZak"_s, u"CisVykres"_s},
                                       {operation[u"CisZak"_s].value(),
                                        operation[u"CisVykres"_s].value()});
    if (m_dm.fftZakH.isActive() && !m_dm.fftZakH.isEmpty())
        operation[u"IDradyZak"_s] = m_dm.fftZakH[u"IDradyZak"_s].value();
}

// A new number reaches the operation's reports in the operation's own save.
void OperationRules::beforePost(Dataset &operation)
{
    // The old value is the number the stored reports still carry. Without one there are no reports
    // to move.
    const QVariant before = operation[u"Por"_s].oldValue();
    if (!changedInEdit(operation, u"Por"_s) || before.isNull() || operation[u"Por"_s].isNull())
        return;
    // Changing Por from 10 to 20 moves the reports with PorOp 10 to 20, within this job and
    // drawing only.
    data::boundWrite(m_dm.context().connection, u"ZakVyk"_s,
                     u"UPDATE {ZakVyk} SET {PorOp} = ? WHERE {CisZak} = ? AND {CisVykres} = ? "
                     u"AND {PorOp} = ?"_s,
                     {operation[u"Por"_s].value(), operation[u"CisZak"_s].value(),
                      operation[u"CisVykres"_s].value(), before});
}

// The operation's planned hours for its row go to its reports by their
// share of the real hours (a single report takes them all).
void OperationRules::spread(Dataset &operation)
{
    // The loop below writes to whatever reports fftZakVyk currently holds, so it must stand on
    // this operation.
    data::TableDataset &reports = m_dm.fftZakVyk;
    tdm2::ensureOpen(reports);
    const int count = reports.recordCount();
    const double planned = plannedForRow(operation);
    const double real = operation[u"RealHodin"_s].asFloat();
    // Several reports without real hours have no shares, so they keep their values and nothing is
    // divided by zero.
    if (count == 0 || (count > 1 && real == 0))
        return;
    const auto quiet = m_dm.writeWithoutRollUp();
    for (reports.first(); !reports.eof(); reports.next()) {
        reports.edit();
        // With 12 planned and 8 real hours, reports of 2 and 6 hours get 3 and 9.
        reports[u"PlanHodin"_s] =
            count == 1 ? planned : planned * reports[u"Hodin"_s].asFloat() / real;
        reports.post();
    }
}

void OperationRules::beforeDelete(Dataset &operation)
{
    m_dm.guard().check(operation[u"CisZak"_s].value());
    // During a recalculation only the guard is asked; the reports are not touched from here.
    if (m_dm.PrepocetZakBezi)
        return;
    // Keeps the reports' own afterDelete from rolling up after each removal.
    const auto cascade = m_dm.guard().cascade();
    JobSave::together(m_dm.context().connection, {&m_dm.fftZakOp, &m_dm.fftZakVyk}, [&] {
        data::TableDataset &reports = m_dm.fftZakVyk;
        tdm2::ensureOpen(reports);
        reports.refresh();
        // Each report goes through its own delete rules. The loop relies on remove either taking
        // the record away or throwing.
        while (!reports.isEmpty()) {
            reports.first();
            reports.remove();
        }
        removeStored(m_dm.fftZakOpAll, operation);
    });
}

} // namespace core::modules::tdmzak
