/*
 * Recomputes the costs, times or timeliness counts of the cost centres and sums them up the centre
 * tree. compute() reads the tree with its stored totals, clears them when there is a period to
 * total, adds the records' sums to each centre's own figures, rolls these up level by level and
 * writes the result back. The fixed arrays of figures in CentreTotals are the shared state: an
 * index means the same in the column lists, the queries and the writing. Codes without a centre
 * travel along as unassigned lines but are not stored.
 */
#include "costs/centres/CostCentreRollUps.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"

#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace costs::centres {

// A row of NaklStrediska while it is worked on. The stored level is kept beside the computed one
// in totals so that write() can tell whether it changed; -1 stands for none stored and differs
// from every computed depth. Unassigned lines keep id 0 and a null parent.
struct CostCentreRollUps::Centre
{
    qint64 id = 0;
    QVariant parent;
    int storedLevel = -1;
    CentreTotals totals;
};

namespace {

// The position here is the index into ownCosts. addIssues relies on material being 2.
const QString costColumns[] = {u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s,
                               u"ProstojNaklady"_s};
// Real hours at 0 to 2, planned at 3 to 5; the sums in addTimes come in this order.
const QString timeColumns[] = {u"RealCasUdr"_s, u"RealCasOpr"_s, u"RealCasProstoj"_s,
                               u"PlanCasUdr"_s, u"PlanCasOpr"_s, u"PlanCasProstoj"_s};
// The rolled-up columns beside the own ones, in the same order.
const QString rolledCostColumns[] = {u"SumaIntNaklady"_s, u"SumaExtNaklady"_s, u"SumaMatNaklady"_s,
                                     u"SumaProstojNaklady"_s};
const QString rolledTimeColumns[] = {u"SumRealCasUdr"_s,     u"SumRealCasOpr"_s,
                                     u"SumRealCasProstoj"_s, u"SumPlanCasUdr"_s,
                                     u"SumPlanCasOpr"_s,     u"SumPlanCasProstoj"_s};
// 0 counts all the records, 1 those on the planned day, 2 within tolerance, 3 outside it;
// addTimeliness uses these numbers as indexes.
const QString countColumns[] = {u"PocUdr"_s, u"PocUdrDen"_s, u"PocUdrTol"_s, u"PocUdrNe"_s};
const QString rolledCountColumns[] = {u"SumPocUdr"_s, u"SumPocUdrDen"_s, u"SumPocUdrTol"_s,
                                      u"SumPocUdrNe"_s};

// The records of the period: whole days from the first to the last.
QString periodCondition(const RollUpRequest &request, QVariantList &values,
                        const QString &day = u"U.Datum"_s)
{
    // The values stay as the caller made them, here empty, to match a statement without
    // placeholders.
    if (request.wholeHistory)
        return {};
    // The upper bound is the midnight after the last day and is itself excluded. With the 31st as
    // the last day, a record from 23:59 on the 31st counts and one from 0:00 on the next day does
    // not.
    values = {QDateTime(request.from, QTime(0, 0)), QDateTime(request.to.addDays(1), QTime(0, 0))};
    return u" WHERE %1 >= ? AND %1 < ?"_s.arg(day);
}

} // namespace

CostCentreRollUps::CostCentreRollUps(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

bool CostCentreRollUps::confirmed(const RollUpRequest &request)
{
    // The question is asked just for the whole history; a run over a period passes unasked.
    return !request.wholeHistory
        || m_prompt.confirm(tr("Opravdu spustit přepočet za celé období?") + u"\n\r"_s
                            + tr("Výpočet může trvat delší dobu!"));
}

RollUpRun CostCentreRollUps::compute(const RollUpRequest &request)
{
    const bool issues = request.stockIssues && request.measure == RollUpRequest::Measure::Costs;
    // Comes before addIssues, which multiplies by the prices filled in here.
    if (issues)
        repairIssuePrices();
    std::vector<Centre> centres = readCentres();
    // Without a valid period nothing is summed: the run carries the stored totals, and write()
    // gets nullptr and corrects levels alone.
    const bool totalled = request.wholeHistory || (request.from.isValid() && request.to.isValid());
    if (totalled) {
        // Everything but code, name and level is cleared, because the sums are added on: a stored
        // 100 and a new 40 would otherwise make 140.
        for (Centre &centre : centres)
            centre.totals =
                CentreTotals{centre.totals.code, centre.totals.name, centre.totals.level};
        if (request.measure == RollUpRequest::Measure::Costs) {
            // Both calls add to the own costs, and each ends with a roll-up rebuilt from them, so
            // the second does not double the first. It also finds the unassigned lines of the
            // first by their code.
            if (issues)
                addIssues(centres, request);
            addCosts(centres, request);
        } else if (request.measure == RollUpRequest::Measure::Times)
            addTimes(centres, request);
        else
            addTimeliness(centres, request);
    }
    write(centres, totalled ? &request : nullptr);
    RollUpRun run{request, totalled, {}};
    run.centres.reserve(centres.size());
    // Moves the totals out, so this has to follow write().
    for (Centre &centre : centres)
        run.centres.push_back(std::move(centre.totals));
    return run;
}

// The centres in the tree's order with their depth; with the totals they
// hold now, the rolled-up ones included.
std::vector<CostCentreRollUps::Centre> CostCentreRollUps::readCentres() const
{
    // The columns are read back by position, so this order and the reading loops below have to
    // change together.
    QStringList columns{u"Blok_ID"_s, u"BlokParent_ID"_s, u"Kod"_s, u"Nazev"_s, u"Level"_s};
    for (const QString &column : costColumns)
        columns.append(column);
    for (const QString &column : rolledCostColumns)
        columns.append(column);
    for (const QString &column : timeColumns)
        columns.append(column);
    for (const QString &column : rolledTimeColumns)
        columns.append(column);
    for (const QString &column : countColumns)
        columns.append(column);
    for (const QString &column : rolledCountColumns)
        columns.append(column);
    auto rows =
        m_connection.select(u"SELECT "_s + columns.join(u", "_s) + u" FROM NaklStrediska"_s);
    std::vector<Centre> read;
    while (rows->next()) {
        Centre centre;
        centre.id = rows->value(0).toLongLong();
        centre.parent = rows->value(1);
        centre.totals.code = rows->value(2).toString();
        centre.totals.name = rows->value(3).toString();
        centre.storedLevel = rows->value(4).isNull() ? -1 : rows->value(4).toInt();
        // Own costs are in columns 5 to 8 and rolled ones in 9 to 12, own times in 13 to 18 and
        // rolled ones in 19 to 24, own counts in 25 to 28 and rolled ones in 29 to 32.
        int column = 5;
        for (Money &amount : centre.totals.ownCosts)
            amount = Money::fromSqlValue(rows->value(column++));
        for (Money &amount : centre.totals.rolledCosts)
            amount = Money::fromSqlValue(rows->value(column++));
        for (double &hours : centre.totals.ownTimes)
            hours = rows->value(column++).toDouble();
        for (double &hours : centre.totals.rolledTimes)
            hours = rows->value(column++).toDouble();
        for (int &count : centre.totals.ownCounts)
            count = rows->value(column++).toInt();
        for (int &count : centre.totals.rolledCounts)
            count = rows->value(column++).toInt();
        read.push_back(std::move(centre));
    }

    QHash<qint64, int> byId;
    for (int i = 0; i < int(read.size()); ++i)
        byId.insert(read[i].id, i);
    QHash<int, std::vector<int>> children;
    std::vector<int> roots;
    for (int i = 0; i < int(read.size()); ++i) {
        const auto parent = byId.constFind(read[i].parent.toLongLong());
        // A root has no parent, a parent id that no row has, or itself as parent. The null test is
        // needed because null converts to 0, which could match a real id.
        if (read[i].parent.isNull() || parent == byId.cend() || *parent == i)
            roots.push_back(i);
        else
            children[*parent].push_back(i);
    }
    // Sorts siblings by Czech rules, where "Ch" follows "H", rather than by character codes.
    QCollator collator(QLocale(QLocale::Czech));
    const auto byName = [&](int a, int b) {
        return collator.compare(read[a].totals.name, read[b].totals.name) < 0;
    };
    std::vector<int> order;
    std::vector<bool> placed(read.size(), false);
    // Depth first, a centre before its children; the depth is the centre's Level.
    std::function<void(int, int)> place = [&](int index, int level) {
        // Ends the recursion on circular links. If A and B name each other as parent, A is placed
        // at level 0 and B under it at 1, and the step back to A stops here.
        if (placed[index])
            return;
        placed[index] = true;
        read[index].totals.level = level;
        order.push_back(index);
        std::vector<int> &under = children[index];
        std::sort(under.begin(), under.end(), byName);
        for (int child : under)
            place(child, level + 1);
    };
    std::sort(roots.begin(), roots.end(), byName);
    for (int root : roots)
        place(root, 0);
    // Centres whose parent links run in a circle reach no root; they count
    // as roots of their own rather than being lost.
    for (int i = 0; i < int(read.size()); ++i)
        if (!placed[i])
            place(i, 0);
    std::vector<Centre> sorted;
    sorted.reserve(order.size());
    // Each index is in the order once, so no centre is moved from twice.
    for (int index : order)
        sorted.push_back(std::move(read[index]));
    return sorted;
}

void CostCentreRollUps::addCosts(std::vector<Centre> &centres, const RollUpRequest &request) const
{
    QStringList sums;
    // A centre whose amounts are all null gets 0 instead of null.
    for (const QString &column : costColumns)
        sums.append(u"CAST(COALESCE(SUM(U.%1), 0) AS BIGINT)"_s.arg(column));
    QVariantList values;
    // Kept as a statement of its own: it fills values, and the order in which a call's arguments
    // are evaluated is not fixed.
    const QString condition = periodCondition(request, values);
    addOwn(centres,
           u"SELECT U.NaklStredisko, "_s + sums.join(u", "_s) + u" FROM Udrzby U"_s + condition
               + u" GROUP BY U.NaklStredisko"_s,
           values, [](CentreTotals &totals, const core::db::ResultRows &row) {
               // Column 0 is the centre's code, so the amounts start at 1.
               for (int i = 0; i < 4; ++i)
                   totals.ownCosts[i] += Money::fromSqlValue(row.value(1 + i));
           });
}

void CostCentreRollUps::repairIssuePrices() const
{
    // One statement: every priceless issue row whose material has a price.
    m_connection.exec(u"UPDATE SklDokR SET CenaMJ = (SELECT M.Cena FROM MatCis M "
                      u"WHERE M.KodMat = SklDokR.KodPol) "
                      u"WHERE Zn = 'V' AND (CenaMJ IS NULL OR CenaMJ <= 0) AND EXISTS (SELECT 1 "
                      u"FROM MatCis M WHERE M.KodMat = SklDokR.KodPol AND M.Cena > 0)"_s);
}

// The issue rows of the period as material costs of their centres: each
// row's quantity times its price, rounded before it is summed.
void CostCentreRollUps::addIssues(std::vector<Centre> &centres, const RollUpRequest &request) const
{
    QVariantList values;
    QString condition = periodCondition(request, values, u"R.DatumPoh"_s);
    // The period's condition brings its own WHERE, so the issue test joins it with AND, or opens
    // the clause when the whole history is read.
    condition = condition.isEmpty() ? u" WHERE R.Zn = 'V'"_s : condition + u" AND R.Zn = 'V'"_s;
    addOwn(centres, u"SELECT R.NaklStred, R.Vydej, R.CenaMJ FROM SklDokR R"_s + condition, values,
           [](CentreTotals &totals, const core::db::ResultRows &row) {
               // Adds to the material costs, where addCosts later adds those of the maintenance
               // records.
               totals.ownCosts[2] += row.value(1).toDouble() * Money::fromSqlValue(row.value(2));
           });
}

void CostCentreRollUps::addTimes(std::vector<Centre> &centres, const RollUpRequest &request) const
{
    // A repair is a record of the type "Oprava" exactly; a kind that is gone
    // gives no planned hours.
    const QString repair = u"U.TypUdr = 'Oprava'"_s;
    // arg() puts the repair test in at every %1. A record with no type fails the test and falls to
    // ELSE, so it counts as maintenance. A repair of 3 hours whose kind plans 2 adds 3 to index 1
    // and 2 to index 4.
    const QString sums = u"COALESCE(SUM(CASE WHEN %1 THEN 0 ELSE U.Trvani END), 0), "
                         u"COALESCE(SUM(CASE WHEN %1 THEN U.Trvani ELSE 0 END), 0), "
                         u"COALESCE(SUM(U.Prostoj), 0), "
                         u"COALESCE(SUM(CASE WHEN %1 THEN 0 ELSE K.ImplHodin END), 0), "
                         u"COALESCE(SUM(CASE WHEN %1 THEN K.ImplHodin ELSE 0 END), 0), "
                         u"COALESCE(SUM(K.Prostoj), 0)"_s.arg(repair);
    QVariantList values;
    const QString condition = periodCondition(request, values);
    addOwn(centres,
           u"SELECT U.NaklStredisko, "_s + sums
               + u" FROM Udrzby U LEFT JOIN StupneUdrzby K ON K.Nazev = U.DruhUdrzby"_s + condition
               + u" GROUP BY U.NaklStredisko"_s,
           values, [](CentreTotals &totals, const core::db::ResultRows &row) {
               for (int i = 0; i < 6; ++i)
                   totals.ownTimes[i] += row.value(1 + i).toDouble();
           });
}

// Preventive maintenance (stepped and non-stepped) with a planned day, by the
// days between that day and the performance: on it, within the tolerance the
// record carries (Te days before, To after), or outside it. One performed
// earlier than its tolerance is as untimely as one after it.
void CostCentreRollUps::addTimeliness(std::vector<Centre> &centres,
                                      const RollUpRequest &request) const
{
    QVariantList values;
    QString condition = periodCondition(request, values);
    // Same choice of WHERE or AND as for the stock issues; the condition adds no placeholder, so
    // values needs nothing more.
    condition += (condition.isEmpty() ? u" WHERE "_s : u" AND "_s)
        + u"U.TypUdr IN ('Stupnovita', 'Nestupnovita') AND U.DatumPlan IS NOT NULL"_s;
    addOwn(centres,
           u"SELECT U.NaklStredisko, U.Datum, U.DatumPlan, U.Te, U."_s
               + m_connection.dialect().identifier(u"To"_s) + u" FROM Udrzby U"_s + condition,
           values, [](CentreTotals &totals, const core::db::ResultRows &row) {
               // Days from the planned day to the performance, negative when it was done early.
               const qint64 late =
                   row.value(2).toDateTime().date().daysTo(row.value(1).toDateTime().date());
               // With Te 2 and To 3, a record planned for the 10th and done on the 8th gives -2
               // and is within tolerance, while one done on the 14th gives 4 and is outside. A
               // null tolerance reads as 0.
               const int kind = late == 0                                          ? 1
                   : late >= -row.value(3).toInt() && late <= row.value(4).toInt() ? 2
                                                                                   : 3;
               // Each record counts twice, in the overall number and in its kind, so kinds 1 to 3
               // add up to index 0.
               ++totals.ownCounts[0];
               ++totals.ownCounts[kind];
           });
}

// Sums per code (as stored, letter case counting) onto the centres; a code
// no centre has becomes an unassigned line.
void CostCentreRollUps::addOwn(
    std::vector<Centre> &centres, const QString &sql, const QVariantList &values,
    const std::function<void(CentreTotals &, const core::db::ResultRows &)> &add) const
{
    // Holds indexes rather than pointers, because adding an unassigned line can move the whole
    // vector.
    QHash<QString, int> byCode;
    for (int i = 0; i < int(centres.size()); ++i)
        byCode.insert(centres[i].totals.code, i);
    auto rows = m_connection.select(sql, values);
    while (rows->next()) {
        const QString code = rows->value(0).toString();
        auto found = byCode.constFind(code);
        // The new line is entered in the hash as well, so further rows with the same unknown code
        // go to it. A null code reads as an empty one and gets a line the same way.
        if (found == byCode.cend()) {
            Centre unassigned;
            unassigned.totals.code = code;
            unassigned.totals.unassigned = true;
            centres.push_back(std::move(unassigned));
            found = byCode.insert(code, int(centres.size()) - 1);
        }
        // Several rows can reach the same line, which is why the callbacks add and do not assign.
        add(centres[*found].totals, *rows);
    }
    rollUp(centres);
}

// Deepest first: a centre's children are final when it is reached.
void CostCentreRollUps::rollUp(std::vector<Centre> &centres)
{
    QHash<qint64, int> byId;
    std::vector<int> deepestFirst;
    for (int i = 0; i < int(centres.size()); ++i) {
        CentreTotals &totals = centres[i].totals;
        // Starts again from the own figures, so repeated roll-ups give the same result.
        totals.rolledCosts = totals.ownCosts;
        totals.rolledTimes = totals.ownTimes;
        totals.rolledCounts = totals.ownCounts;
        // Unassigned lines have no place in the tree: their rolled figures equal their own, and
        // their id of 0 must not be found as a parent.
        if (totals.unassigned)
            continue;
        byId.insert(centres[i].id, i);
        deepestFirst.push_back(i);
    }
    std::stable_sort(deepestFirst.begin(), deepestFirst.end(), [&](int a, int b) {
        return centres[a].totals.level > centres[b].totals.level;
    });
    for (int index : deepestFirst) {
        // A chain of levels 2, 1 and 0 with own costs 5, 10 and 20 ends with 5, 15 and 35. For two
        // centres that name each other, at levels 0 and 1, the lower one adds to the upper, but
        // the upper adds nothing back.
        const Centre &centre = centres[index];
        const auto parent = byId.constFind(centre.parent.toLongLong());
        // A parent one level up: a circle of links adds nothing twice.
        if (centre.parent.isNull() || parent == byId.cend()
            || centres[*parent].totals.level != centre.totals.level - 1)
            continue;
        // Passes on the rolled figure rather than the own one; that is how a grandchild's costs
        // reach the top.
        CentreTotals &up = centres[*parent].totals;
        for (int i = 0; i < 4; ++i)
            up.rolledCosts[i] += centre.totals.rolledCosts[i];
        for (int i = 0; i < 6; ++i)
            up.rolledTimes[i] += centre.totals.rolledTimes[i];
        for (int i = 0; i < 4; ++i)
            up.rolledCounts[i] += centre.totals.rolledCounts[i];
    }
}

void CostCentreRollUps::write(const std::vector<Centre> &centres,
                              const RollUpRequest *totalled) const
{
    // One transaction for the whole tree, so parents and children are not stored from different
    // runs.
    core::db::Transaction transaction(m_connection);
    for (const Centre &centre : centres) {
        if (centre.totals.unassigned)
            continue;
        // Done for every run, as the depth follows from the parent links and not from the period.
        // Unchanged levels cost no statement.
        if (centre.storedLevel != centre.totals.level)
            m_connection.exec(u"UPDATE NaklStrediska SET %1 = ? WHERE Blok_ID = ?"_s.arg(
                                  m_connection.dialect().identifier(u"Level"_s)),
                              {centre.totals.level, centre.id});
        if (!totalled)
            continue;
        QVariantList values;
        QStringList sets;
        if (totalled->measure == RollUpRequest::Measure::Costs) {
            for (int i = 0; i < 4; ++i) {
                // Names and values are added in matching pairs, own before rolled, since the
                // placeholders are bound by position.
                sets << costColumns[i] + u" = ?"_s << rolledCostColumns[i] + u" = ?"_s;
                values << centre.totals.ownCosts[i].toSqlValue()
                       << centre.totals.rolledCosts[i].toSqlValue();
            }
        } else if (totalled->measure == RollUpRequest::Measure::Timeliness) {
            for (int i = 0; i < 4; ++i) {
                sets << countColumns[i] + u" = ?"_s << rolledCountColumns[i] + u" = ?"_s;
                values << centre.totals.ownCounts[i] << centre.totals.rolledCounts[i];
            }
        } else {
            for (int i = 0; i < 6; ++i) {
                sets << timeColumns[i] + u" = ?"_s << rolledTimeColumns[i] + u" = ?"_s;
                values << centre.totals.ownTimes[i] << centre.totals.rolledTimes[i];
            }
        }
        // Last, for the placeholder in the WHERE clause.
        values << centre.id;
        m_connection.exec(
            u"UPDATE NaklStrediska SET "_s + sets.join(u", "_s) + u" WHERE Blok_ID = ?"_s, values);
    }
    transaction.commit();
}

} // namespace costs::centres
