#include "stock/cardtabs/OrderedQuantity.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "core/schema/SqlNames.h"
#include "core/services/StockQuantity.h"
#include "core/schema/tables/IndexKeys.h"

#include <QLocale>
#include <QSet>
#include <QSqlQuery>

#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

namespace {

// The material's row of the catalogue, compared as its key compares.
QString materialIs()
{
    return core::schema::keyEquals(u"MatCis"_s, u"byKodMat"_s);
}

// A stock document line of an order and material.
QString orderLineIs()
{
    return u"CisObj = ? AND "_s + core::schema::keyEquals(u"SklDokR"_s, u"byCisObj"_s, 1);
}

bool isEmptyNumber(const QVariant &value)
{
    return value.isNull() || value.toLongLong() == 0;
}

} // namespace

OrderedQuantity::OrderedQuantity(core::db::Connection &connection)
    : m_connection(connection)
{
}

OrderedQuantity::Result OrderedQuantity::run(const Progress &progress)
{
    Result result;
    std::vector<std::pair<QString, double>> materials;
    {
        auto rows = m_connection.select(u"SELECT KodMat, ObjMnoz FROM MatCis ORDER BY "_s
                                        + core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s));
        while (rows->next())
            materials.emplace_back(rows->value(0).toString(), rows->value(1).toDouble());
    }
    core::db::Transaction transaction(m_connection);
    const QLocale locale;
    const double count = double(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (progress && !progress(int(std::nearbyint((i + 1) / count * 100)))) {
            result.stopped = true;
            return result; // the transaction rolls back
        }
        const auto &[code, old] = materials[i];
        bool hasLines = false;
        double quantity = remaining(code, hasLines);
        bool changed = false;
        if (quantity != old && (quantity > 0 || (quantity == 0 && hasLines))) {
            if (quantity > 0)
                m_connection.exec(u"UPDATE MatCis SET ObjMnoz = ? WHERE "_s + materialIs(),
                                  {quantity, code});
            else
                m_connection.exec(
                    u"UPDATE MatCis SET ObjMnoz = 0, Termin = NULL, CisObj = NULL WHERE "_s
                        + materialIs(),
                    {code});
            changed = true;
        } else if (old < 0) {
            m_connection.exec(
                u"UPDATE MatCis SET ObjMnoz = 0, Termin = NULL, CisObj = NULL WHERE "_s
                    + materialIs(),
                {code});
            quantity = 0;
            changed = true;
        }
        if (changed)
            result.log << tr("U položky ") + code + tr(" změna obj.množství z : ")
                    + locale.toString(old) + tr("  na : ") + locale.toString(quantity);
    }
    transaction.commit();
    return result;
}

double OrderedQuantity::remaining(const QString &code, bool &hasLines)
{
    struct Line
    {
        QVariant order, document;
        double quantity = 0, received = 0;
        bool skipped = false;
    };
    std::vector<Line> lines;
    {
        auto rows = m_connection.select(
            u"SELECT r.CisObj, r.Mnozstvi, r.CDokl, r.MnozPrij, h.JeStorno, h.JeZamitnuto "
            "FROM ObjR r LEFT JOIN ObjH h ON h.CisObj = r.CisObj WHERE "_s
                + core::schema::keyEquals(u"ObjR"_s, u"byKodMat"_s, 0, u"r"_s),
            {code});
        while (rows->next())
            lines.push_back({rows->value(0), rows->value(2), rows->value(1).toDouble(),
                             rows->value(3).toDouble(),
                             rows->value(4).toBool() || rows->value(5).toBool()});
    }
    hasLines = !lines.empty();
    double quantity = 0;
    // The receipts of an order count once, however many of its lines order
    // the material.
    QSet<qint64> counted;
    for (const Line &line : lines) {
        if (line.skipped)
            continue;
        quantity += line.quantity;
        if (!isEmptyNumber(line.document) && line.received > 0)
            linkReceipt(code, line.order, line.document);
        if (line.order.isNull() || counted.contains(line.order.toLongLong()))
            continue;
        counted.insert(line.order.toLongLong());
        quantity -= m_connection
                        .scalar(u"SELECT SUM(Prijem) FROM SklDokR WHERE "_s + orderLineIs(),
                                {line.order, code})
                        .toDouble();
    }
    return core::services::roundQuantity(quantity);
}

void OrderedQuantity::linkReceipt(const QString &code, const QVariant &order,
                                  const QVariant &document)
{
    if (!m_connection
             .scalar(u"SELECT 1 FROM SklDokR WHERE "_s + orderLineIs() + u" LIMIT 1"_s,
                     {order, code})
             .isNull())
        return;
    const QString rowId = core::schema::sqlnames::rowId;
    QSqlQuery line =
        m_connection.exec(u"SELECT "_s + rowId
                              + u", CisObj FROM SklDokR WHERE CDokl = ? AND KodPol = ? "
                                "ORDER BY Zn, Sklad, Por LIMIT 1"_s,
                          {document, code});
    if (line.next() && isEmptyNumber(line.value(1)))
        m_connection.exec(u"UPDATE SklDokR SET CisObj = ? WHERE "_s + rowId + u" = ?"_s,
                          {order, line.value(0)});
}

} // namespace stock::cardtabs
