#include "failures/resolve/OrderClosing.h"

#include "core/db/Connection.h"
#include "core/db/KeyedSelect.h"
#include "core/db/ResultRows.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace failures::resolve {

namespace {

// Orders to one closing, which binds each twice (within the values a
// statement binds on either backend).
constexpr qsizetype closingBatch = 400;

QString marks(qsizetype count)
{
    return QStringList(count, u"?"_s).join(u", "_s);
}

} // namespace

bool OrderClosing::UzavritObjednavkuHlaseni(core::db::Connection &connection, int porHlas,
                                            const QDateTime &kdyVyr, const QString &kdoKon)
{
    QSqlQuery order = connection.exec(
        u"SELECT CisObj, JeKon FROM ObjH WHERE PorHlas = ? ORDER BY CisObj"_s, {porHlas});
    if (!order.next() || order.value(1).toBool())
        return false;
    const QVariant cisObj = order.value(0);
    order.finish();
    close(connection, {cisObj}, kdyVyr, kdoKon);
    return true;
}

void OrderClosing::close(core::db::Connection &connection, const QList<QVariant> &orders,
                         const QDateTime &kdyVyr, const QString &kdoKon)
{
    const QString in = marks(orders.size());
    // What the open rows still await, per material, in one statement. The
    // orders given share no material, so each material loses what one order
    // awaits, as when they are closed one by one.
    connection.exec(
        u"UPDATE MatCis SET ObjMnoz = COALESCE(ObjMnoz, 0) - ("
        u"SELECT SUM(CASE WHEN R.Mnozstvi - COALESCE(R.MnozPrij, 0) > 0 "
        u"THEN R.Mnozstvi - COALESCE(R.MnozPrij, 0) ELSE 0 END) "
        u"FROM ObjR R WHERE R.CisObj IN (%1) AND R.KodMat = MatCis.KodMat "
        u"AND (R.JeKon IS NULL OR R.JeKon = ?)) "
        u"WHERE KodMat IN (SELECT KodMat FROM ObjR WHERE CisObj IN (%1) "
        u"AND (JeKon IS NULL OR JeKon = ?) AND Mnozstvi - COALESCE(MnozPrij, 0) > 0)"_s.arg(in),
        QVariantList(orders) + QVariantList{false} + orders + QVariantList{false});
    connection.exec(u"UPDATE ObjR SET JeKon = ? WHERE CisObj IN (%1)"_s.arg(in),
                    QVariantList{true} + orders);
    connection.exec(
        u"UPDATE ObjH SET JeKon = ?, DatKon = ?, KdoKon = ? WHERE CisObj IN (%1)"_s.arg(in),
        QVariantList{true, kdyVyr, kdoKon} + orders);
}

int OrderClosing::closeOrdersOf(core::db::Connection &connection, const QList<int> &reports,
                                const QDateTime &kdyVyr, const QString &kdoKon)
{
    // Each report's first order, as the report's own closing finds it.
    QHash<int, std::pair<QVariant, bool>> first; // by report: CisObj, JeKon
    core::db::selectByKeys(
        connection,
        u"SELECT PorHlas, CisObj, JeKon FROM ObjH WHERE PorHlas IN (%1) ORDER BY PorHlas, CisObj"_s,
        {}, QVariantList(reports.begin(), reports.end()),
        [&first](const core::db::ResultRows &row) {
            const int porHlas = row.value(0).toInt();
            if (!first.contains(porHlas))
                first.insert(porHlas, {row.value(1), row.value(2).toBool()});
        });
    QList<QVariant> orders; // to close, in the reports' order
    for (int porHlas : reports)
        if (const auto it = first.constFind(porHlas); it != first.constEnd() && !it->second)
            orders.append(it->first);
    if (orders.isEmpty())
        return 0;

    // The materials each order's open rows still await: a material two
    // orders await loses the first one's quantity before the second's, one
    // statement after the other (a sum of both at once may round otherwise).
    QHash<QString, QSet<QString>> materials; // by CisObj as text
    core::db::selectByKeys(connection,
                           u"SELECT CisObj, KodMat FROM ObjR WHERE (JeKon IS NULL OR JeKon = ?) "
                           u"AND Mnozstvi - COALESCE(MnozPrij, 0) > 0 AND CisObj IN (%1)"_s,
                           {false}, orders, [&materials](const core::db::ResultRows &row) {
                               materials[row.value(0).toString()].insert(row.value(1).toString());
                           });
    std::map<int, QList<QVariant>> rounds;
    QHash<QString, int> lastRound; // by material
    for (const QVariant &order : orders) {
        int round = 0;
        const QSet<QString> awaited = materials.value(order.toString());
        for (const QString &material : awaited)
            round = std::max(round, lastRound.value(material, -1) + 1);
        for (const QString &material : awaited)
            lastRound.insert(material, round);
        rounds[round].append(order);
    }
    for (const auto &[round, closed] : rounds)
        for (qsizetype at = 0; at < closed.size(); at += closingBatch)
            close(connection, closed.mid(at, closingBatch), kdyVyr, kdoKon);
    return int(orders.size());
}

} // namespace failures::resolve
