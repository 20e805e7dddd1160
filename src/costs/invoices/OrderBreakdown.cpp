/*
 * Links purchase orders to invoices and charges the costs that follow from them. The two take
 * methods check that their targets exist, then do all their writes through inOneTransaction, where
 * an exception undoes the whole command. RozpisImportObj instead relies on a transaction its
 * caller holds. Invoice and record totals are refreshed through InvoiceInvariants after a row is
 * inserted.
 */
#include "costs/invoices/OrderBreakdown.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "costs/invoices/AutomaticRepairRecord.h"
#include "costs/invoices/InvoiceInvariants.h"

#include <QSqlQuery>

namespace costs::invoices {

using namespace Qt::StringLiterals;
using core::services::Money;

OrderBreakdown::OrderBreakdown(core::db::Connection &connection, core::Prompt &prompt,
                               const BreakdownUser &user, QDateTime now)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_user(user)
    , m_now(std::move(now))
{
}

// Series 1 and 4 give "IDradyObj=1 OR IDradyObj=4". An empty result means the user may see no
// series, so it must not be applied as "no filter".
QString OrderBreakdown::orderFilter() const
{
    QStringList terms;
    // Only the series the user has a rights row in.
    QSqlQuery series =
        m_connection.exec(u"SELECT R.ID FROM RadyObj R WHERE EXISTS (SELECT 1 FROM UisRadyObj U "
                          u"WHERE U.IDradyObj = R.ID AND U.Uzivatel = ?) ORDER BY R.ID"_s,
                          {m_user.code});
    while (series.next())
        terms.append(u"IDradyObj="_s + QString::number(series.value(0).toLongLong()));
    if (terms.isEmpty()) {
        m_prompt.warning(tr("Nemáte přiděleno právo do žádné řady objednávek!"));
        return {};
    }
    const QString list = terms.join(u" OR "_s);
    // The parentheses are needed because AND binds tighter than OR; without them the approval test
    // would apply to the last series only.
    return m_user.approvedOrdersOnly ? u'(' + list + u") AND ([JeSchvaleno] = true)"_s : list;
}

// Opens no transaction, so it belongs inside the writes of a command. A user without a finished
// phase leaves the order's phase as it is, while the finished flag and name are still set.
void OrderBreakdown::finishOrder(qint64 order)
{
    if (!m_user.finishedPhase.isEmpty())
        m_connection.exec(u"UPDATE ObjH SET FazeReseniObj = ? WHERE CisObj = ?"_s,
                          {m_user.finishedPhase, order});
    m_connection.exec(u"UPDATE ObjH SET JeKon = ?, KdoKon = ? WHERE CisObj = ?"_s,
                      {true, fitted(m_user.fullName, 30), order});
}

bool OrderBreakdown::takeForHeader(const QString &icf, qint64 order)
{
    QSqlQuery found = m_connection.exec(
        u"SELECT CisObj, PCisObj, PorHlas, EvidCislo, NaklStred, TxtPred FROM ObjH WHERE CisObj = ?"_s,
        {order});
    // Both existence checks come before the transaction, so an unknown order or invoice answers
    // false without a message.
    if (!found.next() || !InvoiceHeader::read(m_connection, icf))
        return false;
    const qint64 report = found.value(2).toLongLong();
    bool charged = false;
    const bool written = inOneTransaction(m_connection, m_prompt, [&] {
        m_connection.exec(u"UPDATE FEXTNH SET CisObj = ?, PCisObj = ?, PorHlas = ?, EvidCislo = ?, "
                          u"NaklStred = ?, Popis = ? WHERE ICF = ?"_s,
                          {found.value(0), found.value(1), found.value(2), found.value(3),
                           found.value(4), found.value(5), icf});
        // Leaves only the lambda: the header update above is still committed and the method
        // answers true.
        if (report <= 0)
            return;
        // Read again after the update, so that the new row gets the cost centre and text just
        // taken from the order.
        const InvoiceHeader invoice = *InvoiceHeader::read(m_connection, icf);
        // Only the first record is charged; the full ordering makes that choice the same on each
        // run when a report has several records.
        QSqlQuery record = m_connection.exec(
            u"SELECT EvidCisloStroje, DruhUdrzby, ProfPC, Typ1S, Typ2S, Typ3S, Typ4S, TypOpr1, "
            u"TypOpr2, TypOpr3, TypOpr4, TypOpr5, TypOpr6, Datum, RizikoS, Zamek FROM Udrzby "
            u"WHERE PorHlas = ? ORDER BY Datum, EvidCisloStroje, DruhUdrzby, ProfPC"_s,
            {report});
        // One automatic row per order, and only for what is left.
        const bool already =
            !m_connection
                 .scalar(u"SELECT 1 FROM FEXTNR WHERE ICF = ? AND CisObj = ? LIMIT 1"_s,
                         {icf, order})
                 .isNull();
        // next() stands first because it also positions the query for the reads below. With
        // nothing left to break down, or an overcharged invoice, no row is added but the order is
        // still finished.
        if (record.next() && !already && invoice.remaining > Money()) {
            // Throwing, rather than returning, also undoes the header update made above;
            // inOneTransaction shows the text.
            if (record.value(15).toBool())
                throw std::runtime_error(tr("Věta je zamčená. Nelze provést!").toStdString());
            const QString machine = record.value(0).toString();
            // The machine's Str02 is used twice: cut to 7 characters on its own, and as the start
            // of Skupina, where "AB12" with TypOpr1 "X" gives "AB12X".
            const QString str02 =
                m_connection.scalar(u"SELECT Str02 FROM Stroje WHERE EvidCislo = ?"_s, {machine})
                    .toString();
            InvoiceInvariants invariants(m_connection);
            // The row is a snapshot of the record, the invoice and the user. Unset supplier and
            // clerk go in as NULL, not 0.
            ColumnValues row{
                {u"ICF"_s, icf},
                {u"IDstroje"_s, machine},
                {u"IDprof"_s, record.value(1)},
                {u"ProfPC"_s, record.value(2)},
                {u"Por"_s, invariants.nextPor(icf)},
                {u"Castka"_s, invoice.remaining.toSqlValue()},
                {u"CisObj"_s, order},
                {u"UcetOprav"_s, fitted(m_user.repairAccount, 8)},
                {u"Popis"_s,
                 invoice.description.isEmpty() ? QVariant() : QVariant(invoice.description)},
                {u"Dodavatel"_s, invoice.supplier > 0 ? QVariant(invoice.supplier) : QVariant()},
                {u"NaklStred"_s, fitted(invoice.costCentre, 10)},
                {u"Datum"_s, record.value(13).toDateTime().date()},
                {u"Str02"_s, fitted(str02, 7)},
                {u"Skupina"_s, fitted(str02 + record.value(7).toString(), 47)},
                {u"Riziko"_s, record.value(14)},
                {u"OsobniCislo"_s, invoice.clerk > 0 ? QVariant(invoice.clerk) : QVariant()},
            };
            // The indexes follow the SELECT above: columns 3 to 6 fill TypS1 to TypS4 and columns
            // 7 to 12 fill TypOpr1 to TypOpr6. Adding a column to that list before them shifts
            // these offsets.
            for (int i = 0; i < 4; ++i)
                row.emplace_back(u"TypS%1"_s.arg(i + 1), record.value(3 + i));
            for (int i = 0; i < 6; ++i)
                row.emplace_back(u"TypOpr%1"_s.arg(i + 1), record.value(7 + i));
            insertRow(m_connection, u"FEXTNR"_s, row);
            // Both totals are summed from stored rows, so they must follow the insert.
            invariants.invoice(icf);
            invariants.record({machine, record.value(1).toString(), record.value(2).toLongLong()});
            charged = true;
        }
        finishOrder(order);
    });
    // Told only after the commit, so the user does not hear of a charge that was rolled back.
    if (written && charged)
        m_prompt.message(
            tr("Došlo k automatickému přiřazení externích nákladů údržby dle objednávky."));
    return written;
}

bool OrderBreakdown::takeForRow(const QString &icf, int por, qint64 order)
{
    const QVariant text =
        m_connection.scalar(u"SELECT TxtPred FROM ObjH WHERE CisObj = ?"_s, {order});
    // Existence is asked separately because TxtPred may be NULL for an order that does exist.
    if (m_connection.scalar(u"SELECT 1 FROM ObjH WHERE CisObj = ?"_s, {order}).isNull())
        return false;
    return inOneTransaction(m_connection, m_prompt, [&] {
        // The row's text is replaced even when the order has none.
        m_connection.exec(u"UPDATE FEXTNR SET CisObj = ?, Popis = ? WHERE ICF = ? AND Por = ?"_s,
                          {order, text, icf, por});
        finishOrder(order);
    });
}

// Each check precedes the first write, so false means that nothing was stored. Errors from the
// writing itself are not caught here and reach the caller, whose transaction they have to end.
bool OrderBreakdown::RozpisImportObj(const QString &vICF, const QString &vEvidCislo,
                                     const QDateTime &vDatum, const QString &vPopis, Money vCastka,
                                     const QString &vNaklStred, const QString &vDruhUdr)
{
    // The kind is looked up among all types, not just repairs, and before the machine, so an
    // unknown kind is warned about even when the machine is unknown too.
    const QString kind = findKind(m_connection, vDruhUdr);
    if (kind.isEmpty()) {
        m_prompt.warning(InvoiceTexts::kindNotFound(vDruhUdr));
        return false;
    }
    const QString machine = findMachine(m_connection, vEvidCislo);
    if (machine.isEmpty())
        return false;
    const std::optional<InvoiceHeader> invoice = InvoiceHeader::read(m_connection, vICF);
    if (!invoice)
        return false;
    // The text comes from the imported line, while the note is the invoice's own description.
    BreakdownLine line;
    line.amount = vCastka;
    line.date = vDatum;
    line.costCentre = vNaklStred;
    line.text = vPopis;
    line.orderAlways = false;
    line.copyRisk = false;
    line.responsibleFromKind = false;
    line.note = invoice->description;
    // Passes the kind and machine as stored in their tables, not as spelled in the import.
    AutomaticRepairRecord(m_connection, m_user, m_now)
        .ZalozAutUdrzbu(*invoice, kind, machine, line);
    return true;
}

} // namespace costs::invoices
