#pragma once

#include <QDateTime>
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
};

} // namespace failures::resolve
