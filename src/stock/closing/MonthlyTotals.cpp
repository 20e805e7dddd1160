#include "stock/closing/MonthlyTotals.h"

#include "core/db/Connection.h"
#include "core/db/IsoDateText.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/StockQuantity.h"
#include "stock/closing/BatchWrite.h"
#include "stock/closing/ClosingRun.h"
#include "stock/closing/CodeKey.h"
#include "stock/closing/ClosingSettings.h"
#include "stock/closing/MaintenanceMaterial.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::closing {

namespace {

QDateTime dateOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    return core::db::isoDateTime(QStringView(value.toString()));
}

struct Row
{
    QString code; // as first met
    QVariant sklUcet;
    double pocStav = 0;
    Money pocStavKc;
    double prijem = 0;
    Money prijemKc;
    double storVydMi = 0;
    Money storVydMiKc;
    Money prumCena;
    double vydej = 0;
    double storPriMi = 0;
    int pocDoklR = 0;
    QDateTime datPoslVyd;
    QDateTime datPoslPri;
    Money vydejKcFifo;
    Money storPriMiKcFifo;
};

QVariant dateValue(const QDateTime &date)
{
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDateTime));
}

// The cancelled document of a line: its header found, and whether it belongs
// to another period.
struct Cancelled
{
    bool found = false;
    bool otherPeriod = false;
};

} // namespace

MonthlyTotals::MonthlyTotals(const core::db::Connection &connection)
    : m_connection(connection)
{
}

Money MonthlyTotals::averagePrice(double pocStav, Money pocStavKc, double prijem, Money prijemKc,
                                  double storVydMi, Money storVydMiKc, Money kept)
{
    // The opening counts also when it is negative: the closing quantity of
    // the period before, whatever it was.
    const double quantity = pocStav + prijem - storVydMi;
    if (core::services::roundQuantity(quantity) <= 0)
        return kept;
    return Money::fromDouble((pocStavKc + prijemKc - storVydMiKc).toDouble() / quantity);
}

void MonthlyTotals::run(const ClosingSettings &settings, ClosingRun &run)
{
    const QString p = settings.aktUcoSkl;
    // By codeKey: codes differing in case meet one row, as the table's key
    // compares them.
    std::map<QString, Row> rows;

    // Reset: what the period's lines do not give stays as it was.
    run.beginStep(1);
    {
        const auto stored = m_connection.select(
            u"SELECT KodMat, SklUcet, PocStav, PocStavKc, PrumCena, DatPoslPri, VydejKcFIFO, "
            u"StorPriMiKcFIFO "
            u"FROM SkladSmStavUco WHERE UcO = ? ORDER BY KodMat"_s,
            {p});
        while (stored->next()) {
            const QString code = stored->value(0).toString();
            if (rows.contains(codeKey(code)))
                continue;
            Row &row = rows[codeKey(code)];
            row.code = code;
            row.sklUcet = stored->value(1);
            row.pocStav = stored->value(2).toDouble();
            row.pocStavKc = Money::fromSqlValue(stored->value(3));
            row.prumCena = Money::fromSqlValue(stored->value(4));
            row.datPoslPri = dateOf(stored->value(5));
            // Without FIFO the FIFO values are not this run's.
            if (!settings.jeFifo) {
                row.vydejKcFifo = Money::fromSqlValue(stored->value(6));
                row.storPriMiKcFifo = Money::fromSqlValue(stored->value(7));
            }
        }
    }
    run.row();

    const int lineCount =
        m_connection.scalar(u"SELECT COUNT(*) FROM SklDokR WHERE Uco = ?"_s, {p}).toInt();
    run.beginStep(lineCount);
    // The lines with their cancelled document's header and, for an issue,
    // the cancelled line's price of the same material.
    const auto lines = m_connection.select(
        u"SELECT r.Zn, r.KodPol, r.Prijem, r.Vydej, r.FakCena, r.CenaMJ, r.DatumPoh, r.DrP, "
        u"r.StorDoklKdokl, h.CDokl, h.Uco, "
        u"(SELECT c.CenaMJ FROM SklDokR c WHERE c.CDokl = r.StorDoklKdokl "
        u"AND c.KodPol = r.KodPol ORDER BY c.Zn, c.Sklad, c.Por LIMIT 1), "
        u"m.SklUcet, m.KodMat "
        u"FROM SklDokR r LEFT JOIN SklDokH h ON r.StorDoklKdokl > 0 "
        u"AND h.CDokl = r.StorDoklKdokl "
        u"LEFT JOIN MatCis m ON %1 = r.KodPol "
        u"WHERE r.Uco = ? ORDER BY r.CDokl, r.Zn, r.Sklad, r.Por, r.KodPol"_s.arg(
            core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s)),
        {p});
    while (lines->next()) {
        const QString zn = lines->value(0).toString();
        const QString code = lines->value(1).toString();
        auto [at, created] = rows.try_emplace(codeKey(code));
        Row &row = at->second;
        if (created)
            row.code = code;
        if (!lines->value(13).isNull())
            row.sklUcet = lines->value(12);
        ++row.pocDoklR;
        const double prijem = lines->value(2).toDouble();
        const double vydej = lines->value(3).toDouble();
        const Money fakCena = Money::fromSqlValue(lines->value(4));
        const Money cenaMj = Money::fromSqlValue(lines->value(5));
        const QDateTime datum = dateOf(lines->value(6));
        const QString drp = lines->value(7).toString();
        const bool cancelling = lines->value(8).toLongLong() > 0;
        Cancelled cancelled;
        cancelled.found = !lines->value(9).isNull();
        cancelled.otherPeriod = cancelled.found && lines->value(10).toString() != p;
        if (zn == u"P"_s) {
            if (cancelling && !cancelled.found) {
            } else if (cancelling && cancelled.otherPeriod) {
                row.storPriMi += prijem;
                if (settings.jeFifo)
                    row.storPriMiKcFifo += prijem * fakCena;
            } else {
                row.prijem += prijem;
                row.prijemKc += prijem * fakCena;
                if (!cancelling && datum > row.datPoslPri && drp != settings.drPprebytek)
                    row.datPoslPri = datum;
            }
        } else if (zn == u"V"_s) {
            if (cancelling && !cancelled.found) {
            } else if (cancelling && cancelled.otherPeriod) {
                row.storVydMi += vydej;
                row.storVydMiKc += vydej * Money::fromSqlValue(lines->value(11));
            } else {
                row.vydej += vydej;
                if (settings.jeFifo)
                    row.vydejKcFifo += vydej * cenaMj;
                if (!cancelling && datum > row.datPoslVyd && drp != settings.drPmanko)
                    row.datPoslVyd = datum;
            }
        }
        run.row();
    }

    // Prices of every row, also of those without lines: a material without
    // movement keeps its opening price.
    run.beginStep(int(rows.size()));
    QList<QVariantList> values;
    values.reserve(qsizetype(rows.size()));
    for (auto &[key, row] : rows) {
        row.prumCena = averagePrice(row.pocStav, row.pocStavKc, row.prijem, row.prijemKc,
                                    row.storVydMi, row.storVydMiKc, row.prumCena);
        // The field is 16-bit.
        const int count = std::min(row.pocDoklR, int(std::numeric_limits<qint16>::max()));
        values.append({p, row.code, row.sklUcet, row.pocStav, row.pocStavKc.toSqlValue(),
                       row.prijem, row.prijemKc.toSqlValue(), row.storVydMi,
                       row.storVydMiKc.toSqlValue(), row.prumCena.toSqlValue(), row.vydej,
                       row.storPriMi, count, dateValue(row.datPoslVyd), dateValue(row.datPoslPri),
                       row.vydejKcFifo.toSqlValue(), row.storPriMiKcFifo.toSqlValue()});
        run.row();
    }
    m_connection.exec(u"DELETE FROM SkladSmStavUco WHERE UcO = ?"_s, {p});
    insertRows(m_connection, u"SkladSmStavUco"_s,
               {u"UcO"_s, u"KodMat"_s, u"SklUcet"_s, u"PocStav"_s, u"PocStavKc"_s, u"Prijem"_s,
                u"PrijemKc"_s, u"StorVydMi"_s, u"StorVydMiKc"_s, u"PrumCena"_s, u"Vydej"_s,
                u"StorPriMi"_s, u"PocDoklR"_s, u"DatPoslVyd"_s, u"DatPoslPri"_s, u"VydejKcFIFO"_s,
                u"StorPriMiKcFIFO"_s},
               values);

    if (!settings.jeFifo)
        writePrices(p, run);
}

void MonthlyTotals::writePrices(const QString &p, ClosingRun &run)
{
    run.beginStep(1);
    // The cancelled document of a line, found and of another period.
    const QString otherPeriod =
        u"EXISTS (SELECT 1 FROM SklDokH h WHERE SklDokR.StorDoklKdokl > 0 "
        u"AND h.CDokl = SklDokR.StorDoklKdokl AND (h.Uco IS NULL OR h.Uco <> ?))"_s;
    const QString samePeriod = u"EXISTS (SELECT 1 FROM SklDokH h WHERE SklDokR.StorDoklKdokl > 0 "
                               u"AND h.CDokl = SklDokR.StorDoklKdokl AND h.Uco = ?)"_s;
    const QString average =
        u"(SELECT s.PrumCena FROM SkladSmStavUco s WHERE %1 = ? AND %2 = SklDokR.KodPol)"_s.arg(
            core::schema::keyColumn(u"SkladSmStavUco"_s, u"byDefault"_s, 0, u"s"_s),
            core::schema::keyColumn(u"SkladSmStavUco"_s, u"byDefault"_s, 1, u"s"_s));
    const QString cancelledLine = u"(SELECT c.%1 FROM SklDokR c WHERE c.CDokl = "
                                  u"SklDokR.StorDoklKdokl AND c.KodPol = SklDokR.KodPol "
                                  u"ORDER BY c.Zn, c.Sklad, c.Por LIMIT 1)"_s;

    // An issue cancelling one of another period keeps the cancelled price;
    // every other issue and every transfer takes the average price.
    m_connection.exec(u"UPDATE SklDokR SET CenaMJ = %1 WHERE Uco = ? AND Zn = 'V' AND %2"_s.arg(
                          cancelledLine.arg(u"CenaMJ"_s), otherPeriod),
                      {p, p});
    m_connection.exec(
        u"UPDATE SklDokR SET CenaMJ = %1 WHERE Uco = ? AND (Zn = 'M' OR (Zn = 'V' AND NOT %2))"_s
            .arg(average, otherPeriod),
        {p, p, p});
    // A receipt cancelling one of another, non-empty period at the average
    // price; one of the same period at the cancelled line's prices.
    m_connection.exec(
        u"UPDATE SklDokR SET FakCena = %1, CenaMJ = %1 WHERE Uco = ? AND Zn = 'P' AND "
        u"EXISTS (SELECT 1 FROM SklDokH h WHERE SklDokR.StorDoklKdokl > 0 "
        u"AND h.CDokl = SklDokR.StorDoklKdokl AND h.Uco <> ? AND h.Uco <> '')"_s.arg(average),
        {p, p, p, p});
    m_connection.exec(u"UPDATE SklDokR SET FakCena = %1, CenaMJ = %2 WHERE Uco = ? AND Zn = 'P' "
                      u"AND %3"_s.arg(cancelledLine.arg(u"FakCena"_s),
                                      cancelledLine.arg(u"CenaMJ"_s), samePeriod),
                      {p, p});

    // The period's issues but the cancellations of earlier issues.
    const QString issued = u"SELECT r.CDokl FROM SklDokR r WHERE r.Uco = ? AND r.Zn = 'V' "
                           u"AND NOT EXISTS (SELECT 1 FROM SklDokH h WHERE r.StorDoklKdokl > 0 "
                           u"AND h.CDokl = r.StorDoklKdokl AND (h.Uco IS NULL OR h.Uco <> ?))"_s;

    // The sums of the documents whose lines took new prices, summed as doubles.
    const auto documents = m_connection.select(
        u"SELECT r.CDokl, r.Zn, SUM(r.CenaMJ * r.Vydej), SUM(r.CenaMJ * r.Prevod), "
        u"SUM(r.FakCena * r.Prijem) FROM SklDokR r WHERE r.CDokl IN (%1) OR r.CDokl IN "
        u"(SELECT d.CDokl FROM SklDokR d WHERE d.Uco = ? AND (d.Zn = 'M' OR (d.Zn = 'P' AND "
        u"EXISTS (SELECT 1 FROM SklDokH h WHERE d.StorDoklKdokl > 0 "
        u"AND h.CDokl = d.StorDoklKdokl)))) GROUP BY r.CDokl, r.Zn"_s.arg(issued),
        {p, p, p});
    QList<QVariantList> issues;
    QList<QVariantList> receipts;
    while (documents->next()) {
        const qint64 number = documents->value(0).toLongLong();
        const QString zn = documents->value(1).toString();
        const auto units = [&](int column) {
            return Money::fromDouble(documents->value(column).toDouble()
                                     / double(Money::unitsPerWhole))
                .toSqlValue();
        };
        if (zn == u"V"_s)
            issues.append({number, units(2)});
        else if (zn == u"M"_s)
            issues.append({number, units(3)});
        else if (zn == u"P"_s)
            receipts.append({number, units(4), units(4)});
    }
    updateByKey(m_connection, u"SklDokH"_s, u"CDokl"_s, {{u"SumCenaMJ"_s, BatchType::Integer}},
                issues);
    updateByKey(m_connection, u"SklDokH"_s, u"CDokl"_s,
                {{u"SumFakCena"_s, BatchType::Integer}, {u"SumCenaMJ"_s, BatchType::Integer}},
                receipts);

    priceMaintenanceMaterial(m_connection, p, false);
    run.row();
}

} // namespace stock::closing
