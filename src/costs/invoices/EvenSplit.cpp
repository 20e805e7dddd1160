#include "costs/invoices/EvenSplit.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"
#include "costs/invoices/InvoiceInvariants.h"
#include "stock/closing/BatchWrite.h"

#include <QHash>
#include <QLocale>
#include <QSqlQuery>

namespace costs::invoices {

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

const QString shownFields =
    u"EvidCisloStroje;DruhUdrzby;ProfPC;Typ1S;Typ2S;Typ3S;Typ4S;TypOpr1;TypOpr2;TypOpr3;"
    u"TypOpr4;TypOpr5;TypOpr6;RizikoS;Zamek;Partner"_s;
// shownRows gives each row's identity after the fields.
constexpr int identity = 16;

QString keyText(const QVariant &machine, const QVariant &kind, const QVariant &pc)
{
    return machine.toString() + QChar(0x1F) + kind.toString() + QChar(0x1F)
        + QString::number(pc.toLongLong());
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
    std::optional<QList<QVariantList>> shown;
    std::optional<core::filter::SqlCondition> condition;
    if (records.isActive() && records.isFiltered() && !records.filterText().trimmed().isEmpty()) {
        shown = records.shownRows(shownFields);
        condition = records.shownCondition();
    }
    if (!shown || !condition || shown->isEmpty()) {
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
        if (record[14].toBool()) {
            m_prompt.warning(tr("Věta je zamčená. Nelze provést!"));
            return 0;
        }

    const QString where = condition->sql.isEmpty() ? u"1 = 1"_s : condition->sql;
    const bool written = inOneTransaction(m_connection, m_prompt, [&] {
        QHash<QString, QString> groups; // machine -> Str02
        QSqlQuery machines = m_connection.exec(
            u"SELECT EvidCislo, Str02 FROM Stroje WHERE EvidCislo IN (SELECT EvidCisloStroje "
            u"FROM Udrzby WHERE "_s
                + where + u')',
            condition->values);
        while (machines.next())
            groups.insert(machines.value(0).toString(), machines.value(1).toString());
        const QVariant order = invoice->order != 0 ? QVariant(invoice->order) : QVariant();
        const QVariant supplier = invoice->supplier > 0 ? QVariant(invoice->supplier) : QVariant();
        const QVariant clerk = invoice->clerk > 0 ? QVariant(invoice->clerk) : QVariant();
        const QVariant text =
            invoice->description.isEmpty() ? QVariant() : QVariant(invoice->description);
        const QVariant date = invoice->date.isValid() ? QVariant(invoice->date.date()) : QVariant();
        QList<QVariantList> rows;
        rows.reserve(n);
        int por = 0;
        for (const QVariantList &record : *shown) {
            const QString str02 = groups.value(record[0].toString());
            rows.append({icf,
                         record[0],
                         record[1],
                         record[2],
                         InvoiceInvariants::porOf(++por),
                         part.toSqlValue(),
                         order,
                         fitted(m_user.repairAccount, 8),
                         text,
                         supplier,
                         date,
                         fitted(invoice->costCentre, 10),
                         record[3],
                         record[4],
                         record[5],
                         record[6],
                         record[7],
                         record[8],
                         record[9],
                         record[10],
                         record[11],
                         record[12],
                         fitted(str02, 7),
                         fitted(str02 + record[7].toString(), 47),
                         record[13],
                         clerk});
        }
        stock::closing::insertRows(m_connection, u"FEXTNR"_s,
                                   {u"ICF"_s,     u"IDstroje"_s,   u"IDprof"_s,  u"ProfPC"_s,
                                    u"Por"_s,     u"Castka"_s,     u"CisObj"_s,  u"UcetOprav"_s,
                                    u"Popis"_s,   u"Dodavatel"_s,  u"Datum"_s,   u"NaklStred"_s,
                                    u"TypS1"_s,   u"TypS2"_s,      u"TypS3"_s,   u"TypS4"_s,
                                    u"TypOpr1"_s, u"TypOpr2"_s,    u"TypOpr3"_s, u"TypOpr4"_s,
                                    u"TypOpr5"_s, u"TypOpr6"_s,    u"Str02"_s,   u"Skupina"_s,
                                    u"Riziko"_s,  u"OsobniCislo"_s},
                                   rows);
        // Only the records' external costs (from all their rows) and their
        // missing partners change: written by the records' identities.
        QHash<QString, qint64> sums;
        QSqlQuery summed = m_connection.exec(
            u"SELECT R.IDstroje, R.IDprof, R.ProfPC, CAST(SUM(R.Castka) AS BIGINT) FROM (SELECT "
            u"DISTINCT IDstroje, IDprof, ProfPC FROM FEXTNR WHERE ICF = ?) F JOIN FEXTNR R ON "
            u"R.IDstroje = F.IDstroje AND R.IDprof = F.IDprof AND R.ProfPC = F.ProfPC GROUP BY "
            u"R.IDstroje, R.IDprof, R.ProfPC"_s,
            {icf});
        while (summed.next())
            sums.insert(keyText(summed.value(0), summed.value(1), summed.value(2)),
                        summed.value(3).toLongLong());
        QList<QVariantList> costs;
        QList<QVariantList> partners;
        costs.reserve(n);
        for (const QVariantList &record : *shown) {
            costs.append({record[identity], sums.value(keyText(record[0], record[1], record[2]))});
            if (!supplier.isNull() && record[15].toLongLong() == 0)
                partners.append({record[identity], supplier});
        }
        const QString rowId = core::schema::sqlnames::rowId;
        stock::closing::updateByKey(m_connection, u"Udrzby"_s, rowId,
                                    {{u"ExtNaklady"_s, stock::closing::BatchType::Integer}}, costs);
        stock::closing::updateByKey(m_connection, u"Udrzby"_s, rowId,
                                    {{u"Partner"_s, stock::closing::BatchType::Integer}}, partners);
        InvoiceInvariants invariants(m_connection);
        invariants.invoice(icf);
    });
    return written ? int(n) : 0;
}

} // namespace costs::invoices
