#include "purchasing/orders/OrderCopy.h"

#include "core/app/AppContext.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/ReadOnce.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "core/schema/SqlNames.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

namespace {

// Given by the new order's own defaults (the user, the series, its number,
// today) or by the date distances; never copied.
bool ownOfTheNewOrder(const QString &field)
{
    static const QSet<QString> names = {u"cisobj"_s,    u"datvyst"_s, u"kdovyst"_s,
                                        u"mailvyst"_s,  u"zapsal"_s,  u"zapsalkoduis"_s,
                                        u"idradyobj"_s, u"pcisobj"_s, u"schvalitdo"_s,
                                        u"plnitod"_s,   u"plnitdo"_s, u"termin"_s};
    return names.contains(field.toLower());
}

// The states, links and follow-up a new order starts without.
bool startsEmpty(const QString &field)
{
    static const QSet<QString> names = {
        u"jeschvaleno"_s, u"schvalenokc"_s, u"jeschvrizeni"_s, u"jezamitnuto"_s, u"jekon"_s,
        u"jestorno"_s,    u"skldokh"_s,     u"porhlas"_s,      u"datkon"_s,      u"datodesl"_s,
        u"jeodeslano"_s,  u"kdyprezkum"_s,  u"kdoprezkum"_s,   u"jevzor"_s,      u"kdydlevzoru"_s,
        u"kcfakt"_s,      u"seznamicf"_s,   u"jecastfakt"_s,   u"jedohad"_s,     u"kcdohad"_s,
        u"pocfakt"_s,     u"ciszadanky"_s,  u"datzadanky"_s,   u"jefakt"_s,      u"zvlpozn"_s,
        u"kdoodesl"_s,    u"kdokon"_s};
    return names.contains(field.toLower());
}

// What only a copy of an order takes, not an order from a template.
bool onlyOfACopy(const QString &field)
{
    static const QSet<QString> names = {u"pciszak"_s, u"plandatumdodani"_s, u"datumprij"_s};
    return names.contains(field.toLower());
}

} // namespace

OrderCopy::OrderCopy(core::modules::TDMobj &dm, QDateTime now)
    : m_dm(dm)
    , m_now(std::move(now))
{
}

std::optional<qint64> OrderCopy::firstForeign(const std::vector<qint64> &orders, int user) const
{
    const core::db::Connection &connection = m_dm.context().connection;
    for (const qint64 order : orders) {
        const QVariant writer = connection.scalar(
            u"SELECT COALESCE(ZapsalKodUis, -1) FROM ObjH WHERE CisObj = ?"_s, {order});
        if (writer.isValid() && writer.toInt() != user)
            return order;
    }
    return std::nullopt;
}

QString OrderCopy::refusal(std::optional<qint64> order)
{
    QString text = tr("Tuto objednávku jste nevystavil. Nelze vytvořit kopii!");
    if (order)
        text += u" ("_s + QString::number(*order) + u")"_s;
    return text;
}

int OrderCopy::daysBetween(const QDateTime &from, const QDateTime &to)
{
    const double days = double(from.msecsTo(to)) / (24.0 * 60 * 60 * 1000);
    // The default rounding mode takes halves to the even number.
    return int(std::nearbyint(days));
}

std::vector<qint64> OrderCopy::make(const std::vector<qint64> &sources, Source source)
{
    core::db::Connection &connection = m_dm.context().connection;
    // The form and its grids hear of the new orders once, after the last;
    // the details they show are read then, not for every new order.
    const core::data::ViewHold hold({&m_dm.fftObjH, &m_dm.fftObjR});
    // The settings, the user's own and the exchange rates each new order's
    // rules read, as the copy found them when it began: one action.
    const core::data::ReadOnce once({&m_dm.modules().get<core::modules::TDM>().fftParam,
                                     &m_dm.modules().get<core::modules::TDM2>().fftUisParam,
                                     &m_dm.fftObjParam, &m_dm.nxKurzy});
    core::db::SaveScope scope(connection,
                              core::data::rereadCursors({&m_dm.fftObjH, &m_dm.fftObjR}));
    // The sources as stored now, read once for the whole selection.
    core::data::TableDataset &stored = m_dm.nxObjHdat;
    stored.isActive() ? stored.refresh() : stored.open();
    std::vector<Made> made;
    for (const qint64 order : sources)
        if (const qint64 copy = makeOne(order, source); copy != 0)
            made.push_back({order, copy});
    copyRows(made);
    if (source == Source::Template)
        stamp(made);
    scope.commit();
    m_dm.fftObjR.refresh();
    std::vector<qint64> copies;
    copies.reserve(made.size());
    for (const Made &each : made)
        copies.push_back(each.copy);
    return copies;
}

qint64 OrderCopy::makeOne(qint64 order, Source source)
{
    core::db::Connection &connection = m_dm.context().connection;
    core::data::TableDataset &sources = m_dm.nxObjHdat;
    if (!sources.locate(u"CisObj"_s, {order}))
        return 0;
    std::vector<std::pair<QString, QVariant>> values;
    for (int i = 0; i < sources.fieldCount(); ++i) {
        const core::data::Field &field = sources.fieldAt(i);
        const QString name = field.name();
        if (field.isCalculated() || field.isReadOnly() || ownOfTheNewOrder(name)
            || startsEmpty(name) || (source == Source::Template && onlyOfACopy(name)))
            continue;
        values.emplace_back(name, field.value());
    }
    const QDateTime issued = sources[u"DatVyst"_s].asDateTime();
    const auto distance = [&](const QString &field) -> std::optional<int> {
        if (sources[field].isNull() || !issued.isValid())
            return std::nullopt;
        return daysBetween(issued, sources[field].asDateTime());
    };
    const std::optional<int> deadline = distance(u"SchvalitDo"_s);
    const std::optional<int> start = distance(u"PlnitOd"_s);
    const std::optional<int> end = distance(u"PlnitDo"_s);
    const std::optional<int> delivery = distance(u"Termin"_s);
    const QVariant sourceDelivery = sources[u"Termin"_s].value();

    core::data::TableDataset &orders = m_dm.fftObjH;
    if (!orders.isActive())
        orders.open();
    orders.append();
    for (const auto &[name, value] : values)
        orders[name].setValue(value);
    const QDate today = m_now.date();
    orders[u"DatVyst"_s] = today.startOfDay();
    const auto inDays = [&](std::optional<int> days) {
        return days ? QVariant(today.addDays(*days)) : QVariant();
    };
    orders[u"SchvalitDo"_s] =
        deadline ? QVariant(today.addDays(*deadline).startOfDay()) : QVariant();
    orders[u"PlnitDo"_s] = inDays(end);
    orders[u"PlnitOd"_s] = inDays(start);
    if (delivery && *delivery > 0)
        orders[u"Termin"_s] = today.addDays(*delivery);
    orders.post();
    const qint64 copy = orders[u"CisObj"_s].asLargeInt();
    if (delivery && *delivery <= 0) {
        // A delivery date not after the source's issue stays as it was,
        // though it now lies before the new order's issue.
        connection.exec(u"UPDATE ObjH SET Termin = ? WHERE CisObj = ?"_s, {sourceDelivery, copy});
        orders.refresh();
    }
    return copy;
}

void OrderCopy::copyRows(const std::vector<Made> &made)
{
    core::db::Connection &connection = m_dm.context().connection;
    // A few statements for the whole selection, each over a part of it that
    // binds fewer values than the backends allow and names a source once.
    constexpr std::size_t ordersPerStatement = 250;
    std::size_t from = 0;
    while (from < made.size()) {
        QSet<qint64> named;
        std::size_t to = from;
        while (to < made.size() && to - from < ordersPerStatement
               && !named.contains(made[to].source))
            named.insert(made[to++].source);
        copyRows(connection, {made.begin() + qsizetype(from), made.begin() + qsizetype(to)});
        from = to;
    }
}

void OrderCopy::copyRows(core::db::Connection &connection, const std::vector<Made> &part)
{
    QString newOrder = u"CASE r.CisObj"_s;
    QVariantList newOrders;
    QVariantList sources;
    QVariantList copies;
    for (const Made &each : part) {
        newOrder += u" WHEN ? THEN ?"_s;
        newOrders << each.source << each.copy;
        sources << each.source;
        copies << each.copy;
    }
    // The ELSE gives the new number the column's own type.
    newOrder += u" ELSE r.CisObj END"_s;
    const QString list = u'(' + QStringList(part.size(), u"?"_s).join(u", "_s) + u')';
    // The rows in the order of the new orders, each order's as stored.
    connection.exec(u"INSERT INTO ObjR (CisObj, Por, JeNeskl, KodMat, NazevMat, DodKod, DodNazev, "
                    u"Jednotka, Mnozstvi, NabCenaKc, NabCenaCM, Popis, JeStorno, JeKon, "
                    u"JeSchvRizeni, JeSchvaleno, JeZamitnuto) SELECT "_s
                        + newOrder
                        + u", r.Por, r.JeNeskl, r.KodMat, r.NazevMat, r.DodKod, r.DodNazev, "
                          u"r.Jednotka, r.Mnozstvi, r.NabCenaKc, r.NabCenaCM, r.Popis, "
                          u"?, ?, ?, ?, ? FROM ObjR r WHERE r.CisObj IN "_s
                        + list + u" ORDER BY 1, r."_s + core::schema::sqlnames::rowId,
                    newOrders + QVariantList{false, false, false, false, false} + sources);
    // The quantities on order of the catalogue's materials, as a row stored
    // on the form adds its own; a material without an order takes the first
    // new one of its rows (the numbers grow in the order made).
    const QString ofTheCopies = u"FROM ObjR r WHERE r.CisObj IN "_s + list;
    connection.exec(u"UPDATE MatCis SET ObjMnoz = COALESCE(ObjMnoz, 0) + (SELECT SUM(r.Mnozstvi) "_s
                        + ofTheCopies
                        + u" AND r.KodMat = MatCis.KodMat), CisObj = COALESCE(CisObj, "
                          u"(SELECT MIN(r.CisObj) "_s
                        + ofTheCopies
                        + u" AND r.KodMat = MatCis.KodMat)) WHERE KodMat IN "
                          u"(SELECT r.KodMat "_s
                        + ofTheCopies + u')',
                    copies + copies + copies);
}

void OrderCopy::stamp(const std::vector<Made> &made)
{
    core::db::Connection &connection = m_dm.context().connection;
    constexpr std::size_t ordersPerStatement = 500;
    for (std::size_t from = 0; from < made.size(); from += ordersPerStatement) {
        const std::size_t to = std::min(made.size(), from + ordersPerStatement);
        QVariantList values{m_now};
        for (std::size_t at = from; at < to; ++at)
            values << made[at].source;
        connection.exec(u"UPDATE ObjH SET KdyDleVzoru = ? WHERE CisObj IN ("_s
                            + QStringList(qsizetype(to - from), u"?"_s).join(u", "_s) + u')',
                        values);
    }
}

} // namespace purchasing::orders
