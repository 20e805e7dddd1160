/*
 * Moves a sub-assembly's open material onto a stock slip in two phases. fillSlip adds a slip line
 * for each open row and remembers the job, the drawing and the codes; markIssued later sets
 * JeVydejka on exactly those codes. The members carry this state between the two calls, so both
 * must go to the same object, with markIssued after the slip is fixed. Open rows are read from the
 * database and not from the nxZakMat cursor.
 */
#include "jobs/JobMaterialIssue.h"

#include "core/data/AfterRollback.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/TDMzak.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

JobMaterialIssue::JobMaterialIssue(core::modules::TDMzak &jobs, core::modules::TDMsklad &stock)
    : m_jobs(jobs)
    , m_stock(stock)
{
}

bool JobMaterialIssue::hasMaterial() const
{
    const core::data::TableDataset &material = m_jobs.nxZakMat;
    return material.isActive() && !material.isEmpty();
}

// A NULL JeVydejka counts as open, just like false. The condition must stay the same as in
// fillSlip, or the item would be offered for other rows than the slip receives.
QStringList JobMaterialIssue::openCodes() const
{
    const core::data::TableDataset &row = m_jobs.fftZakR;
    if (!row.isActive() || row.isEmpty())
        return {};
    core::db::Connection &connection = m_jobs.context().connection;
    QSqlQuery open = connection.exec(
        core::db::quotedSql(connection,
                            u"SELECT {KodMat} FROM {ZakMat} WHERE {CisZak} = ? AND {CisVykres} = ? "
                            u"AND ({JeVydejka} IS NULL OR {JeVydejka} = ?) ORDER BY {KodMat}"_s),
        {row[u"CisZak"_s].value(), row[u"CisVykres"_s].value(), false});
    QStringList codes;
    while (open.next())
        codes.append(open.value(0).toString());
    return codes;
}

bool JobMaterialIssue::offered() const
{
    const core::data::TableDataset &job = m_jobs.fftZakH;
    // openCodes comes last because it runs a query, which an inactive, empty or finished job does
    // not need.
    return job.isActive() && !job.isEmpty() && !job[u"JeKon"_s].asBool() && !openCodes().isEmpty();
}

void JobMaterialIssue::fillSlip()
{
    core::data::TableDataset &head = m_stock.fftSklDokH;
    if (!head.isActive() || head.isEmpty())
        return;
    core::db::Connection &connection = m_jobs.context().connection;
    // The lines below copy DrP from the head, so the head must have its kind before the first line
    // is appended. A kind already chosen is kept.
    if (head[u"DrP"_s].asString().trimmed().isEmpty()) {
        QSqlQuery kind = connection.exec(
            core::db::quotedSql(connection,
                                u"SELECT {DrP}, {Zn}, {Dim1}, {Dim2}, {NaklStred}, {Dim4} FROM "
                                u"{DruhyPoh} WHERE {Zn} = ? ORDER BY {DrP}"_s),
            {u"V"_s});
        head.edit();
        // The first kind by DrP wins when several have the sign. Values are copied by position, so
        // the field list must keep the order of the SELECT.
        if (kind.next()) {
            const QStringList fields{u"DrP"_s,  u"Zn"_s,        u"Dim1"_s,
                                     u"Dim2"_s, u"NaklStred"_s, u"Dim4"_s};
            for (int i = 0; i < fields.size(); ++i)
                head[fields.at(i)] = kind.value(i);
        } else {
            head[u"DrP"_s] = fallbackKind;
        }
        head.post();
    }
    const core::data::TableDataset &row = m_jobs.fftZakR;
    QSqlQuery open = connection.exec(
        core::db::quotedSql(
            connection,
            u"SELECT {KodMat}, {Mnozstvi} FROM {ZakMat} WHERE {CisZak} = ? AND "
            u"{CisVykres} = ? AND ({JeVydejka} IS NULL OR {JeVydejka} = ?) ORDER BY "
            u"{KodMat}"_s),
        {row[u"CisZak"_s].value(), row[u"CisVykres"_s].value(), false});
    core::data::TableDataset &lines = m_stock.fftSklDokR;
    if (!lines.isActive())
        lines.open();
    m_job = row[u"CisZak"_s].value();
    m_drawing = row[u"CisVykres"_s].value();
    // Codes left from an earlier slip that was not marked would otherwise be updated under the new
    // job and drawing.
    m_onSlip.clear();
    while (open.next()) {
        lines.append();
        lines[u"KodPol"_s] = open.value(0);
        lines[u"Vydej"_s] = open.value(1);
        lines[u"DrP"_s] = head[u"DrP"_s].value();
        lines.post();
        m_onSlip.append(open.value(0).toString());
    }
}

void JobMaterialIssue::markIssued()
{
    // With no codes remembered, or after a call that has already marked them, there is nothing to
    // do.
    if (m_onSlip.isEmpty())
        return;
    core::db::Connection &connection = m_jobs.context().connection;
    core::db::SaveScope scope(connection, core::data::rereadCursors({&m_jobs.nxZakMat}));
    const QString sql = core::db::quotedSql(
        connection,
        u"UPDATE {ZakMat} SET {JeVydejka} = ? WHERE {CisZak} = ? AND {CisVykres} = ? "
        u"AND {KodMat} = ?"_s);
    // The remembered keys are used here, not the current row. A code listed twice only repeats the
    // same update.
    for (const QString &code : m_onSlip)
        connection.exec(sql, {true, m_job, m_drawing, code});
    scope.commit();
    // Cleared only after the commit, so leaving earlier by an exception keeps the codes for
    // another call.
    m_onSlip.clear();
    if (m_jobs.nxZakMat.isActive())
        m_jobs.nxZakMat.refresh();
}

} // namespace jobs
