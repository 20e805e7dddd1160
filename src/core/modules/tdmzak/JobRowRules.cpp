/*
 * Attaches the rules of job rows to the events of fftZakR. A save passes through JobSave:
 * beforePost carries a changed drawing number or deadline to the dependent records, the row is
 * written, and the header is rolled up, all in one scope. A delete is checked and confirmed first,
 * then removes the dependent records together, and afterDelete rolls up the header from the rows
 * that remain.
 */
#include "core/modules/tdmzak/JobRowRules.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/WeekDayField.h"
#include "core/data/BoundWrite.h"
#include "core/modules/tdmzak/ClosedJobGuard.h"
#include "core/modules/tdmzak/JobPlanLink.h"
#include "core/modules/tdmzak/JobRecords.h"
#include "core/modules/tdmzak/JobRollUps.h"
#include "core/modules/tdmzak/JobSave.h"


namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

// The handlers hold this object's address, so it must live as long as the rows' events can fire.
JobRowRules::JobRowRules(TDMzak &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
{
    data::TableDataset &rows = dm.fftZakR;
    rows.setIdentificationFields(u"CisVykres;NazevR"_s);
    rows.addCalculatedField(u"calcDenPuv"_s, data::FieldType::String, 10);
    rows.addCalculatedField(u"calcDenAkt"_s, data::FieldType::String, 10);
    rows.addCalculatedField(u"QRcode"_s, data::FieldType::String, 80);
    rows.addCalculatedField(u"RealPocetKs"_s, data::FieldType::Float);
    lookUps.addLookups(
        rows, {{u"NazevPLookUp"_s, u"Partneri"_s, u"byKod"_s, u"Partner"_s, u"Nazev"_s},
               {u"RozbTypLookUp"_s, u"RozbTypPodZak"_s, u"byDefault"_s, u"RozbTyp"_s, u"Nazev"_s}});
    rows.events.onCalcFields += [](Dataset &row) {
        row[u"calcDenPuv"_s] = tdm2::weekDayName(row[u"PuvTermin"_s].asDate());
        row[u"calcDenAkt"_s] = tdm2::weekDayName(row[u"AktTermin"_s].asDate());
        // Job 1234 with drawing V-10/2 gives "[1]1234[2]V-10/2".
        row[u"QRcode"_s] = u"[1]"_s + row[u"CisZak"_s].asString() + u"[2]"_s
                           + row[u"CisVykres"_s].asString();
        // 100 pieces with 3 scrapped leave 97.
        row[u"RealPocetKs"_s] = row[u"PocetKs"_s].asFloat() - row[u"Zmetky"_s].asFloat();
    };

    // A row about to be inserted has no CisZak of its own to look at yet, so the guard is asked
    // about the current job; an edit asks about the row's own.
    rows.events.beforeInsert += [this](Dataset &) {
        m_dm.guard().check(m_dm.guard().currentJob());
    };
    rows.events.beforeEdit += [this](Dataset &row) {
        m_dm.guard().check(row[u"CisZak"_s].value());
    };
    rows.events.onNewRecord += [this](Dataset &row) { newRow(row); };
    rows.events.beforeDelete += [this](Dataset &row) { beforeDelete(row); };
    rows.events.afterDelete += [this](Dataset &) { afterDelete(); };
    m_save = std::make_unique<JobSave>(
        rows, dm.context().connection, &dm.context().prompt,
        [this](Dataset &row) { beforePost(row); },
        [this](Dataset &) {
            // In a bulk run the header is not rolled up after each row, which would sum the whole
            // job again for every row saved.
            if (!m_dm.HromadnyPrepocetZak)
                m_dm.PrepocetDoHlavicky();
        },
        std::vector<Dataset *>{&dm.fftZakH, &dm.fftZakR, &dm.fftZakOp, &dm.fftZakVyk,
                               &dm.nxZakMat});

    // Position 2 under the header drawing V-10 becomes V-10/2. newRow sets Por and leaves
    // CisVykres to this rule.
    rows[u"Por"_s].onChange += [this](Field &position) {
        position.dataset()[u"CisVykres"_s] =
            m_dm.fftZakH[u"CisVykres"_s].asString() + u"/"_s + position.asString();
    };
    // A lead of 5 days before a job deadline of 20 June gives 15 June. Without a job deadline the
    // row's own date stays.
    rows[u"RelPredstih"_s].onChange += [this](Field &lead) {
        const QVariant deadline = m_dm.fftZakH[u"AktTermin"_s].value();
        if (!deadline.isNull())
            lead.dataset()[u"AktTermin"_s] = deadline.toDateTime().addDays(-lead.asInt());
    };
    // Keeps the same sum as PrepocetDoRadku, so the total is right as soon as the subcontracted
    // cost is entered.
    rows[u"SumKcKoop"_s].onChange += [](Field &subcontracted) {
        Dataset &row = subcontracted.dataset();
        row[u"SumKc"_s].setValue(row[u"SumKcMat"_s].asMoney() + subcontracted.asMoney()
                                 + row[u"SumKcVyk"_s].asMoney());
    };
}

JobRowRules::~JobRowRules() = default;

void JobRowRules::newRow(Dataset &row)
{
    const data::TableDataset &job = m_dm.fftZakH;
    // CisZak must already be filled in on the new row, as the next position is looked for within
    // that job.
    row[u"Por"_s] = nextPosition(m_dm.context().connection, u"ZakR"_s, {u"CisZak"_s},
                                 {row[u"CisZak"_s].value()});
    row[u"AktTermin"_s] = job[u"AktTermin"_s].value();
    row[u"Typ"_s] = tr("běžná výroba");
    if (!job[u"Zadavatel"_s].asString().isEmpty())
        row[u"Zadavatel"_s] = job[u"Zadavatel"_s].value();
}

// A new drawing number and a new deadline reach the row's records in the
// row's own save, so a cancelled edit leaves them as they were.
void JobRowRules::beforePost(Dataset &row)
{
    const QString drawing = row[u"CisVykres"_s].asString();
    // The dependent records still carry the old number, so they are found by oldValue: from V-10/2
    // to V-10/3, those under V-10/2 are moved. The job is part of the condition, so the same
    // drawing in another job is untouched. An emptied number is not carried over.
    if (changedInEdit(row, u"CisVykres"_s) && !drawing.isEmpty()) {
        db::Connection &connection = m_dm.context().connection;
        const QVariantList key{drawing, row[u"CisZak"_s].value(),
                               row[u"CisVykres"_s].oldValue()};
        for (const QString &table : {u"ZakVyk"_s, u"ZakOp"_s, u"ZakMat"_s})
            data::boundWrite(connection, table,
                             u"UPDATE {%1} SET {CisVykres} = ? WHERE {CisZak} = ? "
                             u"AND {CisVykres} = ?"_s.arg(table),
                             key);
    }
    // A row given its first deadline has no earlier one to move from, so the plan is left alone.
    if (changedInEdit(row, u"AktTermin"_s) && !row[u"AktTermin"_s].oldValue().isNull())
        m_dm.planLink().followRowDeadline(row);
}

// The row goes with its operations, their reports and its material in one
// transaction; a No or a guard on the way keeps every record.
void JobRowRules::beforeDelete(Dataset &row)
{
    if (m_dm.PrepocetZakBezi)
        return;
    // Both questions come before the first write, so a refusal has nothing to undo.
    m_dm.guard().check(row[u"CisZak"_s].value());
    m_dm.guard().confirmDelete();
    const auto cascade = m_dm.guard().cascade();
    JobSave::together(m_dm.context().connection,
                      {&m_dm.fftZakR, &m_dm.fftZakOp, &m_dm.fftZakVyk, &m_dm.nxZakMat},
                      [&] {
                          for (data::TableDataset *records : {&m_dm.fftZakOp, &m_dm.nxZakMat}) {
                              tdm2::ensureOpen(*records);
                              records->refresh();
                              // Taking the first record until none is left does not depend on
                              // where the cursor lands after a removal.
                              while (!records->isEmpty()) {
                                  records->first();
                                  records->remove();
                              }
                          }
                          removeStored(m_dm.tblZakRupgProc, row);
                      });
}

void JobRowRules::afterDelete()
{
    // A row removed as part of a larger cascade leaves the header alone.
    if (m_dm.guard().cascading())
        return;
    const QVariant job = m_dm.guard().currentJob();
    // The roll-up runs only while the job still has rows in the store.
    if (storedValue(m_dm.context().connection, u"SELECT COUNT(*) FROM {ZakR} WHERE {CisZak} = ?"_s,
                    {job})
            .toInt()
        > 0)
        m_dm.PrepocetDoHlavicky();
}

} // namespace core::modules::tdmzak
