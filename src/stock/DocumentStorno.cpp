/*
 * Cancels a fixed receipt or issue through a counter-document that points back to it by
 * StorDoklkDokl. open copies the head and the uncancelled lines, with the quantity negated, under
 * the user's temporary number; fix is later called with that same number. It asks, checks a
 * receipt's stock and hands over to post, which runs StockPosting in one transaction and writes
 * the final number into StornDokl of the cancelled document. A receipt also passes through
 * ReceiptBooking, hooked into the posting. Between the calls the document lives in SklDokH and
 * SklDokR, not in this object.
 */
#include "stock/DocumentStorno.h"

#include "stock/IssueDocument.h"
#include "stock/ReceiptBooking.h"
#include "stock/StockPosting.h"
#include "stock/StockUpdate.h"
#include "stock/TemporaryNumber.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/db/Transaction.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"
#include "core/services/StockQuantity.h"

#include <QSqlQuery>

#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;
using core::services::Money;
using core::services::roundQuantity;

namespace stock {

namespace {

// open reads these 13 columns by position: Zn is 0, CisObj is 12, and the extra columns it selects
// follow as 13 to 15. A column added or moved here shifts those indexes and the number of
// placeholders in its INSERT.
const QString headCopy = u"Zn, DrP, Sklad, SklKam, Partner, Popis, UcDokl, VS, NaklStred, Dim1, "
                         "Dim2, Dim4, CisObj"_s;

// Gives AktUcoSklDokl only while JeUcoSkl is on. With the switch off, or no row in Param, the
// result is a null QVariant, which is stored as NULL.
QVariant uco(const core::db::Connection &connection)
{
    QSqlQuery settings = connection.exec(u"SELECT JeUcoSkl, AktUcoSklDokl FROM Param"_s);
    return settings.next() && settings.value(0).toBool() ? settings.value(1) : QVariant();
}

} // namespace

DocumentStorno::DocumentStorno(core::db::Connection &connection, const core::Clock &clock)
    : m_connection(connection)
    , m_clock(clock)
{
}

// Heads that carry StornDokl are still offered, because a document may have been cancelled only in
// part and its other lines can follow later.
QString DocumentStorno::candidatesSql()
{
    return u"SELECT CDokl, DatumPoh, Popis FROM SklDokH WHERE Zn = ? AND Sklad = ? AND CDokl <= "_s
        + QString::number(lastFinalNumber)
        + u" AND (StorDoklkDokl IS NULL OR StorDoklkDokl < 1) ORDER BY CDokl DESC"_s;
}

qint64 DocumentStorno::open(qint64 cancelled, int kodUis, const QString &loginName)
{
    QSqlQuery head = m_connection.exec(u"SELECT "_s + headCopy
                                           + u", StornDokl, SumCenaMJ, StorDoklkDokl "
                                             "FROM SklDokH WHERE CDokl = ?"_s,
                                       {cancelled});
    // next() has to come first, since it positions the query for the value() calls after it.
    // Column 15 is StorDoklkDokl: 1 or more marks a counter-document, which cannot be cancelled
    // itself, and NULL reads as 0. The throw happens before anything is deleted or written.
    if (!head.next() || isUnfixedNumber(cancelled)
        || (head.value(0).toString() != u"P" && head.value(0).toString() != u"V")
        || head.value(15).toLongLong() >= 1)
        throw std::runtime_error(tr("Doklad nelze stornovat.").toStdString());
    const bool receipt = head.value(0).toString() == u"P";
    const qint64 temporary = temporaryNumberOf(kodUis);
    const QDateTime today(m_clock.today(), QTime(0, 0));
    const QVariant ucoValue = uco(m_connection);

    core::db::SaveScope scope(m_connection);
    // The user's leftover unfixed document goes first, as with every entry.
    deleteUnfixed(m_connection, temporary);
    // The values follow the INSERT's column order: 3 here, 13 copied, 2 figures and 3 closing ones
    // make its 21 placeholders.
    QVariantList values{temporary, today, cancelled};
    // Position 12 is CisObj, which only a receipt hands on; post uses it to find the order whose
    // figures are reversed.
    for (int i = 0; i < 13; ++i)
        values.append(i == 12 && !receipt ? QVariant() : head.value(i));
    values.append(head.value(13).isNull() ? QVariant(0) : head.value(13));
    values.append(Money::fromSqlValue(head.value(14)).toSqlValue());
    values += QVariantList{ucoValue, loginName, m_clock.now()};
    m_connection.exec(u"INSERT INTO SklDokH (CDokl, DatumPoh, StorDoklkDokl, "_s + headCopy
                          + u", StornDokl, SumCenaMJ, Uco, CreateUIS, DatCasCreate) VALUES "
                            "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      values);

    // One set-based statement per kind: a receipt's line keeps its invoice
    // price while the store's receipts still cover it, else takes the
    // store's average; without a store row it keeps none.
    const QString common = u"INSERT INTO SklDokR (CDokl, DatumPoh, StorDoklKdokl, Uco, Zn, DrP, "
                           "KodPol, Sklad, SklKam, SklUcet, Dim1, Dim2, NaklStred, Dim4, Umisteni, "
                           "Por, Prijem, Vydej, Prevod, CenaMJ, FakCena, Partner, PartnerNazev) "
                           "SELECT ?, ?, ?, ?, r.Zn, r.DrP, r.KodPol, r.Sklad, r.SklKam, "
                           "r.SklUcet, r.Dim1, r.Dim2, r.NaklStred, r.Dim4, r.Umisteni, r.Por, "_s;
    // Lines cancelled earlier are left out, so a second cancellation takes only what remains. If
    // nothing remains, the counter-document has a head without lines, and fix refuses it.
    const QString uncancelled =
        u" WHERE r.CDokl = ? AND (r.StornDokl IS NULL OR r.StornDokl = 0)"_s;
    const QVariantList lineValues{temporary, today, cancelled, ucoValue};
    if (receipt) {
        // Only Prijem changes its sign here. The LEFT JOIN keeps lines whose material has no row
        // in SkladStav, where an inner join would drop them from the cancellation.
        m_connection.exec(
            common
                + u"-r.Prijem, r.Vydej, 0, r.CenaMJ, CASE WHEN s.KodMat IS NULL THEN NULL "
                  "WHEN COALESCE(s.PrijemKc, 0) + ROUND(r.Prijem * COALESCE(r.FakCena, 0)) "
                  ">= COALESCE(s.VydejKc, 0) THEN r.FakCena ELSE s.Cena END, "
                  "r.Partner, r.PartnerNazev FROM SklDokR r LEFT JOIN SkladStav s "
                  "ON s.CisSklad = r.Sklad AND s.KodMat"_s
                + core::schema::keyCollation(u"SkladStav"_s, u"byKodMat"_s, 0) + u" = r.KodPol"_s
                + uncancelled,
            lineValues + QVariantList{cancelled});
    } else {
        // For an issue Vydej is the negated quantity, both prices are copied as they stand, and
        // the line's partner is left NULL.
        m_connection.exec(common
                              + u"r.Prijem, -r.Vydej, 0, r.CenaMJ, r.FakCena, NULL, NULL "
                                "FROM SklDokR r"_s
                              + uncancelled,
                          lineValues + QVariantList{cancelled});
    }
    scope.commit();
    return temporary;
}

// Works on the counter-document's lines, whose Prijem is normally negative, so adding it to the
// stock before gives the stock after. Nothing is written here. The result is false when a location
// is unknown or a shortage is not accepted.
bool DocumentStorno::receiptStockSuffices(qint64 temporary, const QString &store,
                                          core::Prompt &prompt) const
{
    const bool locations = m_connection.scalar(u"SELECT SledSkladLokace FROM Param"_s).toBool();
    const bool negativeAllowed =
        m_connection.scalar(u"SELECT PovolMinusStav FROM Param"_s).toBool();
    StockUpdate stock(m_connection, locations);
    struct Line
    {
        QString kodPol, umisteni;
        double prijem = 0;
    };
    QList<Line> lines;
    QSqlQuery rows = m_connection.exec(
        u"SELECT KodPol, Umisteni, Prijem FROM SklDokR WHERE CDokl = ? ORDER BY Por, KodPol"_s,
        {temporary});
    while (rows.next())
        lines.append(
            {rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toDouble()});
    // The report is completed for all lines before any is judged, because the hook gets the whole
    // list even when the first line is short.
    QList<IssueLine> report;
    for (const Line &line : std::as_const(lines)) {
        IssueLine shown;
        shown.kodPol = line.kodPol;
        // The sign is turned back for the report: a Prijem of -3 is shown as 3 going out.
        shown.vydej = -line.prijem;
        shown.before = stock.stockBefore(line.kodPol, store, locations ? line.umisteni : QString());
        shown.after = roundQuantity(shown.before + line.prijem);
        report.append(shown);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        if (locations
            && m_connection
                    .scalar(u"SELECT COUNT(*) FROM CisSklUmist WHERE Sklad = ? AND Kod = ?"_s,
                            {store, line.umisteni})
                    .toInt()
                == 0) {
            prompt.warning(store + u" ["_s + line.umisteni + u"] "_s
                           + tr("Neexistující skladové umístění! Nelze zafixovat."));
            return false;
        }
        double together = 0;
        int occurrences = 0;
        // The line meets itself here too, so occurrences is at least 1. Codes match regardless of
        // case, and the location counts only when locations are tracked.
        for (const Line &other : std::as_const(lines)) {
            if (other.kodPol.compare(line.kodPol, Qt::CaseInsensitive) != 0
                || (locations && other.umisteni.compare(line.umisteni, Qt::CaseInsensitive) != 0))
                continue;
            together += other.prijem;
            ++occurrences;
        }
        // Lines of one material can each fit and still be short together. With 5 in stock and
        // lines of -3 and -4, the single results are 2 and 1, but together is -7 and left is -2.
        const double left = roundQuantity(report.at(i).before + together);
        const bool shortfall = occurrences > 1 && left < 0;
        // A single line is judged by its own result; the sum matters only from two occurrences on.
        if (report.at(i).after >= 0 && !shortfall)
            continue;
        prompt.warning(tr("Položka STORNO příjemky se po zafixování dostane do záporného stavu!"));
        if (shortfall)
            prompt.warning(line.kodPol + u"  "_s + QString::number(left, 'g', 15));
        else if (m_report)
            m_report(report);
        // The question is asked only when Param allows negative stock; otherwise the shortage
        // refuses the fix outright.
        if (negativeAllowed && prompt.confirm(tr("Chcete zafixovat s mínusovými stavy?")))
            return true; // the remaining lines go unchecked
        prompt.message(tr("Opravte a zafixujte znovu."));
        return false;
    }
    return true;
}

// The order goes from cheap tests to lasting effects: number and head, lines, the user's consent,
// the stock, the guard, and only then the marker and the posting. Each return before the marker
// leaves the counter-document as it was, so fix can be called again.
qint64 DocumentStorno::fix(qint64 temporary, const QString &loginName, core::Prompt &prompt)
{
    if (!isUnfixedNumber(temporary))
        return 0;
    QSqlQuery head =
        m_connection.exec(u"SELECT Zn, Sklad FROM SklDokH WHERE CDokl = ?"_s, {temporary});
    if (!head.next())
        return 0;
    const bool receipt = head.value(0).toString() == u"P";
    const QString store = head.value(1).toString();
    // The user may have removed every line since open, so the lines are counted afresh.
    if (m_connection.scalar(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = ?"_s, {temporary}).toInt()
        == 0) {
        prompt.warning(tr("Doklad není vyplněn! Nelze zafixovat."));
        return 0;
    }
    if (!prompt.confirm(tr("Chcete opravdu zafixovat?")))
        return 0;
    if (receipt && !receiptStockSuffices(temporary, store, prompt))
        return 0;
    // Asked after the questions, so the answer is not outdated by the time the user spent on them.
    // Without a guard the fix goes on.
    if (m_fixingElsewhere && m_fixingElsewhere())
        return 0;
    if (m_marker)
        m_marker(true);
    // Stays 0 when post throws, which is how the caller learns of the failure.
    qint64 number = 0;
    try {
        number = post(temporary, loginName);
    } catch (const core::db::DbError &error) {
        // A transaction already running refuses the fix in its own words; any
        // other error text is not shown. The counter-document stays unfixed.
        prompt.warning(error.kind() == core::db::DbError::Kind::TransactionRunning
                           ? error.userText()
                           : tr("Chyba při fixaci! Zkuste znovu."));
    } catch (const std::exception &) {
        // The error text is not shown; the counter-document stays unfixed.
        prompt.warning(tr("Chyba při fixaci! Zkuste znovu."));
    }
    // Both handlers swallow their exception, so this point is reached after success and after
    // failure alike.
    if (m_marker)
        m_marker(false);
    return number;
}

// Expects a head that exists, which fix has checked. All reads and writes share the transaction,
// and commit is reached only if every step returned, so the stock, the order's figures and the
// cancellation marks are kept together or not at all.
qint64 DocumentStorno::post(qint64 temporary, const QString &loginName)
{
    core::db::Transaction transaction(m_connection);
    QSqlQuery head = m_connection.exec(
        u"SELECT Zn, StorDoklkDokl, CisObj, Partner FROM SklDokH WHERE CDokl = ?"_s, {temporary});
    head.next();
    const bool receipt = head.value(0).toString() == u"P";
    const qint64 cancelled = head.value(1).toLongLong();
    const QVariant order = head.value(2);
    // An order number counts only on a receipt, when it is neither NULL nor 0 and still has a row
    // in ObjH. Otherwise the order, its finished state and the partner keep their defaults in the
    // settings.
    const bool orderFound = receipt && !order.isNull() && order.toLongLong() != 0
        && m_connection.scalar(u"SELECT COUNT(*) FROM ObjH WHERE CisObj = ?"_s, {order}).toInt()
            > 0;
    ReceiptBooking::Settings settings;
    settings.reversal = true;
    if (orderFound) {
        settings.order = order.toLongLong();
        settings.orderFinished =
            m_connection.scalar(u"SELECT JeKon FROM ObjH WHERE CisObj = ?"_s, {order}).toBool();
        settings.partner = head.value(3);
    }
    // The hooks below hold this object by reference and run inside posting.fix, so it must stay
    // alive until that call returns.
    ReceiptBooking booking(m_connection, settings);
    StockPosting posting(m_connection, m_clock);
    if (m_stepHook)
        posting.setStepHook(m_stepHook);
    if (receipt)
        posting.setLineExtra([&booking](const PostedLine &line, const StockPosting::Step &step) {
            booking.line(line, step);
        });
    posting.setDocumentExtra(
        [this, cancelled, receipt, &booking](qint64 number, const StockPosting::Step &step) {
            // The receipt's batches go with its document.
            if (receipt)
                booking.document(number, step);
            step(22);
            // The cancelled head and its lines of the materials cancelled now.
            m_connection.exec(u"UPDATE SklDokH SET StornDokl = ? WHERE CDokl = ?"_s,
                              {number, cancelled});
            // Marks by material what the counter-document really holds; its lines must already
            // carry the final number for the inner SELECT to find them. If document 100 has
            // materials A and B and the user removed B, only A's lines are marked, and a later
            // open of 100 copies B alone.
            m_connection.exec(u"UPDATE SklDokR SET StornDokl = ? WHERE CDokl = ? AND KodPol IN "
                              "(SELECT KodPol FROM SklDokR WHERE CDokl = ?)"_s,
                              {number, cancelled, number});
        });
    const qint64 number = posting.fix(temporary, loginName).number;
    transaction.commit();
    return number;
}

} // namespace stock
