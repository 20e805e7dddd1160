#include "costs/invoices/EvenSplit.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "costs/invoices/InvoiceInvariants.h"

#include <QLocale>
#include <QSqlQuery>

#include <algorithm>
#include <stdexcept>

namespace costs::invoices {

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

// Records written by one statement: their identities and numbers are bound.
constexpr qsizetype recordsPerStatement = 100;

// The breakdown row of each record of a VALUES list of (identity, number);
// the rows beyond the 255th share 255. Bound first: the invoice's ICF,
// share, order, the user's repair account, the invoice's text, supplier,
// date, cost centre and clerk.
QString rowsOfRecords(const core::db::Dialect &dialect, qsizetype count)
{
    QStringList pairs(count, u"(CAST(? AS BIGINT), CAST(? AS BIGINT))"_s);
    return u"INSERT INTO FEXTNR (ICF, IDstroje, IDprof, ProfPC, Por, Castka, CisObj, UcetOprav, "
           u"Popis, Dodavatel, Datum, NaklStred, TypS1, TypS2, TypS3, TypS4, TypOpr1, TypOpr2, "
           u"TypOpr3, TypOpr4, TypOpr5, TypOpr6, Str02, Skupina, Riziko, OsobniCislo) "
           u"SELECT CAST(? AS VARCHAR), R.EvidCisloStroje, R.DruhUdrzby, R.ProfPC, CASE WHEN "
           u"R.N > %1 THEN %1 ELSE R.N END, CAST(? AS BIGINT), CAST(? AS BIGINT), CAST(? AS "
           u"VARCHAR), CAST(? AS VARCHAR), CAST(? AS BIGINT), CAST(? AS %2), CAST(? AS VARCHAR), "
           u"R.Typ1S, R.Typ2S, R.Typ3S, R.Typ4S, R.TypOpr1, R.TypOpr2, R.TypOpr3, R.TypOpr4, "
           u"R.TypOpr5, R.TypOpr6, NULLIF(SUBSTR(R.Grp, 1, 7), ''), NULLIF(SUBSTR(COALESCE(R.Grp, "
           u"'') || COALESCE(R.TypOpr1, ''), 1, 47), ''), R.RizikoS, CAST(? AS BIGINT) FROM "
           u"(SELECT U.EvidCisloStroje, U.DruhUdrzby, U.ProfPC, U.Typ1S, U.Typ2S, U.Typ3S, "
           u"U.Typ4S, U.TypOpr1, U.TypOpr2, U.TypOpr3, U.TypOpr4, U.TypOpr5, U.TypOpr6, U.RizikoS, "
           u"(SELECT MIN(M.Str02) FROM Stroje M WHERE %3 = U.EvidCisloStroje) AS Grp, T.column2 "
           u"AS N FROM (VALUES %4) T JOIN Udrzby U ON U.%5 = T.column1) R"_s.arg(
               QString::number(InvoiceInvariants::maxPor), dialect.timestampCastType(),
               core::schema::keyColumn(u"Stroje"_s, u"byEvidCisloAsc"_s, 0, u"M"_s),
               pairs.join(u", "_s), core::schema::sqlnames::rowId);
}

// "row_seq IN (?, ...)" of count identities.
QString identities(qsizetype count)
{
    return core::schema::sqlnames::rowId + u" IN ("_s + QStringList(count, u"?"_s).join(u", "_s)
        + u')';
}

} // namespace

EvenSplit::EvenSplit(core::db::Connection &connection, core::Prompt &prompt,
                     const BreakdownUser &user)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_user(user)
{
}

Money EvenSplit::share(Money amount, qint64 count)
{
    const qint64 units = amount.units();
    qint64 quotient = units / count;
    const qint64 rest = units % count;
    // Twice the remainder against the divisor decides; a tie goes to even.
    const qint64 twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > count || (twice == count && quotient % 2 != 0))
        quotient += units < 0 ? -1 : 1;
    return Money::fromUnits(quotient);
}

int EvenSplit::Generovatrozpis2Click(const QString &icf, const core::data::TableDataset &records)
{
    const std::optional<InvoiceHeader> invoice = InvoiceHeader::read(m_connection, icf);
    if (!invoice || invoice->rowCount(m_connection) > 0)
        return 0;
    // Read once, in the register's order: each record's lock and identity.
    // The writes then find the records by their identities, and the user's
    // filter (which an index may not answer) is not evaluated again.
    std::optional<QList<QVariantList>> shown;
    if (records.isActive() && records.isFiltered() && !records.filterText().trimmed().isEmpty())
        shown = records.shownRows(u"Zamek"_s);
    if (!shown || shown->isEmpty()) {
        m_prompt.warning(tr("Nejprve nastavte v provedených údržbách požadovaný filtr!"));
        return 0;
    }
    const qint64 n = shown->size();
    const Money part = share(invoice->amount, n);
    if (!m_prompt.confirm(tr("Chcete opravdu rozepsat k ") + QString::number(n)
                          + tr(" údržbám externí náklad ")
                          + QLocale(QLocale::Czech).toString(part.toDouble(), 'f', 4) + tr(" Kč?")))
        return 0;
    for (const QVariantList &record : *shown)
        if (record[0].toBool()) {
            m_prompt.warning(tr("Věta je zamčená. Nelze provést!"));
            return 0;
        }

    const bool written = inOneTransaction(m_connection, m_prompt, [&] {
        const QVariant supplier = invoice->supplier > 0 ? QVariant(invoice->supplier) : QVariant();
        const QVariantList invoiceValues{
            icf,
            part.toSqlValue(),
            invoice->order != 0 ? QVariant(invoice->order) : QVariant(),
            fitted(m_user.repairAccount, 8),
            invoice->description.isEmpty() ? QVariant() : QVariant(invoice->description),
            supplier,
            invoice->date.isValid() ? QVariant(invoice->date.date()) : QVariant(),
            fitted(invoice->costCentre, 10),
            invoice->clerk > 0 ? QVariant(invoice->clerk) : QVariant(),
        };
        // The records' external costs (from all their rows) and their missing
        // partners.
        const QString records = u"UPDATE Udrzby SET ExtNaklady = "_s
            + InvoiceInvariants::recordSum()
            + (supplier.isNull() ? QString()
                                 : u", Partner = CASE WHEN COALESCE(Partner, 0) = 0 THEN CAST(? "
                                   u"AS BIGINT) ELSE Partner END"_s)
            + u" WHERE "_s;
        for (qsizetype from = 0; from < n; from += recordsPerStatement) {
            const qsizetype count = std::min<qsizetype>(recordsPerStatement, n - from);
            QVariantList rows = invoiceValues;
            QVariantList ids;
            for (qsizetype i = from; i < from + count; ++i) {
                rows += {(*shown)[i][1], i + 1};
                ids.append((*shown)[i][1]);
            }
            const QSqlQuery inserted =
                m_connection.exec(rowsOfRecords(m_connection.dialect(), count), rows);
            // A record deleted since it was read fails the split whole: the
            // share was asked for n records.
            if (inserted.numRowsAffected() != count)
                throw std::runtime_error(
                    tr("Provedené údržby ve filtru se mezitím změnily.").toStdString());
            m_connection.exec(records + identities(count),
                              supplier.isNull() ? ids : QVariantList{supplier} + ids);
        }
        InvoiceInvariants(m_connection).invoice(icf);
    });
    return written ? int(n) : 0;
}

} // namespace costs::invoices
