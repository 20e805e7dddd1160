/*
 * Values ended stock counts anew from their documents and from the closing values of their
 * accounting period. For each count the documents come first, then the book values, then the store
 * accounts, because the header totals are summed from what the documents left on the rows. The
 * main results go to the UcUz columns, so the surplus, shortage and book amounts stored at the end
 * of the count stay as they were. Two further methods fill in a count's period and its list of
 * documents, both of which the revaluation relies on.
 */
#include "stock/taking/StockTakingRevaluation.h"

#include "stock/TemporaryNumber.h"
#include "stock/closing/BatchWrite.h"
#include "stock/taking/DocumentValues.h"
#include "stock/taking/PeriodStates.h"
#include "stock/taking/StoreAccountSummary.h"
#include "stock/taking/TakingSettings.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"
#include "core/services/Money.h"

#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;
using core::services::Money;
using stock::closing::BatchType;

namespace stock::taking {

StockTakingRevaluation::StockTakingRevaluation(core::db::Connection &connection)
    : m_connection(connection)
{
}

// Takes every ended count of the period in one transaction, so a failure in one of them undoes the
// others as well. A count still open has no DatumKonce and is left out.
void StockTakingRevaluation::PrepocetInventury(const QString &period)
{
    core::db::SaveScope scope(m_connection);
    // The numbers are collected first, so the reader is closed before revalue() starts to write.
    QList<int> headers;
    {
        const auto found = m_connection.select(
            u"SELECT PorInv FROM InvHl WHERE Uco = ? AND DatumKonce IS NOT NULL ORDER BY PorInv"_s,
            {period});
        while (found->next())
            headers.append(found->value(0).toInt());
    }
    for (const int porInv : std::as_const(headers))
        revalue(porInv);
    scope.commit();
}

// Opens a scope of its own, also when called from the loop above. An unknown number returns
// without a commit and without having written anything.
void StockTakingRevaluation::revalue(int porInv)
{
    core::db::SaveScope scope(m_connection);
    QSqlQuery header = m_connection.exec(
        u"SELECT Uco, StartDokl, DatumKonce FROM InvHl WHERE PorInv = ?"_s, {porInv});
    if (!header.next())
        return;
    const QString uco = header.value(0).toString();
    const qint64 startDokl = header.value(1).toLongLong();
    // The note is added before the work, so it stays in m_notes even if a later step throws.
    m_notes.append(tr("Přepočet uzávěrkových položek inventury č.") + QString::number(porInv)
                   + u" ["_s + uco + u"] "_s
                   + header.value(2).toDateTime().toString(u"d.M.yyyy H:mm:ss"_s));
    // Releases the result before the same connection starts its updates.
    header.finish();
    // Must run before revalueBook(), which sums the surplus and shortage values written here into
    // the header.
    revalueDocuments(porInv);
    revalueBook(porInv, uco, startDokl);
    refreshStoreAccounts(m_connection, porInv);
    scope.commit();
}

// Loads the rows with a difference, lets the document lines replace their UcUz values and writes
// back only the rows that were hit.
void StockTakingRevaluation::revalueDocuments(int porInv)
{
    struct Row
    {
        qint64 seq = 0;
        // Kept as QVariant, so a value that is NULL in the database is written back as NULL when
        // no document line sets it.
        QVariant prebytekKcUcUz, mankoKcUcUz, invCenaUcUz;
        // Only read, to work out InvStavKc; these amounts themselves are not changed.
        Money ucStavKc, prebytekKc, mankoKc;
        bool changed = false;
    };
    QHash<QString, Row> rows;
    {
        const auto found = m_connection.select(
            u"SELECT %1, Sklad, KodMat, PrebytekKcUcUz, MankoKcUcUz, InvCenaUcUz, UcStavKc, "
            "PrebytekKc, MankoKc FROM InvRd WHERE PorInv = ? AND (Prebytek > 0 OR Manko > 0)"_s.arg(
                rowId),
            {porInv});
        while (found->next()) {
            rows.insert(rowKey(found->value(1).toString(), found->value(2).toString()),
                        {found->value(0).toLongLong(), found->value(3), found->value(4),
                         found->value(5), Money::fromSqlValue(found->value(6)),
                         Money::fromSqlValue(found->value(7)), Money::fromSqlValue(found->value(8)),
                         false});
        }
    }
    // Answers whether the line belongs to a loaded row. A receipt sets the surplus value and the
    // price, an issue only the shortage value.
    valueDocuments(m_connection, porInv, false, [&rows](const DocumentLine &line) {
        const auto row = rows.find(rowKey(line.sklad, line.kodPol));
        if (row == rows.end())
            return false;
        if (line.receipt) {
            row->prebytekKcUcUz = line.value.toSqlValue();
            row->invCenaUcUz = line.price.toSqlValue();
        } else {
            row->mankoKcUcUz = line.value.toSqlValue();
        }
        row->changed = true;
        return true;
    });
    QList<QVariantList> changed;
    for (const Row &row : std::as_const(rows)) {
        // InvStavKc follows from the amounts stored at the end, not from the new ones: 1000 of
        // book value with a surplus of 200 gives 1200.
        if (row.changed)
            changed.append({row.seq, row.prebytekKcUcUz, row.mankoKcUcUz, row.invCenaUcUz,
                            (row.ucStavKc + row.prebytekKc - row.mankoKc).toSqlValue()});
    }
    closing::updateByKey(m_connection, u"InvRd"_s, rowId,
                         {{u"PrebytekKcUcUz"_s, BatchType::Integer},
                          {u"MankoKcUcUz"_s, BatchType::Integer},
                          {u"InvCenaUcUz"_s, BatchType::Integer},
                          {u"InvStavKc"_s, BatchType::Integer}},
                         changed);
}

// Works back from the period's closing value to the value at the start of the count. With a
// closing value of 1000, a later receipt of 3 at 100 and a later issue of 2 at 50, the result is
// 1000 - 300 + 100 = 800.
void StockTakingRevaluation::revalueBook(int porInv, const QString &uco, qint64 startDokl)
{
    const TakingSettings settings = TakingSettings::read(m_connection);
    const PeriodStates states = PeriodStates::read(m_connection, uco, settings.jeFifo);
    // What moved each material in each store after the start: receipts and
    // transfers in are taken off the closing value, issues and transfers out
    // put back.
    QHash<QString, Money> moved;
    {
        // The document with number startDokl itself still belongs to the state before the count.
        // Numbers above lastFinalNumber are left out.
        const auto lines = m_connection.select(
            u"SELECT Zn, Sklad, SklKam, KodPol, Prijem, FakCena, Vydej, CenaMJ, Prevod "
            "FROM SklDokR WHERE Uco = ? AND CDokl > ? AND CDokl <= ?"_s,
            {uco, startDokl, lastFinalNumber});
        while (lines->next()) {
            const QString zn = lines->value(0).toString();
            const QString sklad = lines->value(1).toString();
            const QString sklKam = lines->value(2).toString();
            const QString kodPol = lines->value(3).toString();
            const Money cenaMJ = Money::fromSqlValue(lines->value(7));
            // A receipt is valued at FakCena, issues and transfers at CenaMJ.
            if (zn == u"P") {
                moved[rowKey(sklad, kodPol)] -= Money::product(
                    lines->value(4).toDouble(), Money::fromSqlValue(lines->value(5)));
            } else if (zn == u"V") {
                moved[rowKey(sklad, kodPol)] += Money::product(lines->value(6).toDouble(), cenaMJ);
            } else if (zn == u"M" && lines->value(8).toDouble() != 0) {
                // A transfer between two stores comes off the receiving store SklKam and goes back
                // to the giving store Sklad.
                const Money value = Money::product(lines->value(8).toDouble(), cenaMJ);
                moved[rowKey(sklKam, kodPol)] -= value;
                if (sklKam.compare(sklad, Qt::CaseInsensitive) != 0)
                    moved[rowKey(sklad, kodPol)] += value;
            }
        }
    }
    QList<QVariantList> values;
    Money book, surplus, shortage;
    const auto rows = m_connection.select(
        u"SELECT %1, Sklad, KodMat, PrebytekKcUcUz, MankoKcUcUz FROM InvRd WHERE PorInv = ?"_s.arg(
            rowId),
        {porInv});
    while (rows->next()) {
        const QString sklad = rows->value(1).toString();
        const QString kodMat = rows->value(2).toString();
        Money value;
        // Without a closing value the row gets the default Money, and its movements are not
        // applied either.
        if (const auto closing = states.closingValue(kodMat, sklad))
            value = *closing + moved.value(rowKey(sklad, kodMat));
        // Every row is written, so a value left from an earlier run does not survive.
        values.append({rows->value(0), value.toSqlValue()});
        book += value;
        // These are the values revalueDocuments() has just stored; rows without a difference are
        // summed as well.
        surplus += Money::fromSqlValue(rows->value(3));
        shortage += Money::fromSqlValue(rows->value(4));
    }
    closing::updateByKey(m_connection, u"InvRd"_s, rowId, {{u"UcStavKcUcUz"_s, BatchType::Integer}},
                         values);
    m_connection.exec(u"UPDATE InvHl SET UcStavKcUcUz = ?, PrebytekKcUcUz = ?, MankoKcUcUz = ? "
                      "WHERE PorInv = ?"_s,
                      {book.toSqlValue(), surplus.toSqlValue(), shortage.toSqlValue(), porInv});
}

// Takes the period from the document whose number is the count's StartDokl. When there is no such
// document or its period is blank, the header keeps what it has.
void StockTakingRevaluation::fillPeriod(int porInv)
{
    core::db::SaveScope scope(m_connection);
    const QString uco =
        m_connection
            .scalar(
                u"SELECT h.Uco FROM SklDokH h, InvHl i WHERE i.PorInv = ? AND h.CDokl = i.StartDokl"_s,
                {porInv})
            .toString()
            .trimmed();
    if (!uco.isEmpty())
        m_connection.exec(u"UPDATE InvHl SET Uco = ? WHERE PorInv = ?"_s, {uco, porInv});
    scope.commit();
}

// Rebuilds the list of a count's documents from the document heads that follow its start number.
void StockTakingRevaluation::fillDocuments(int porInv)
{
    core::db::SaveScope scope(m_connection);
    // A single row is enough to leave the list alone, so a second call changes nothing.
    if (m_connection.scalar(u"SELECT COUNT(*) FROM InvDokl WHERE PorInv = ?"_s, {porInv}).toInt()
        > 0)
        return;
    QSqlQuery header =
        m_connection.exec(u"SELECT Uco, StartDokl FROM InvHl WHERE PorInv = ?"_s, {porInv});
    if (!header.next())
        return;
    const QString uco = header.value(0).toString();
    const qint64 startDokl = header.value(1).toLongLong();
    header.finish();
    const TakingSettings settings = TakingSettings::read(m_connection);
    // The order by number matters, because the loop reads on from the start and stops at the first
    // foreign document.
    const auto heads = m_connection.select(
        u"SELECT CDokl, Zn, DrP, Sklad FROM SklDokH WHERE Uco = ? AND CDokl > ? AND CDokl <= ? "
        "ORDER BY CDokl"_s,
        {uco, startDokl, lastFinalNumber});
    while (heads->next()) {
        const QString drP = heads->value(2).toString().trimmed();
        // With 101 a surplus, 102 a shortage and 103 of another kind, only 101 and 102 are taken,
        // even if 104 is a shortage again.
        if (drP != settings.drPprebytek && drP != settings.drPmanko)
            break;
        const QString store = heads->value(3).toString();
        // One of two fixed column names, so it can be put into the statement as text; values are
        // still bound.
        const QString column =
            heads->value(1).toString() == u"P" ? u"CDoklPrebytek"_s : u"CDoklManko"_s;
        // The first document of a store creates its row and the second fills the other column:
        // receipt 101 and issue 102 of one store end up in one row.
        if (m_connection
                .scalar(u"SELECT COUNT(*) FROM InvDokl WHERE PorInv = ? AND Sklad = ?"_s,
                        {porInv, store})
                .toInt()
            == 0)
            m_connection.exec(u"INSERT INTO InvDokl (PorInv, Uco, Sklad) VALUES (?, ?, ?)"_s,
                              {porInv, uco, store});
        m_connection.exec(u"UPDATE InvDokl SET %1 = ? WHERE PorInv = ? AND Sklad = ?"_s.arg(column),
                          {heads->value(0), porInv, store});
    }
    scope.commit();
}

} // namespace stock::taking
