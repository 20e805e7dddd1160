/*
 * Rewrites one header field in ObjH for a list of orders, from the rows in ObjR or from the files
 * in DokumentyObj. run passes the orders one by one to fillOne, which commits before the progress
 * callback is asked, so stopping never undoes an order already counted.
 */
#include "purchasing/orders/OrderServiceFills.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

namespace {

constexpr int headerNamesLength = 255; // ObjH.NazevMat

} // namespace

QString OrderServiceFills::procedureName(Fill fill)
{
    return fill == Fill::RowNames ? u"frmObjednavky.NaplnnNazevMat"_s
                                  : u"frmObjednavky.NaplnFilePath"_s;
}

OrderServiceFills::OrderServiceFills(core::db::Connection &connection)
    : m_connection(connection)
{
}

QString OrderServiceFills::joinedNames(const QStringList &names)
{
    // The limit counts the separators too and may cut inside a name: three names of 99 characters
    // give 300, and the third keeps only its first 55.
    QString joined;
    for (const QString &name : names)
        joined += name + u';';
    return joined.left(headerNamesLength);
}

// An order without a matching file gets a NULL FilePath, as the subquery finds nothing. COALESCE
// keeps files whose FileName is NULL, which a bare comparison with 'web' would drop.
void OrderServiceFills::fillOne(qint64 order, Fill fill) const
{
    core::db::SaveScope scope(m_connection);
    if (fill == Fill::RowNames) {
        QSqlQuery rows = m_connection.exec(
            u"SELECT NazevMat FROM ObjR WHERE CisObj = ? ORDER BY Por"_s, {order});
        QStringList names;
        while (rows.next())
            names << rows.value(0).toString();
        // An order without rows gets NULL, not an empty text.
        m_connection.exec(u"UPDATE ObjH SET NazevMat = ? WHERE CisObj = ?"_s,
                          {names.isEmpty() ? QVariant() : QVariant(joinedNames(names)), order});
    } else {
        // The first file in the order the files were attached.
        m_connection.exec(u"UPDATE ObjH SET FilePath = (SELECT d.FilePath FROM DokumentyObj d "
                          u"WHERE d.CisObj = ObjH.CisObj AND COALESCE(d.FileName, '') <> 'web' "
                          u"ORDER BY d."_s
                              + core::schema::sqlnames::rowId + u" LIMIT 1) WHERE CisObj = ?"_s,
                          {order});
    }
    scope.commit();
}

int OrderServiceFills::run(const std::vector<qint64> &orders, Fill fill,
                           const std::function<bool(int percent)> &progress) const
{
    int filled = 0;
    for (const qint64 order : orders) {
        fillOne(order, fill);
        ++filled;
        // Three orders report 33, 67 and 100. An empty list never gets here, so there is no
        // division by zero.
        const int percent = int(std::lround(filled * 100.0 / double(orders.size())));
        if (progress && !progress(percent))
            break;
    }
    return filled;
}

} // namespace purchasing::orders
