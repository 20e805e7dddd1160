/*
 * Changes the period, partner and prices of stock documents already stored, writing an Old and a
 * New row to SklDokRjou for period and price changes. The public operations that work on documents
 * open one transaction and do the work through moveOne, priceOne and updateHeadSums, which open
 * none themselves. journalEdit stands apart: it records an edit held in a dataset and leaves the
 * transaction to its caller.
 */
#include "stock/registers/DocumentCorrections.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::registers {

namespace {

// The placeholders are bound by keyValues(), so both must keep the order CDokl, Zn, Sklad.
const QString documentRows = u"CDokl = ? AND Zn = ? AND Sklad = ?"_s;

QVariantList keyValues(const DocumentKey &document)
{
    return {document.cdokl, document.zn, document.sklad};
}

// priceOne binds this condition with CDokl, Zn, Sklad, Por and KodPol in that order. The text is
// built once, on first use.
const QString &rowKey()
{
    static const QString key = core::schema::keyCondition(u"SklDokR"_s, u"byCDokl"_s);
    return key;
}

const QString &materialKey()
{
    static const QString key = core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s);
    return key;
}

} // namespace

DocumentCorrections::DocumentCorrections(core::db::Connection &connection)
    : m_connection(connection)
{
}

// 5 March 2024 gives "202403"; an invalid date gives an empty string, which periodsByMovementDate
// takes as a reason to skip the document.
QString DocumentCorrections::periodOf(const QDateTime &date)
{
    return date.isValid() ? date.date().toString(u"yyyyMM"_s) : QString();
}

// The head decides: if it already has the period, the result is false and the rows are not looked
// at. The caller must hold the transaction, as journal, rows and head change in separate
// statements.
bool DocumentCorrections::moveOne(const DocumentKey &document, const QString &period,
                                  const Changer &changer)
{
    const QString head =
        m_connection.scalar(u"SELECT Uco FROM SklDokH WHERE CDokl = ?"_s, {document.cdokl})
            .toString();
    if (head == period)
        return false;
    // The rows whose period changes, before and after, under one time.
    const QString changed = documentRows + u" AND (Uco IS NULL OR Uco <> ?)"_s;
    QVariantList values = keyValues(document);
    values << period;
    const QString insert =
        u"INSERT INTO SklDokRjou (State, Stav, KodUIS, Kdo, Kdy, CDokl, Sklad, KodPol, Por, Uco) "
        "SELECT 'Edit', ?, ?, ?, ?, CDokl, Sklad, KodPol, Por, %1 FROM SklDokR WHERE "_s
        + changed;
    const QVariantList who{changer.kodUis, changer.login, changer.when};
    // Both journal rows come from one statement: %1 becomes the column Uco for the old value and a
    // placeholder for the new one. They must run before the update, after which the old period is
    // gone and the condition matches no row.
    m_connection.exec(insert.arg(u"Uco"_s), QVariantList{u"Old"_s} + who + values);
    m_connection.exec(insert.arg(u"?"_s),
                      QVariantList{u"New"_s} + who + QVariantList{period} + values);
    // The period is bound twice, first for SET and again as the last value of the condition.
    m_connection.exec(u"UPDATE SklDokR SET Uco = ? WHERE "_s + changed,
                      QVariantList{period} + values);
    m_connection.exec(u"UPDATE SklDokH SET Uco = ? WHERE CDokl = ?"_s, {period, document.cdokl});
    return true;
}

bool DocumentCorrections::movePeriod(const DocumentKey &document, const QString &period,
                                     const Changer &changer)
{
    core::db::Transaction transaction(m_connection);
    const bool moved = moveOne(document, period, changer);
    transaction.commit();
    return moved;
}

// The rows hold their own copy of the partner's name, so it is looked up and written with the
// code. No journal row is written for a partner change.
void DocumentCorrections::setPartner(const DocumentKey &document, const QVariant &partner,
                                     bool withRows)
{
    core::db::Transaction transaction(m_connection);
    m_connection.exec(u"UPDATE SklDokH SET Partner = ? WHERE CDokl = ?"_s,
                      {partner, document.cdokl});
    if (withRows) {
        const QVariant name =
            m_connection.scalar(u"SELECT Nazev FROM Partneri WHERE Kod = ?"_s, {partner});
        m_connection.exec(u"UPDATE SklDokR SET Partner = ?, PartnerNazev = ? WHERE "_s
                              + documentRows,
                          QVariantList{partner, name} + keyValues(document));
    }
    transaction.commit();
}

// All documents share one transaction, and the result counts only those whose head had another
// period.
int DocumentCorrections::periodsByMovementDate(const QList<DocumentKey> &documents,
                                               const Changer &changer)
{
    core::db::Transaction transaction(m_connection);
    int moved = 0;
    for (const DocumentKey &document : documents) {
        // The first row by Por and KodPol sets the period for the whole document, even when later
        // rows have other dates. A document without rows is skipped.
        QSqlQuery first = m_connection.exec(u"SELECT DatumPoh FROM SklDokR WHERE "_s + documentRows
                                                + u" ORDER BY Por, KodPol"_s,
                                            keyValues(document));
        if (!first.next())
            continue;
        const QString period = periodOf(first.value(0).toDateTime());
        // The value is already copied, so the query is closed before moveOne runs its own
        // statements on the same connection.
        first.finish();
        if (!period.isEmpty() && moveOne(document, period, changer))
            ++moved;
    }
    transaction.commit();
    return moved;
}

// Sets FakCena and CenaMJ of one row to the same price. It does not touch the head, so callers
// must run updateHeadSums afterwards, within the same transaction.
void DocumentCorrections::priceOne(const DocumentKey &document, const QVariant &por,
                                   const QString &kodPol, Money price, const Changer &changer)
{
    const QVariantList key{document.cdokl, document.zn, document.sklad, por, kodPol};
    QSqlQuery row =
        m_connection.exec(u"SELECT FakCena, CenaMJ, Uco FROM SklDokR WHERE "_s + rowKey(), key);
    if (!row.next())
        throw std::runtime_error(tr("Řádek dokladu nenalezen.").toStdString());
    const Money fakCena = Money::fromSqlValue(row.value(0));
    // Kept as the raw value so that a null price goes into the journal as null and not as zero.
    const QVariant oldCena = row.value(1);
    row.finish();
    // Both prices must already match for the row to be left alone; a null CenaMJ counts as
    // different even from a price of zero. The journal holds CenaMJ only, so with FakCena 10,
    // CenaMJ 12 and a new price of 12, the Old and New rows both show 12.
    if (fakCena == price && !oldCena.isNull() && Money::fromSqlValue(oldCena) == price)
        return;
    const QString insert =
        u"INSERT INTO SklDokRjou (State, Stav, KodUIS, Kdo, Kdy, CDokl, Sklad, KodPol, Por, "
        "CenaMJ) VALUES ('Edit', ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // Follows the column order of the insert, where KodPol comes before Por; the row key above has
    // them the other way round.
    const QVariantList who{changer.kodUis, changer.login, changer.when, document.cdokl,
                           document.sklad, kodPol,        por};
    m_connection.exec(insert, QVariantList{u"Old"_s} + who + QVariantList{oldCena});
    m_connection.exec(insert, QVariantList{u"New"_s} + who + QVariantList{price.toSqlValue()});
    m_connection.exec(u"UPDATE SklDokR SET FakCena = ?, CenaMJ = ? WHERE "_s + rowKey(),
                      QVariantList{price.toSqlValue(), price.toSqlValue()} + key);
}

// Writes the key columns every time, but CenaMJ and Uco only when they changed. The field must
// still hold its old value, so the call belongs before that is lost.
void DocumentCorrections::journalEdit(const core::data::Dataset &row, const Changer &changer)
{
    static const QStringList keyColumns{u"CDokl"_s, u"Sklad"_s, u"KodPol"_s, u"Por"_s};
    static const QStringList changedColumns{u"CenaMJ"_s, u"Uco"_s};
    QStringList columns{u"State"_s, u"Stav"_s, u"KodUIS"_s, u"Kdo"_s, u"Kdy"_s};
    QVariantList before{u"Edit"_s, u"Old"_s, changer.kodUis, changer.login, changer.when};
    QVariantList after{u"Edit"_s, u"New"_s, changer.kodUis, changer.login, changer.when};
    // Null and a value differ, two nulls do not; only two real values are compared with each
    // other.
    const auto differs = [](const QVariant &a, const QVariant &b) {
        return a.isNull() != b.isNull() || (!a.isNull() && a != b);
    };
    for (const QString &name : keyColumns + changedColumns) {
        const core::data::Field &field = row[name];
        const bool changed = differs(field.oldValue(), field.value());
        if (!changed && !keyColumns.contains(name))
            continue;
        columns << name;
        // If only CenaMJ goes from 10 to 12, the Old row gets 10 and the New row 12, Uco is left
        // out, and both carry the same key.
        before << (changed ? field.oldValue() : field.value());
        after << field.value();
    }
    const QString sql = u"INSERT INTO SklDokRjou (%1) VALUES (%2)"_s.arg(
        columns.join(u", "_s), QStringList(columns.size(), u"?"_s).join(u", "_s));
    // Money values are converted to their SQL form as in priceOne. The list is taken by value, so
    // before and after are not altered.
    const auto stored = [](QVariantList values) {
        for (QVariant &value : values)
            if (value.canConvert<Money>() && value.userType() == qMetaTypeId<Money>())
                value = value.value<Money>().toSqlValue();
        return values;
    };
    m_connection.exec(sql, stored(before));
    m_connection.exec(sql, stored(after));
}

// Adds up Prijem times FakCena and stores the result in both head sums: 2 pieces at 10.50 and 3 at
// 4.00 give 33.00. A null quantity counts as zero.
void DocumentCorrections::updateHeadSums(const DocumentKey &document)
{
    QSqlQuery rows = m_connection.exec(
        u"SELECT FakCena, Prijem FROM SklDokR WHERE "_s + documentRows, keyValues(document));
    Money sum;
    while (rows.next())
        sum += Money::product(rows.value(1).toDouble(), Money::fromSqlValue(rows.value(0)));
    rows.finish();
    m_connection.exec(u"UPDATE SklDokH SET SumFakCena = ?, SumCenaMJ = ? WHERE CDokl = ?"_s,
                      {sum.toSqlValue(), sum.toSqlValue(), document.cdokl});
}

void DocumentCorrections::setPrice(const DocumentKey &document, int por, const QString &kodPol,
                                   Money price, const Changer &changer)
{
    core::db::Transaction transaction(m_connection);
    // The price goes first, because the head sums are computed from the stored rows.
    priceOne(document, por, kodPol, price, changer);
    updateHeadSums(document);
    transaction.commit();
}

// Puts the material's planned price into the rows and returns the number of rows changed, not of
// documents.
int DocumentCorrections::fillPlannedPrices(const QList<DocumentKey> &documents,
                                           const Changer &changer)
{
    core::db::Transaction transaction(m_connection);
    int changed = 0;
    for (const DocumentKey &document : documents) {
        struct Row
        {
            QVariant por;
            QString kodPol;
            Money fakCena;
        };
        // The rows are read into a list and the query is closed before the lookups and updates
        // start on the same connection.
        QList<Row> rows;
        QSqlQuery read =
            m_connection.exec(u"SELECT Por, KodPol, FakCena FROM SklDokR WHERE "_s + documentRows,
                              keyValues(document));
        while (read.next())
            rows.append(
                {read.value(0), read.value(1).toString(), Money::fromSqlValue(read.value(2))});
        read.finish();
        int inDocument = 0;
        for (const Row &row : std::as_const(rows)) {
            const QVariant planned = m_connection.scalar(
                u"SELECT CenaPlan FROM MatCis WHERE "_s + materialKey(), {row.kodPol});
            const Money price = Money::fromSqlValue(planned);
            // A missing, zero or negative planned price leaves the row as it is. So does one equal
            // to FakCena, which means a document listed twice is not counted twice.
            if (planned.isNull() || price <= Money() || price == row.fakCena)
                continue;
            priceOne(document, row.por, row.kodPol, price, changer);
            ++inDocument;
        }
        // The sums are computed once per document, after its last row, and not at all when nothing
        // changed.
        if (inDocument > 0)
            updateHeadSums(document);
        changed += inDocument;
    }
    transaction.commit();
    return changed;
}

} // namespace stock::registers
