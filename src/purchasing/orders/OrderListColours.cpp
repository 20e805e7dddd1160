/*
 * Turns an order's state flags into a row style, using colour pairs and cancelling phases read
 * from the database once and then held in the object. read builds the object with two queries, and
 * rowStyle afterwards works from memory alone, so changed settings show only after another read.
 * The overdue test needs neither and is static.
 */
#include "purchasing/orders/OrderListColours.h"

#include "core/db/Connection.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

OrderListColours::OrderListColours(Pairs pairs, QSet<QString> cancellingPhases)
    : m_pairs(pairs)
    , m_cancellingPhases(std::move(cancellingPhases))
{
}

OrderListColours OrderListColours::read(core::db::Connection &connection)
{
    Pairs pairs;
    QSqlQuery settings = connection.exec(
        u"SELECT ObjColVeSchv, ObjColVeSchvF, ObjColJeSchv, ObjColJeSchvF, ObjColJeZamitnuto, "
        u"ObjColJeZamitnutoF, ObjColJeOdeslano, ObjColJeOdeslanoF, ObjColJeKonec, ObjColJeKonecF, "
        u"ObjColFakt, ObjColFaktF FROM Param"_s);
    if (settings.next()) {
        const auto pair = [&settings](int at) {
            return Pair{settings.value(at).toInt(), settings.value(at + 1).toInt()};
        };
        // Each pair takes a column and the one after it, in the order of the Pairs members:
        // pair(4) reads columns 4 and 5 into rejected. The select list and this line must change
        // together.
        pairs = {pair(0), pair(2), pair(4), pair(6), pair(8), pair(10)};
    }
    // Phase names are compared upper-cased, as typed in any case.
    QSet<QString> cancelling;
    QSqlQuery phases = connection.exec(u"SELECT FazeRes, NazevFazeRes FROM FazeReseniObj"_s);
    while (phases.next())
        if (phases.value(1).toString().toUpper().contains(u"STORNO"_s))
            cancelling.insert(phases.value(0).toString());
    return OrderListColours(pairs, std::move(cancelling));
}

OrderListColours::Style OrderListColours::rowStyle(const Order &order) const
{
    Style style;
    const auto take = [&style](const Pair &pair) {
        style.background = pair.background;
        style.text = pair.text;
    };
    // An invoiced order with a white invoiced background falls through, so if it was also sent it
    // takes the sent pair.
    if (order.finished)
        take(m_pairs.finished);
    else if (order.invoiced && m_pairs.invoiced.background != white)
        take(m_pairs.invoiced);
    else if (order.sent)
        take(m_pairs.sent);
    else if (order.approved)
        take(m_pairs.approved);
    else if (order.inApproval)
        take(m_pairs.inApproval);
    if (order.rejected)
        take(m_pairs.rejected);
    // Tested last so that cancellation overrides even the rejected pair.
    if (order.cancelled || (!order.phase.isEmpty() && m_cancellingPhases.contains(order.phase))) {
        style.background = red;
        style.text = black;
        style.struckOut = true;
    }
    return style;
}

bool OrderListColours::approvalOverdue(const Order &order, QDate today)
{
    // The last day itself still counts as in time: a date of the 10th is overdue from the 11th.
    return order.approveBy.isValid() && !order.rejected && !order.approved
        && today > order.approveBy.date();
}

} // namespace purchasing::orders
