/*
 * Creates a stock-taking: one header row, then a copy of the active stock cards or of their
 * location rows as the figures to count against. Rows are gathered in memory and inserted in
 * batches. The totals are added up separately from the stored material rows.
 */
#include "stock/taking/StockSnapshot.h"

#include "stock/closing/BatchWrite.h"
#include "stock/taking/PeriodStates.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::taking {

namespace {

// Rows held before they are written.
constexpr qsizetype rowsPerWrite = 4000;

// Stores an empty text as NULL.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// An active card: its mark not set.
const QString activeCard = u"(s.JeNeaktivni IS NULL OR s.JeNeaktivni = ?)"_s;

} // namespace

StockSnapshot::StockSnapshot(const core::db::Connection &connection, const core::Clock &clock)
    : m_connection(connection)
    , m_clock(clock)
{
}

// Inserts the header first, since every row carries its number, and returns that number. An
// automatic stock-taking gets card rows even when locations are kept.
int StockSnapshot::write(const Options &options, const QString &loginName) const
{
    m_connection.exec(u"INSERT INTO InvHl (DatumInv, KdoInv, StartDokl, Uco, Pozn) "
                      "VALUES (?, ?, ?, ?, ?)"_s,
                      {m_clock.now(), loginName, options.startDokl, textOrNull(options.uco),
                       textOrNull(options.note)});
    // The database gives the number; the new header is taken to be the highest one, so this has to
    // follow the insert.
    const int porInv = m_connection.scalar(u"SELECT MAX(PorInv) FROM InvHl"_s).toInt();
    if (options.locations && !options.automatic)
        locationRows(porInv, options);
    else
        cardRows(porInv, options);
    return porInv;
}

void StockSnapshot::cardRows(int porInv, const Options &options) const
{
    using core::schema::keyColumn;
    // The left joins keep cards whose material or location is not listed. The last column is
    // filled only when the catalogue's location exists in the card's own store. Values are read by
    // position below, so the column order matters; the bound false belongs to the activeCard
    // condition.
    const auto cards = m_connection.select(
        u"SELECT s.CisSklad, s.KodMat, s.JinyKodMat, m.NazevMat, m.SklUcet, m.JeNeskl, "
        "s.Specifikace, m.Specifikace, s.Mnozstvi, s.Cena, s.Umisteni, u.Kod "
        "FROM SkladStav s LEFT JOIN MatCis m ON "_s
            + keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s)
            + u" = s.KodMat LEFT JOIN CisSklUmist u ON u.Sklad = s.CisSklad AND u.Kod = m.Umisteni "
              "WHERE "_s
            + activeCard + u" ORDER BY s.CisSklad, s.KodMat"_s,
        {false});
    const QStringList columns{u"PorInv"_s,   u"Sklad"_s,    u"KodMat"_s,     u"JinyKodMat"_s,
                              u"NazevMat"_s, u"SklUcet"_s,  u"JeNeskl"_s,    u"Specifikace"_s,
                              u"UcStav"_s,   u"UcStavKc"_s, u"InvStav"_s,    u"InvStavKc"_s,
                              u"InvCena"_s,  u"Umisteni"_s, u"UmisteniPuv"_s};
    QList<QVariantList> rows;
    rows.reserve(rowsPerWrite);
    while (cards->next()) {
        const QString sklad = cards->value(0).toString();
        const QString kodMat = cards->value(1).toString();
        const double ucStav = cards->value(8).toDouble();
        // Book value from the card: 8 pieces at 120 give 960. It holds unless the period has a
        // closing value for the card.
        Money ucStavKc = Money::product(ucStav, Money::fromSqlValue(cards->value(9)));
        QVariant invStavKc;
        QVariant invCena;
        if (options.countedAsBook)
            invStavKc = ucStavKc.toSqlValue();
        // The closing value replaces the book value and also becomes the counted value, even
        // without countedAsBook. The price is worked back from it: 1000 for 8 pieces gives 125.
        // With a quantity of 0 there is nothing to divide by and the price stays NULL.
        if (options.period) {
            if (const auto closing = options.period->closingValue(kodMat, sklad)) {
                ucStavKc = *closing;
                invStavKc = closing->toSqlValue();
                if (ucStav != 0)
                    invCena = Money::fromDouble(closing->toDouble() / ucStav).toSqlValue();
            }
        }
        // The card's own specification goes before the catalogue's, which an automatic
        // stock-taking does not fall back on.
        QString cardText = cards->value(6).toString();
        if (cardText.isEmpty() && !options.automatic)
            cardText = cards->value(7).toString();
        QString location = cards->value(10).toString();
        if (location.isEmpty())
            location = cards->value(11).toString();
        // The values must stand in the order of `columns`. An automatic stock-taking leaves the
        // counted value and price NULL, though its counted quantity still follows countedAsBook.
        // The location is written twice, so the second column keeps the starting place if the
        // first is changed.
        rows.append(
            {porInv, sklad, kodMat, textOrNull(cards->value(2).toString()), cards->value(3),
             cards->value(4), !options.automatic && cards->value(5).toBool(), textOrNull(cardText),
             ucStav, ucStavKc.toSqlValue(), options.countedAsBook ? QVariant(ucStav) : QVariant(),
             options.automatic ? QVariant() : invStavKc, options.automatic ? QVariant() : invCena,
             textOrNull(location), textOrNull(location)});
        // Full batches go out here and the rest after the loop: 9000 cards are written as 4000,
        // 4000 and 1000.
        if (rows.size() == rowsPerWrite) {
            closing::insertRows(m_connection, u"InvRd"_s, columns, rows);
            rows.clear();
        }
    }
    closing::insertRows(m_connection, u"InvRd"_s, columns, rows);
}

// Copies quantities per location, without prices or values. InvStav stays NULL unless
// countedAsBook is set, so a place not yet counted differs from one counted as 0.
void StockSnapshot::locationRows(int porInv, const Options &options) const
{
    const auto places = m_connection.select(
        u"SELECT s.CisSklad, s.KodMat, s.Umisteni, s.Mnozstvi FROM SkladStavUmist s WHERE "_s
            + activeCard + u" ORDER BY s.CisSklad, s.KodMat, s.Umisteni"_s,
        {false});
    const QStringList columns{u"PorInv"_s,   u"Sklad"_s,  u"KodMat"_s,
                              u"Umisteni"_s, u"UcStav"_s, u"InvStav"_s};
    QList<QVariantList> rows;
    while (places->next()) {
        const double ucStav = places->value(3).toDouble();
        rows.append({porInv, places->value(0), places->value(1), places->value(2), ucStav,
                     options.countedAsBook ? QVariant(ucStav) : QVariant()});
        if (rows.size() == rowsPerWrite) {
            closing::insertRows(m_connection, u"InvRdUmist"_s, columns, rows);
            rows.clear();
        }
    }
    closing::insertRows(m_connection, u"InvRdUmist"_s, columns, rows);
}

// Adds up in Money, not in SQL, from the rows as stored, so rows have to be written before it is
// called. It reads InvRd alone; location rows add nothing.
StockSnapshot::Totals StockSnapshot::totals(int porInv) const
{
    Totals totals;
    const auto rows =
        m_connection.select(u"SELECT UcStavKc, InvStavKc FROM InvRd WHERE PorInv = ?"_s, {porInv});
    while (rows->next()) {
        totals.ucStavKc += Money::fromSqlValue(rows->value(0));
        totals.invStavKc += Money::fromSqlValue(rows->value(1));
    }
    return totals;
}

} // namespace stock::taking
