/*
 * Carries a requisition between its open and fixed states and passes the confirmed quantities on
 * to the maintenance record named in its head. Reading the state comes first in each action and
 * decides whether it may go on. A fix or an unfix changes the flag on the head, then has the
 * record's material rows recomputed from the requisitions fixed at that moment, then the record's
 * cost recomputed from those rows. Because each step reads what the one before it wrote, their
 * order within the transaction matters.
 */
#include "stock/RequisitionConfirmation.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"

#include <QLocale>
#include <QSqlQuery>

#include <map>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock {

namespace {

// The placeholders take the three values of recordOf() in its order, so the two must change
// together.
const QString recordRows = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;

// The three key values of the requisition's maintenance record, or an empty list when there is no
// such head, which writeRecord() takes as nothing to do.
QVariantList recordOf(const core::db::Connection &connection, qint64 requisition)
{
    QSqlQuery head = connection.exec(
        u"SELECT IDstroje, IDprof, ProfPC FROM ZadankyH WHERE CisZadanky = ?"_s, {requisition});
    if (!head.next())
        return {};
    return {head.value(0), head.value(1), head.value(2)};
}

// A date (with or without its time) as the workstation writes it, or in
// full with its year.
QDate dateOf(const QString &text)
{
    // The first form that gives a valid date wins, so the locale's own short form goes before the
    // fixed ones. A time is read only so that the text parses, then dropped: by the "d.M.yyyy
    // H:mm" form "5.3.2024 14:30" is 5 March 2024. Text fitting none gives an invalid date, which
    // fix() refuses.
    const QLocale locale;
    for (const QDate date :
         {locale.toDate(text, QLocale::ShortFormat), locale.toDate(text, u"d.M.yyyy"_s),
          locale.toDateTime(text, QLocale::ShortFormat).date(),
          locale.toDateTime(text, u"d.M.yyyy H:mm"_s).date(),
          locale.toDateTime(text, u"d.M.yyyy H:mm:ss"_s).date(),
          QDate::fromString(text, Qt::ISODate)})
        if (date.isValid())
            return date;
    return {};
}

} // namespace

RequisitionConfirmation::RequisitionConfirmation(core::db::Connection &connection,
                                                 const core::Clock &clock)
    : m_connection(connection)
    , m_clock(clock)
{
}

// Cancellation is tested before the fix flag, so a requisition carrying both counts as Cancelled
// and can be neither fixed nor unfixed.
RequisitionConfirmation::State RequisitionConfirmation::stateOf(qint64 requisition) const
{
    QSqlQuery head = m_connection.exec(
        u"SELECT JeStorno, JeFixPotvrVyd FROM ZadankyH WHERE CisZadanky = ?"_s, {requisition});
    if (!head.next())
        return State::Missing;
    if (head.value(0).toBool())
        return State::Cancelled;
    return head.value(1).toBool() ? State::Fixed : State::Open;
}

// The values stand in the order fill, fix, unfix, add. A missing or cancelled requisition gets the
// defaults, all of them off.
RequisitionConfirmation::Buttons RequisitionConfirmation::buttonsFor(State state)
{
    switch (state) {
    case State::Open: return {true, true, false, true};
    case State::Fixed: return {false, false, true, false};
    case State::Missing:
    case State::Cancelled: break;
    }
    return {};
}

bool RequisitionConfirmation::fillFromRequests(qint64 requisition, core::Prompt &prompt) const
{
    if (stateOf(requisition) == State::Fixed) {
        prompt.warning(tr("Žádanka je fixovaná. Nelze!"));
        return false;
    }
    // Overwrites the confirmed quantity of every line, including one entered by hand before. The
    // maintenance record is not touched until fix().
    m_connection.exec(u"UPDATE ZadankyR SET PotvrzeneVydano = ZadanyPocet WHERE CisZadanky = ?"_s,
                      {requisition});
    prompt.message(tr("OK"));
    return true;
}

bool RequisitionConfirmation::fix(qint64 requisition, int kodUis, core::Prompt &prompt,
                                  const std::function<bool()> &stillShown) const
{
    if (stateOf(requisition) != State::Open)
        return false;
    if (!prompt.confirm(tr("Chcete opravdu zafixovat?")))
        return false;
    // A date already stored is offered again, otherwise today. unfix() leaves DatumPotvrVyd in
    // place, so fixing again proposes the earlier date.
    const QVariant stored = m_connection.scalar(
        u"SELECT DatumPotvrVyd FROM ZadankyH WHERE CisZadanky = ?"_s, {requisition});
    const QDate initial = stored.isNull() ? m_clock.today() : stored.toDate();
    const QLocale locale;
    const std::optional<QString> typed =
        prompt.input(tr("Zadejte"), tr("Datum výdeje"), core::data::formatDate(initial));
    // Nothing was entered at all, as opposed to a text that is no date, which is refused further
    // down.
    if (!typed) {
        prompt.warning(tr("Datum musí být zadán!"));
        return false;
    }
    const QDate date = dateOf(typed->trimmed());
    if (!date.isValid()) {
        prompt.warning(tr("Neplatný formát datumu!"));
        return false;
    }
    // A requisition without lines is not fixed, and the caller learns it only from the false
    // result.
    if (m_connection.scalar(u"SELECT COUNT(*) FROM ZadankyR WHERE CisZadanky = ?"_s, {requisition})
            .toInt()
        == 0)
        return false;
    core::db::Transaction transaction(m_connection);
    // The flag has to be set before writeRecord(), whose sum takes only fixed requisitions. In the
    // other order this requisition's own quantities would be left out.
    m_connection.exec(u"UPDATE ZadankyH SET DatumPotvrVyd = ?, JeFixPotvrVyd = ?, "
                      "UISfixPotvrVyd = ?, KdyFixPotvrVyd = ? WHERE CisZadanky = ?"_s,
                      {QDateTime(date, QTime(0, 0)), true, kodUis, m_clock.now(), requisition});
    writeRecord(requisition, date);
    transaction.commit();
    // Asked after the commit, so the screen reads its lists with the fix already stored. Without a
    // callback the requisition is taken as still shown.
    if (!stillShown || stillShown())
        prompt.message(tr("Zafixováno."));
    else
        prompt.message(
            tr("Zafixováno.") + u"\r\n"_s
            + tr("Máte nastaven filtr, zafixovaná žádanka se dostala mimo tento filtr."));
    return true;
}

bool RequisitionConfirmation::unfix(qint64 requisition, core::Prompt &prompt) const
{
    if (stateOf(requisition) != State::Fixed)
        return false;
    if (!prompt.confirm(tr("Chcete opravdu odfixovat?")))
        return false;
    core::db::Transaction transaction(m_connection);
    // KdyPuvFixPotvrVyd keeps the time of the very first fix: the first unfix copies it there and
    // later ones find it filled. The counter starts from null as 0, so the first unfix makes it 1.
    // The flag is cleared ahead of writeRecord() so that the sums no longer include this
    // requisition.
    m_connection.exec(u"UPDATE ZadankyH SET JeFixPotvrVyd = ?, KdyOdfixPotvrVyd = ?, "
                      "KdyPuvFixPotvrVyd = COALESCE(KdyPuvFixPotvrVyd, KdyFixPotvrVyd), "
                      "PocOdfixPotvrVyd = COALESCE(PocOdfixPotvrVyd, 0) + 1 "
                      "WHERE CisZadanky = ?"_s,
                      {false, m_clock.now(), requisition});
    // The empty date marks an unfix: existing material rows are updated and none is inserted.
    writeRecord(requisition, {});
    transaction.commit();
    prompt.message(tr("Odfixováno."));
    return true;
}

// Each material of the requisition on the record's material row of that
// material: the quantity confirmed on all the record's fixed requisitions
// together, so a material requested twice sums and an unfix takes back
// only its own. A row missing is added (only by a fix).
void RequisitionConfirmation::writeRecord(qint64 requisition, const QDate &date) const
{
    const QVariantList record = recordOf(m_connection, requisition);
    if (record.isEmpty())
        return;
    // A material on several lines of the requisition comes as one row, with its quantities summed
    // and the highest of its prices.
    QSqlQuery lines = m_connection.exec(
        u"SELECT KodMat, SUM(ZadanyPocet), SUM(PotvrzeneVydano), MAX(CenaZadMJ) FROM ZadankyR "
        "WHERE CisZadanky = ? GROUP BY KodMat ORDER BY KodMat"_s,
        {requisition});
    const QString material = core::schema::keyEquals(u"UdrzbyMat"_s, u"byDefault"_s, 3);
    while (lines.next()) {
        const QString code = lines.value(0).toString();
        // Recomputed from the requisitions rather than added to the stored value, so repeating it
        // does no harm. With 3 and 2 confirmed on two fixed requisitions the row gets 5; unfixing
        // the second writes 3, and unfixing the first as well writes 0, the row itself staying.
        const double confirmed =
            m_connection
                .scalar(u"SELECT COALESCE(SUM(r.PotvrzeneVydano), 0) FROM ZadankyR r JOIN "
                        "ZadankyH h ON h.CisZadanky = r.CisZadanky WHERE h.IDstroje = ? AND "
                        "h.IDprof = ? AND h.ProfPC = ? AND h.JeFixPotvrVyd = ? AND r.KodMat = ?"_s,
                        record + QVariantList{true, code})
                .toDouble();
        const QVariantList key = record + QVariantList{code};
        if (m_connection
                .scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE "_s + recordRows + u" AND "_s
                            + material,
                        key)
                .toInt()
            > 0) {
            // Only the quantity changes. Price, date, requisition number and requested quantity
            // stay as the row has them. The new quantity is bound first because SET precedes the
            // key in the statement.
            m_connection.exec(u"UPDATE UdrzbyMat SET Mnozstvi = ? WHERE "_s + recordRows
                                  + u" AND "_s + material,
                              QVariantList{confirmed} + key);
        } else if (date.isValid()) {
            m_connection.exec(
                u"INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, Datum, CisZadanky, KodMat, "
                "PozadMnozstvi, Mnozstvi, CenaMJ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                record
                    + QVariantList{QDateTime(date, QTime(0, 0)), requisition, code, lines.value(1),
                                   confirmed, lines.value(3)});
        }
    }
    // Has to follow the loop, as the cost is read back from the rows just written.
    sumMaterialCost(record);
}

// Takes all material rows of the record, whichever requisition they name, and replaces the stored
// cost. Rows of 2 at 10.00 and 3 at 5.50 give 36.50.
void RequisitionConfirmation::sumMaterialCost(const QVariantList &record) const
{
    QSqlQuery rows =
        m_connection.exec(u"SELECT Mnozstvi, CenaMJ FROM UdrzbyMat WHERE "_s + recordRows, record);
    Money sum;
    while (rows.next())
        sum += Money::product(rows.value(0).toDouble(), Money::fromSqlValue(rows.value(1)));
    // Udrzby names the first two key columns differently from UdrzbyMat, but the same three values
    // fit in the same order.
    m_connection.exec(u"UPDATE Udrzby SET MatNaklady = ? WHERE EvidCisloStroje = ? AND "
                      "DruhUdrzby = ? AND ProfPC = ?"_s,
                      QVariantList{sum.toSqlValue()} + record);
}

int RequisitionConfirmation::addMaterials(qint64 requisition, const QStringList &codes,
                                          core::Prompt &prompt) const
{
    if (stateOf(requisition) != State::Open) {
        prompt.warning(tr("Nelze!"));
        return 0;
    }
    QSqlQuery head = m_connection.exec(
        u"SELECT MnemoCisZadanky, Rada, Sklad FROM ZadankyH WHERE CisZadanky = ?"_s, {requisition});
    // The state Open already showed that the head exists, so its one row is taken without a test.
    head.next();
    int added = 0;
    core::db::Transaction transaction(m_connection);
    for (const QString &code : codes) {
        // Asked anew for each code inside the transaction, so a code given twice finds the line
        // its first occurrence inserted and is skipped.
        if (m_connection
                .scalar(u"SELECT COUNT(*) FROM ZadankyR WHERE CisZadanky = ? AND "_s
                            + core::schema::keyEquals(u"ZadankyR"_s, u"byDefault"_s, 1),
                        {requisition, code})
                .toInt()
            > 0)
            continue;
        QSqlQuery material =
            m_connection.exec(u"SELECT KodMat, NazevMat, Cena FROM MatCis WHERE "_s
                                  + core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s),
                              {code});
        // A code the catalogue does not have is passed over without a message and is not counted.
        if (!material.next())
            continue;
        // Code, name and price come from the catalogue row, not from the caller's text.
        m_connection.exec(
            u"INSERT INTO ZadankyR (CisZadanky, MnemoCisZadanky, Rada, Sklad, "
            "KodMat, NazevMat, CenaZadMJ, ZadanyPocet) VALUES (?, ?, ?, ?, ?, ?, ?, 0)"_s,
            {requisition, head.value(0), head.value(1), head.value(2), material.value(0),
             material.value(1), material.value(2)});
        ++added;
    }
    transaction.commit();
    return added;
}

} // namespace stock
