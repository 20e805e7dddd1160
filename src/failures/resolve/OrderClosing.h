#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace core::db {
class Connection;
}

namespace failures::resolve {

// UzavritObjednavkuHlaseni: the purchase order raised for a resolved report
// (the first ObjH with its PorHlas) is completed by who resolved it and when;
// its rows are marked and the catalogue's quantity on order (MatCis.ObjMnoz)
// loses what each row still awaits, never more than that and never less than
// nothing. An order already completed, or none, is left alone. Joins the
// caller's transaction.
class OrderClosing
{
public:
    // True when an order was closed.
    static bool UzavritObjednavkuHlaseni(core::db::Connection &connection, int porHlas,
                                         const QDateTime &kdyVyr, const QString &kdoKon);
    // The same for many reports resolved together, by statements over all
    // their orders, leaving the rows as closing them one after the other in
    // this order leaves them; answers how many orders were closed.
    static int closeOrdersOf(core::db::Connection &connection, const QList<int> &reports,
                             const QDateTime &kdyVyr, const QString &kdoKon);

private:
    static void close(core::db::Connection &connection, const QList<QVariant> &orders,
                      const QDateTime &kdyVyr, const QString &kdoKon);
};

} // namespace failures::resolve
