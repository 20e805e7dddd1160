/*
 * Sums stored records by SQL or by walking a cursor, and writes the results one level up through
 * the module's cursors. PrepocetDoOperaci, PrepocetDoRadku and PrepocetDoHlavicky work on the
 * record their own cursor stands on and do nothing when it is closed or empty, so the caller
 * positions it first and posts the records below. A new piece count goes through
 * rememberPieceCount and then rescale, which hands the old count to PrepocetDoRadku in
 * PuvodniPocetKs.
 */
#include "core/modules/tdmzak/JobRollUps.h"

#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/db/QuotedSql.h"
#include "core/modules/tdmobj/FreshReads.h"
#include "core/services/Money.h"

#include <QScopedValueRollback>

#include <cmath>
#include <map>
#include <utility>

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;
using services::Money;
using tdm2::ensureOpen;

namespace {

// The hours of a row's reports are summed the same way as an operation's, but
// a last-bit difference must not count as a change.
bool sameHours(double a, double b)
{
    // 0.1 + 0.2 differs from 0.3 by about 5.6e-17 and passes as equal; a difference of 0.001 hours
    // does not.
    return std::abs(a - b) < 1e-9;
}

struct OperationSums
{
    double hours = 0;
    double scrap = 0;
    Money labour;
};

// A remembered position to return to; a failed return is ignored.
data::Bookmark positionOf(const data::Dataset &cursor)
{
    // A closed or empty cursor gives a null bookmark, which returnTo takes as nothing to restore.
    return cursor.isActive() && !cursor.isEmpty() ? cursor.bookmark() : data::Bookmark();
}

void returnTo(data::Dataset &cursor, const data::Bookmark &at)
{
    if (!at.isNull() && cursor.isActive())
        cursor.gotoBookmark(at);
}

} // namespace

JobRollUps::JobRollUps(TDMzak &dm)
    : m_dm(dm)
{
}

QString JobRollUps::period(const QDate &date)
{
    // 5 March 2024 gives "202403"; the zero-padded month keeps periods in date order when compared
    // as text.
    return date.isValid() ? date.toString(u"yyyyMM"_s) : QString();
}

QVariant JobRollUps::scalar(const QString &sql, const QVariantList &values) const
{
    db::Connection &connection = m_dm.context().connection;
    return connection.scalar(db::quotedSql(connection, sql), values);
}

QVariant JobRollUps::jobValue(const QVariant &job, const QString &field) const
{
    // The field name becomes part of the statement's text, so it must be a column name; only the
    // job key is bound. An edit of the header not yet posted is not seen here.
    return scalar(u"SELECT {%1} FROM {ZakH} WHERE {CisZak} = ?"_s.arg(field), {job});
}

void JobRollUps::PrepocetDoOperaci()
{
    data::TableDataset &operation = m_dm.fftZakOp;
    if (!operation.isActive() || operation.isEmpty())
        return;
    data::TableDataset &reports = m_dm.fftZakVyk;
    const data::Bookmark at = positionOf(reports);
    // SUM over no reports is NULL and reads as 0, so an operation whose last report is gone
    // returns to zero hours.
    const double hours =
        scalar(u"SELECT SUM({Hodin}) FROM {ZakVyk} WHERE {CisZak} = ? AND {CisVykres} = ? "
               u"AND {PorOp} = ?"_s,
               {operation[u"CisZak"_s].value(), operation[u"CisVykres"_s].value(),
                operation[u"Por"_s].value()})
            .toDouble();
    operation.edit();
    operation[u"RealHodin"_s] = hours;
    // When the job's stored JeDoPlanu is false or null, this roll-up also marks the operation
    // finished; otherwise JeKon keeps its value.
    if (!jobValue(operation[u"CisZak"_s].value(), u"JeDoPlanu"_s).toBool())
        operation[u"JeKon"_s] = true;
    operation.post();
    returnTo(reports, at);
}

void JobRollUps::PrepocetDoRadku()
{
    data::TableDataset &row = m_dm.fftZakR;
    if (!row.isActive() || row.isEmpty())
        return;
    const auto running = m_dm.rollUpRunning();
    const bool bulk = m_dm.HromadnyPrepocetZak;
    data::TableDataset &operations = m_dm.fftZakOp;
    ensureOpen(operations);
    // In bulk the bookmark stays null, so returnTo at the end leaves the operations cursor where
    // the walk ended.
    const data::Bookmark at = bulk ? data::Bookmark() : positionOf(operations);
    const QVariant job = row[u"CisZak"_s].value();
    const QVariant drawing = row[u"CisVykres"_s].value();
    const double pieces = row[u"PocetKs"_s].asFloat();

    db::Connection &connection = m_dm.context().connection;
    std::map<int, OperationSums> sums;
    // One query serves all the row's operations, and its records are grouped in memory by PorOp.
    // The LEFT JOIN keeps reports whose worker is not found, so their hours and scrap still count.
    QSqlQuery reports = connection.exec(
        db::quotedSql(connection,
                      u"SELECT v.{PorOp}, v.{Hodin}, v.{Zmetky}, p.{HodSazba} FROM {ZakVyk} v "
                      u"LEFT JOIN {Pracovnici} p ON p.{OsobniCislo} = v.{OsobniCislo} "
                      u"WHERE v.{CisZak} = ? AND v.{CisVykres} = ?"_s),
        {job, drawing});
    while (reports.next()) {
        OperationSums &sum = sums[reports.value(0).toInt()];
        const double hours = reports.value(1).toDouble();
        sum.hours += hours;
        sum.scrap += reports.value(2).toDouble();
        // Rounding each product matters: two reports of 0.5 hours at 100.0001 give 50.0000 each,
        // 100.0000 together, while one product over the summed hour would give 100.0001.
        sum.labour += Money::product(hours, Money::fromSqlValue(reports.value(3)));
    }

    double realHours = 0;
    double plannedHours = 0;
    double scrap = 0;
    Money labour;
    for (operations.first(); !operations.eof(); operations.next()) {
        // An operation without reports gets a fresh entry of zeros. The row's totals take in only
        // reports whose PorOp matches an operation on the cursor.
        const OperationSums &sum = sums[operations[u"Por"_s].asInt()];
        if (!sameHours(sum.hours, operations[u"RealHodin"_s].asFloat())) {
            operations.edit();
            operations[u"RealHodin"_s] = sum.hours;
            const auto quiet = m_dm.writeWithoutRollUp();
            operations.post();
        }
        realHours += operations[u"RealHodin"_s].asFloat();
        // PlanHodin of an operation is per piece: 0.5 hours on a row of 20 pieces adds 10 planned
        // hours. Real hours are already totals and are not multiplied.
        plannedHours += operations[u"PlanHodin"_s].asFloat() * pieces;
        labour += sum.labour;
        scrap += sum.scrap;
    }

    // rescale sets PuvodniPocetKs while the piece count changes. The header already carries the
    // new count, so going from 10 to 15 gives a ratio of 1.5, and a material record of 4 units
    // costing 100 becomes 6 units costing 150.
    if (m_dm.PuvodniPocetKs > 0) {
        const double ratio = m_dm.fftZakH[u"PocetKs"_s].asFloat() / m_dm.PuvodniPocetKs;
        data::TableDataset &material = m_dm.nxZakMatAll;
        ensureOpen(material);
        // The codes come from a query of their own, so the posts below, made through another
        // cursor, do not decide which record comes next.
        QSqlQuery codes =
            connection.exec(db::quotedSql(connection,
                                          u"SELECT {KodMat} FROM {ZakMat} WHERE {CisZak} = ? "
                                          u"AND {CisVykres} = ?"_s),
                            {job, drawing});
        while (codes.next()) {
            if (!material.findKey({job, drawing, codes.value(0)}))
                continue;
            material.edit();
            material[u"Mnozstvi"_s] = material[u"Mnozstvi"_s].asFloat() * ratio;
            material[u"Kc"_s].setValue(Money::product(ratio, material[u"Kc"_s].asMoney()));
            material.post();
        }
        material.close();
    }
    // Read after the rescaling has been posted, so the sum takes in the new amounts.
    const Money materialMoney = Money::fromSqlValue(
        scalar(u"SELECT CAST(SUM({Kc}) AS BIGINT) FROM {ZakMat} WHERE {CisZak} = ? "
               u"AND {CisVykres} = ?"_s,
               {job, drawing}));

    row.edit();
    row[u"RealHodin"_s] = realHours;
    row[u"PlanHodin"_s] = plannedHours;
    row[u"SumKcMat"_s].setValue(materialMoney);
    row[u"SumKcVyk"_s].setValue(labour);
    // SumKcKoop is the one part not worked out here; it is taken from the row as it stands. With
    // 100 there, 250 of material and 400 of labour the total is 750.
    row[u"SumKc"_s].setValue(row[u"SumKcKoop"_s].asMoney() + materialMoney + labour);
    row[u"Zmetky"_s] = scrap;
    // This post runs the row's save rules, and outside a bulk run those go on to
    // PrepocetDoHlavicky.
    row.post();
    returnTo(operations, at);
}

void JobRollUps::finishOperations()
{
    data::TableDataset &operations = m_dm.fftZakOp;
    ensureOpen(operations);
    const auto quiet = m_dm.writeWithoutRollUp();
    for (operations.first(); !operations.eof(); operations.next()) {
        // Operations already finished are passed over, so they are not written again.
        if (operations[u"JeKon"_s].asBool())
            continue;
        operations.edit();
        operations[u"JeKon"_s] = true;
        operations.post();
    }
}

int JobRollUps::unfinishedOperations(const QVariant &job, bool finishedJob) const
{
    // A null JeKon counts as open. If a job has three open operations, two of them on rows with a
    // DatKon, the answer is 3 for a finished job and 2 otherwise.
    const QString open =
        u"SELECT COUNT(*) FROM {ZakOp} WHERE {CisZak} = ? AND ({JeKon} IS NULL OR {JeKon} = ?)"_s;
    if (finishedJob)
        return scalar(open, {job, false}).toInt();
    return scalar(open + u" AND {CisVykres} IN (SELECT {CisVykres} FROM {ZakR} WHERE "
                         u"{CisZak} = ? AND {DatKon} IS NOT NULL)"_s,
                  {job, false, job})
        .toInt();
}

void JobRollUps::completeReports(const QVariant &job)
{
    // Counting first spares opening and walking the reports when there is nothing to fill in. A
    // report without a Datum does not count for its period, as none can be derived.
    const int missing =
        scalar(u"SELECT COUNT(*) FROM {ZakVyk} WHERE {CisZak} = ? AND ((({Uco} IS NULL OR "
               u"{Uco} = '') AND {Datum} IS NOT NULL) OR {TypOp} IS NULL OR {TypOp} = '')"_s,
               {job})
            .toInt();
    if (missing == 0)
        return;
    data::TableDataset &reports = m_dm.tblZakVykProc;
    tdmobj::openFresh(reports);
    for (reports.first(); !reports.eof(); reports.next()) {
        const bool noPeriod =
            reports[u"Uco"_s].asString().isEmpty() && !reports[u"Datum"_s].isNull();
        const bool noType = reports[u"TypOp"_s].asString().isEmpty();
        if (!noPeriod && !noType)
            continue;
        reports.edit();
        if (noPeriod)
            reports[u"Uco"_s] = period(reports[u"Datum"_s].asDate());
        // The type comes from the operation with the same job, drawing number and position as the
        // report.
        if (noType)
            reports[u"TypOp"_s] = scalar(u"SELECT {TypOp} FROM {ZakOp} WHERE {CisZak} = ? "
                                         u"AND {CisVykres} = ? AND {Por} = ?"_s,
                                         {job, reports[u"CisVykres"_s].value(),
                                          reports[u"PorOp"_s].value()});
        reports.post();
    }
    reports.close();
}

void JobRollUps::PrepocetDoHlavicky()
{
    data::TableDataset &header = m_dm.fftZakH;
    if (!header.isActive() || header.isEmpty())
        return;
    const auto running = m_dm.rollUpRunning();
    const bool bulk = m_dm.HromadnyPrepocetZak;
    data::TableDataset &rows = m_dm.fftZakR;
    ensureOpen(rows);
    const data::Bookmark at = bulk ? data::Bookmark() : positionOf(rows);
    const QVariant job = header[u"CisZak"_s].value();
    const bool finished = header[u"JeKon"_s].asBool();

    // The totals from the stored rows; the rows' cursor moves only where
    // operations are to be finished.
    db::Connection &connection = m_dm.context().connection;
    QSqlQuery sums = connection.exec(
        db::quotedSql(connection,
                      u"SELECT SUM({PlanHodin}), SUM({RealHodin}), CAST(SUM({SumKcMat}) AS "
                      u"BIGINT), CAST(SUM({SumKcKoop}) AS BIGINT), CAST(SUM({SumKcVyk}) AS "
                      u"BIGINT), CAST(SUM({SumKc}) AS BIGINT) FROM {ZakR} WHERE {CisZak} = ?"_s),
        {job});
    // An aggregate without GROUP BY returns exactly one record, even for a job without rows; its
    // hours are then NULL and read as 0.
    sums.next();
    const double planned = sums.value(0).toDouble();
    const double real = sums.value(1).toDouble();
    const Money material = Money::fromSqlValue(sums.value(2));
    const Money subcontracted = Money::fromSqlValue(sums.value(3));
    const Money labour = Money::fromSqlValue(sums.value(4));
    const Money total = Money::fromSqlValue(sums.value(5));
    sums.finish();
    if (unfinishedOperations(job, finished) > 0) {
        // finishOperations works on the operations of the row the cursor stands on, hence the walk
        // row by row. A finished job has all its rows treated, an open one just those with a
        // DatKon.
        for (rows.first(); !rows.eof(); rows.next()) {
            if (!rows[u"DatKon"_s].isNull() || finished)
                finishOperations();
        }
    }
    // A marker date for "no report found": earliest keeps it when the job is not finished or none
    // of its reports has a Datum.
    const QDate noReport(2100, 1, 1);
    QDate earliest = noReport;
    if (finished) {
        const QVariant first =
            scalar(u"SELECT MIN({Datum}) FROM {ZakVyk} WHERE {CisZak} = ?"_s, {job});
        if (!first.isNull())
            earliest = first.toDateTime().date();
    }
    completeReports(job);

    // A header being edited (its piece count changing) takes the totals into
    // its edit; its own save stores them.
    const bool editing = header.isEditing();
    header.edit();
    header[u"SumKc"_s].setValue(total);
    header[u"PlanHodinSum"_s] = planned;
    header[u"RealHodinSum"_s] = real;
    header[u"SumKcMat"_s].setValue(material);
    header[u"SumKcKoop"_s].setValue(subcontracted);
    header[u"SumKcVyk"_s].setValue(labour);
    // In an open header edit this is the count being entered. 120 planned hours over 40 pieces
    // give 3 each; with a count of zero the old PlanHodinKs stays, which avoids a division by
    // zero.
    const double pieces = header[u"PocetKs"_s].asFloat();
    if (pieces > 0)
        header[u"PlanHodinKs"_s] = planned / pieces;
    // With a first report on 28 February 2024 and DatKon on 10 April 2024, the job runs from
    // "202402" to "202404". Without a dated report the start falls back to the end, but only where
    // UcoStart is still empty.
    if (finished) {
        const QDate end = header[u"DatKon"_s].asDate();
        header[u"UcoEnd"_s] = period(end);
        if (earliest != noReport) {
            header[u"DatStart"_s] = earliest;
            header[u"UcoStart"_s] = period(earliest);
        } else if (header[u"UcoStart"_s].asString().isEmpty()) {
            header[u"DatStart"_s] = end;
            header[u"UcoStart"_s] = header[u"UcoEnd"_s].value();
        }
    }
    if (!editing)
        header.post();
    returnTo(rows, at);
}

void JobRollUps::rememberPieceCount(const data::Field &count)
{
    // A null count is kept as 0, which makes rescale do nothing.
    m_countBefore = count.isNull() ? 0 : count.asFloat();
}

void JobRollUps::rescale(const data::Field &count)
{
    // The remembered count is used up here, so a second call without rememberPieceCount in between
    // changes nothing. ZmenaKsBezi stops a rescaling from starting inside another.
    const double before = std::exchange(m_countBefore, 0.0);
    if (m_dm.ZmenaKsBezi || before <= 0)
        return;
    // Both values return to what they were on every way out, exceptions included; a PuvodniPocetKs
    // left set would scale the material again at the next row roll-up.
    const QScopedValueRollback<double> original(m_dm.PuvodniPocetKs, before);
    const QScopedValueRollback<bool> changing(m_dm.ZmenaKsBezi, true);
    const double after = count.asFloat();
    data::TableDataset &rows = m_dm.fftZakR;
    ensureOpen(rows);
    for (rows.first(); !rows.eof(); rows.next()) {
        rows.edit();
        // Rows keep their proportion to the job: when it goes from 10 to 15 pieces, a row of 20
        // goes to 30.
        rows[u"PocetKs"_s] = rows[u"PocetKs"_s].asFloat() / before * after;
        rows.post();
        // Runs after the post so that planned hours use the row's new count; the material is
        // scaled in there as well.
        PrepocetDoRadku();
    }
}

} // namespace core::modules::tdmzak
