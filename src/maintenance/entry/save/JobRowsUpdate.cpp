/*
 * Writes a saved record's outcome onto the job or plan rows that share its machine, kind and pc,
 * and branches on the record's type. Deployment plan rows and job operations take one direct
 * UPDATE. A work report is read first, updated by SQL and then posted again through the TDMzak
 * datasets. A key that matches no row changes nothing and raises no error here.
 */
#include "maintenance/entry/save/JobRowsUpdate.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "maintenance/entry/save/SaveRecord.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// The placeholders take machine, kind and pc in this order. A condition added after the key needs
// its value appended after those three.
const QString reportKey = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;

} // namespace

JobRowsUpdate::JobRowsUpdate(core::data::DataModules &modules, int job)
    : m_modules(modules)
    , m_job(job)
{
}

void JobRowsUpdate::run(const SaveRecord &record, const Worker &worker)
{
    const QVariantList key{record.machine, record.kind, record.pc};
    core::db::Connection &db = m_modules.context().connection;
    // The machine is bound twice, once for each tool column, and then again as the first value of
    // the key it leaves out: the six values are false, true, machine, machine, kind, pc.
    if (record.type == u"Nasazovani"_s) {
        // The item is kept under the mounted tool, or under the removed one
        // on a row that only takes a tool off.
        db.exec(u"UPDATE NasazPlan SET JePlan = ?, JeUdrzba = ? WHERE (EvcNastroj = ? OR "
                "(COALESCE(EvcNastroj, '') = '' AND DemNastr = ?)) AND IDprof = ? AND ProfPC = ?"_s,
                QVariantList{false, true, record.machine} + key);
        return;
    }
    if (record.type != u"Zakazka"_s)
        return;
    if (core::modules::tdm2::installationRule(m_modules.get<core::modules::TDM>(),
                                              u"EntryJobOperationInstallation"_s))
        finishOperation(record);
    else
        writeOffReport(record, worker);
}

void JobRowsUpdate::finishOperation(const SaveRecord &record)
{
    const QVariantList key{record.machine, record.kind, record.pc};
    core::db::Connection &db = m_modules.context().connection;
    // The job the entry was started for wins; with m_job 0 and a record job of 512, the operation
    // of job 512 is meant.
    const int job = m_job >= 1 ? m_job : record.job.toInt();
    QString where = reportKey;
    QVariantList values = key;
    // Of several operations of the key, the one of the job.
    if (db.scalar(u"SELECT COUNT(*) FROM ZakOp WHERE "_s + reportKey, key).toInt() >= 2) {
        where += u" AND CisZak = ?"_s;
        values.append(job);
    }
    // The SET values come before the WHERE values. A single matching operation is finished without
    // comparing its job.
    db.exec(u"UPDATE ZakOp SET JeKon = ?, JePlan = ?, JeUdrzba = ? WHERE "_s + where,
            QVariantList{true, false, true} + values);
}

void JobRowsUpdate::writeOffReport(const SaveRecord &record, const Worker &worker)
{
    const QVariantList key{record.machine, record.kind, record.pc};
    core::db::Connection &db = m_modules.context().connection;
    QString where = reportKey;
    QVariantList values = key;
    // Of several reports of the key, the one of the job the entry came from.
    if (db.scalar(u"SELECT COUNT(*) FROM ZakVyk WHERE "_s + reportKey, key).toInt() > 1) {
        where += u" AND CisZak = ?"_s;
        values.append(m_job);
    }
    // Job, drawing and operation are read from the report itself, since postThroughJobs needs them
    // to find the same row.
    QSqlQuery report =
        db.exec(u"SELECT CisZak, CisVykres, PorOp FROM ZakVyk WHERE "_s + where, values);
    if (!report.next())
        return;
    const int job = report.value(0).toInt();
    const QString drawing = report.value(1).toString();
    const QVariant operation = report.value(2);
    // The job found above binds between the five SET values and the key. Missing hours are stored
    // as 0.
    db.exec(u"UPDATE ZakVyk SET CasStart = ?, CasKon = ?, Hodin = ?, JePlan = ?, JeUdrzba = ? "
            "WHERE CisZak = ? AND "_s
                + where,
            QVariantList{worker.from, worker.to, worker.hours.isNull() ? 0.0 : worker.hours, false,
                         true, job}
                + values);
    postThroughJobs(job, drawing, operation, record);
}

void JobRowsUpdate::postThroughJobs(int job, const QString &drawing, const QVariant &operation,
                                    const SaveRecord &record)
{
    auto &jobs = m_modules.get<core::modules::TDMzak>();
    for (core::data::TableDataset *rows :
         {&jobs.fftZakH, &jobs.fftZakR, &jobs.fftZakOp, &jobs.fftZakVyk})
        if (!rows->isActive())
            rows->open();
    // The lookup goes from job to drawing to operation to report and stops at the first miss,
    // which skips the second save but keeps the UPDATE already made.
    if (!jobs.fftZakH.locate(u"CisZak"_s, {job}) || !jobs.fftZakR.locate(u"CisVykres"_s, {drawing})
        || !jobs.fftZakOp.locate(u"Por"_s, {operation})
        || !jobs.fftZakVyk.locate(u"IDstroje;IDprof;ProfPC"_s,
                                  {record.machine, record.kind, record.pc}))
        return;
    // No field is assigned between edit and post: the values are already in the table, and the
    // post alone is wanted.
    jobs.fftZakVyk.edit();
    jobs.fftZakVyk.post();
}

} // namespace maintenance::entry
