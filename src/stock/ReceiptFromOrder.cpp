/*
 * Fills an unfixed receipt from an order held in ObjH and ObjR. A caller offers the orders of
 * ordersSql(), asks mayTake() whether the receipt is ready, and passes the chosen number to
 * take(). That copies the order's head data, looks up a rate, turns the rows into receipt lines
 * and finally writes the rate and closing text back to the order. The head is posted before the
 * lines are made, since the rate depends on its date. hadCosts() reports on the last order that
 * take() found.
 */
#include "stock/ReceiptFromOrder.h"

#include "core/schema/tables/IndexKeys.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"
#include "core/services/StockQuantity.h"

#include <QLocale>
#include <QSqlQuery>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock {

namespace {

// The pseudo-material of an order's other costs.
const QString costRow = u"QvxON"_s;

} // namespace

ReceiptFromOrder::ReceiptFromOrder(core::modules::TDMsklad &stock, core::Prompt &prompt,
                                   core::log::VypisLog *listing)
    : m_stock(stock)
    , m_prompt(prompt)
    , m_listing(listing)
{
}

// A null in JeZamitnuto, JeStorno or JeKon counts as no, so such an order is still offered.
// JeSchvaleno has no such allowance: a null there keeps the order out.
QString ReceiptFromOrder::ordersSql()
{
    return u"SELECT h.CisObj, h.PCisObj, h.Nazev, h.DatVyst, h.Mena, h.KcNab FROM ObjH h "
           "WHERE h.IDradyObj IN (SELECT r.IDradyObj FROM UisRadyObj r WHERE r.Uzivatel = "
           ":Uzivatel) AND h.JeSchvaleno = :Ano AND (h.JeZamitnuto IS NULL OR h.JeZamitnuto = "
           ":Ne) AND (h.JeStorno IS NULL OR h.JeStorno = :Ne) AND (h.JeKon IS NULL OR h.JeKon = "
           ":Ne) ORDER BY h.CisObj"_s;
}

// The first condition not met gives its message and ends the test, so the user sees one reason at
// a time.
bool ReceiptFromOrder::mayTake(int kodUis)
{
    core::data::TableDataset &head = m_stock.fftSklDokH;
    if (head.isEditing())
        head.post();
    if (head[u"DrP"_s].asString().trimmed().isEmpty()) {
        m_prompt.warning(tr("Nejprve vyplňte Druh pohybu!", "IDS_0"));
        return false;
    }
    if (m_installations.deliveryNote && head[u"Dim2"_s].asString().trimmed().isEmpty()) {
        m_prompt.warning(tr("Nie je vyplnený Dodací list!"));
        return false;
    }
    // Both parts are needed: an order number in a head without lines does not block, and neither
    // do lines entered by hand while CisObj is empty.
    if (!head[u"CisObj"_s].isNull() && !m_stock.fftSklDokR.isEmpty()) {
        m_prompt.warning(tr("Nelze! Příjemka už je naplněná dle objednávky č.")
                         + head[u"CisObj"_s].asString());
        return false;
    }
    if (head.connection()
            .scalar(u"SELECT COUNT(*) FROM UisRadyObj WHERE Uzivatel = ?"_s, {kodUis})
            .toInt()
        == 0) {
        m_prompt.message(tr("Nemáte přiděleno právo do žádné řady objednávek!", "IDS_9"));
        return false;
    }
    return true;
}

// Warnings about another supplier or a finished order do not stop the taking. The result is true
// even when no row gave a line, for instance when everything has been received.
bool ReceiptFromOrder::take(qint64 order)
{
    core::data::TableDataset &head = m_stock.fftSklDokH;
    core::data::TableDataset &lines = m_stock.fftSklDokR;
    core::db::Connection &connection = head.connection();
    QSqlQuery found = connection.exec(
        u"SELECT CisObj, PCisObj, Partner, Mena, KcNab, NabKurz, JeKon, NaklStred, TypObj, TxtPo "
        "FROM ObjH WHERE CisObj = ?"_s,
        {order});
    // An unknown order leaves the receipt and m_hadCosts as they were.
    if (!found.next())
        return false;
    const QString currency = found.value(3).toString().trimmed();
    const Money orderValue = Money::fromSqlValue(found.value(4));
    const double orderRate = found.value(5).toDouble();
    const QVariant partner = found.value(2);
    const bool finished = found.value(6).toBool();
    // The scalar is null both without a cost row and with a cost row that has no price; either way
    // the order counts as having no other costs.
    const QVariant costs = connection.scalar(
        u"SELECT NabCenaKc FROM ObjR WHERE CisObj = ? AND KodMat = ?"_s, {order, costRow});
    m_hadCosts = !costs.isNull();
    const auto receiptFromOrder = m_stock.receiptFromOrder();

    if (!head.isEditing())
        head.edit();
    head[u"CisObj"_s] = order;
    head[u"PCisObj"_s] = found.value(1);
    head[u"Mena"_s] = currency.isEmpty() ? QVariant() : QVariant(currency);
    // An order worth 1000 with a cost row of 150 gives OstNakl 150 and OpisCenaF 850.
    if (m_hadCosts) {
        const Money cost = Money::fromSqlValue(costs);
        head[u"OstNakl"_s].setValue(cost);
        head[u"OpisCenaF"_s].setValue(orderValue - cost);
    }
    if (m_installations.workerDimensions) {
        const auto filled = [&found](int column) {
            return !found.value(column).toString().trimmed().isEmpty();
        };
        // A blank cost centre, like a blank TypObj below, does not overwrite what the head already
        // holds. Dim4 is written in any case, cut to the size of its field.
        if (filled(7))
            head[u"NaklStred"_s] = found.value(7);
        head[u"Dim4"_s] = found.value(1).toString().left(head[u"Dim4"_s].size());
        if (filled(8))
            head[u"IDstroje"_s] = found.value(8);
    }
    // The partner is read before it may be filled in, so the comparison after the post is with the
    // user's own choice. An empty one takes the order's supplier and gives no warning.
    const QVariant headPartner = head[u"Partner"_s].value();
    if (headPartner.isNull())
        head[u"Partner"_s] = partner;
    head.post();
    if (!headPartner.isNull() && headPartner.toLongLong() != partner.toLongLong())
        m_prompt.warning(tr("Rozdílní dodavatelé v příjemce a objednávce!", "IDS_10"));
    if (finished)
        m_prompt.warning(tr("Objednávka je již ukončena!", "IDS_11"));

    // The rate valid on the receipt's date, when the order has a currency.
    std::optional<double> rate;
    // The rate must have Od on or before the receipt's date and Do on or after it. Where two
    // periods overlap, the descending order makes the one that began later win. The dialect quotes
    // Do, a reserved word in some databases.
    if (!currency.isEmpty()) {
        QSqlQuery rates = connection.exec(
            u"SELECT Kurz FROM Kurzy WHERE UPPER(Mena) = UPPER(?) AND Od <= ? AND %1 >= ? "
            "ORDER BY Od DESC"_s.arg(connection.dialect().identifier(u"Do"_s)),
            {currency, head[u"DatumPoh"_s].asDate(), head[u"DatumPoh"_s].asDate()});
        if (rates.next())
            rate = rates.value(0).toDouble();
    }
    const bool repairOrder = found.value(8).toString().trimmed() == u"002"_s;
    bool converted = false;
    int added = 0;
    const core::data::ViewHold hold{&lines};
    // The left join keeps rows whose material is not in MatCis. They arrive with a null in column
    // 5 and are reported below, where an inner join would drop them silently.
    QSqlQuery rows = connection.exec(
        u"SELECT r.KodMat, r.Mnozstvi, r.MnozPrij, r.NabCenaKc, r.NabCenaCM, m.KodMat, m.NazevMat, "
        "m.StrM01, m.StrM02, m.StrM03 FROM ObjR r "
        "LEFT JOIN MatCis m ON m.KodMat"_s
            + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
            + u" = r.KodMat WHERE r.CisObj = ? ORDER BY r.Por"_s,
        {order});
    while (rows.next()) {
        const QString code = rows.value(0).toString();
        // The cost row is no material; its price went into the head above.
        if (code == costRow)
            continue;
        if (rows.value(5).isNull()) {
            m_prompt.warning(tr("Kód materiálu : ", "IDS_36") + code + tr(" nenalezen!", "IDS_30"));
            continue;
        }
        // Ordered 10 and received 4 leaves 6. Rounding removes the tiny remainder that subtracting
        // doubles can leave, which would otherwise pass the test for zero.
        const double left =
            core::services::roundQuantity(rows.value(1).toDouble() - rows.value(2).toDouble());
        // The line found may come from an earlier row of this order or have been on the receipt
        // before. Rows of 6 and 4 give one line of 10, which keeps its price and its order number;
        // it is not counted in added and sends no notes.
        if (!lines.isEmpty() && lines.locate(u"KodPol"_s, {code})) {
            m_prompt.message(tr("Duplicitní položka : ", "IDS_24") + code + u"\n\r"_s
                             + tr("Přičteno množství : ", "IDS_25") + QLocale().toString(left));
            lines.edit();
            lines[u"Prijem"_s] = lines[u"Prijem"_s].asFloat() + left;
            lines.post();
            continue;
        }
        if (left <= 0) {
            if (m_listing)
                m_listing->append(tr("Kód materiálu : ", "IDS_36") + code
                                  + tr(" - nulové množství pro zbývající příjem!"));
            continue;
        }
        lines.append();
        lines[u"KodPol"_s] = code;
        // Setting the code can take the new line out of editing. In that case the row is dropped
        // here, before quantity and prices are written to a line that is not open.
        if (!lines.isEditing())
            continue;
        lines[u"Prijem"_s] = left;
        const Money foreign = Money::fromSqlValue(rows.value(4));
        // A foreign price needs both a currency and an amount above zero: at rate 25, a price of
        // 10 gives FakCena 250 and FakCenaCM 10. Other rows use NabCenaKc, which goes to CenaNakup
        // when the order has separate costs and to FakCena when it has none.
        if (!currency.isEmpty() && foreign > Money()) {
            // Without a rate valid on the date the line keeps no price.
            if (rate) {
                lines[u"FakCena"_s].setValue(Money::product(*rate, foreign));
                lines[u"FakCenaCM"_s].setValue(foreign);
                converted = true;
            }
        } else if (m_hadCosts) {
            lines[u"CenaNakup"_s].setValue(Money::fromSqlValue(rows.value(3)));
        } else {
            lines[u"FakCena"_s].setValue(Money::fromSqlValue(rows.value(3)));
        }
        // A repair order's material is no longer waiting for its repair.
        if (m_installations.orderedFloor && repairOrder)
            connection.exec(u"UPDATE MatCis SET Kategorie2 = NULL WHERE KodMat = ? "
                            "AND Kategorie2 = 'Oprava'"_s,
                            {rows.value(5)});
        lines[u"CisObj"_s] = order;
        lines.post();
        ++added;
        // Columns 7 to 9 are StrM01 to StrM03. Empty ones are left out, and the callback is called
        // even if none remains.
        if (m_notes) {
            QStringList notes;
            for (int column = 7; column <= 9; ++column)
                if (const QString note = rows.value(column).toString(); !note.isEmpty())
                    notes.append(note);
            m_notes(code, rows.value(6).toString(), notes);
        }
    }
    // converted is set only where rate has a value, so *rate can be read here. The order stores it
    // to four places, 25.12346 as 25.1235. An order with a currency but no converted line keeps
    // its NabKurz, while one without a currency has a leftover rate set to 0.
    if (converted) {
        m_prompt.message(tr("Akt.kurz ", "IDS_27") + currency + tr(" pro přepočet je ", "IDS_28")
                             + QLocale().toString(*rate),
                         core::Prompt::Icon::None);
        connection.exec(u"UPDATE ObjH SET NabKurz = ? WHERE CisObj = ?"_s,
                        {std::round(*rate * 10000) / 10000, order});
    } else if (orderRate > 0 && currency.isEmpty()) {
        connection.exec(u"UPDATE ObjH SET NabKurz = 0 WHERE CisObj = ?"_s, {order});
    }
    // The delivery note goes into the order's closing text.
    if (m_installations.workerDimensions && added > 0) {
        // A closing text "ABC" and a delivery note 77 give "ABC, DL 77"; without a text it is "DL
        // 77". Rows that merely raised an existing line do not count towards added.
        const QString text = found.value(9).toString();
        const QString note = head[u"Dim2"_s].asString();
        const QString closing =
            text.isEmpty() ? QString(u"DL "_s + note) : QString(text + u", DL "_s + note);
        connection.exec(u"UPDATE ObjH SET TxtPo = ? WHERE CisObj = ?"_s, {closing, order});
    }
    return true;
}

} // namespace stock
