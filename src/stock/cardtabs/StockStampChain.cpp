#include "stock/cardtabs/StockStampChain.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"
#include "core/services/StockQuantity.h"
#include "core/schema/tables/IndexKeys.h"

#include <QLocale>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

namespace {

constexpr qint64 lastFixedNumber = 999999999;

struct Line
{
    QVariant id;
    QString zn, store, target;
    qint64 document = 0;
    double receipt = 0, issue = 0, transfer = 0;
    QVariant before, beforeTarget, after;
    bool dirty = false;
};

bool same(const QVariant &stored, double computed)
{
    return !stored.isNull()
        && core::services::roundQuantity(stored.toDouble())
        == core::services::roundQuantity(computed);
}

// Sets a stamp unless it already holds the value; answers whether it wrote.
bool stamp(QVariant &field, double value)
{
    if (same(field, value))
        return false;
    field = value;
    return true;
}

QString shown(const QVariant &value)
{
    return value.isNull() ? QString() : QLocale().toString(value.toDouble());
}

class Run
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    Run(StockStampChain::Variant variant, bool logDifferences, StockStampChain::Result &result)
        : m_variant(variant)
        , m_logDifferences(logDifferences)
        , m_result(result)
    {
    }

    // One store of the material; answers whether a stamp changed.
    bool store(const QString &code, const QString &store, double stock, std::vector<Line> &lines)
    {
        std::vector<Line *> list;
        for (Line &line : lines)
            if (line.store == store || line.target == store)
                list.push_back(&line);
        return m_variant == StockStampChain::Variant::Rechain ? rechain(code, store, stock, list)
                                                              : alignLast(code, store, stock, list);
    }

private:
    bool rechain(const QString &code, const QString &store, double stock,
                 const std::vector<Line *> &list)
    {
        double balance = 0;
        if (!list.empty()) {
            const Line &first = *list.front();
            if (first.zn == u"P"_s || first.zn == u"V"_s)
                balance = first.before.toDouble();
            if (first.zn == u"M"_s && first.store == store)
                balance = first.before.toDouble();
            if (first.zn == u"M"_s && first.target == store)
                balance = first.beforeTarget.toDouble();
        }
        bool changed = false;
        for (Line *line : list) {
            bool wrote = false;
            if (line->zn == u"P"_s || line->zn == u"V"_s) {
                wrote |= stamp(line->before, balance);
                wrote |=
                    stamp(line->after,
                          line->zn == u"P"_s ? balance + line->receipt : balance - line->issue);
                balance = line->after.toDouble();
            } else if (line->zn == u"M"_s) {
                if (line->store == store) {
                    wrote |= stamp(line->before, balance);
                    wrote |= stamp(line->after, line->before.toDouble() - line->transfer);
                    balance = line->after.toDouble();
                }
                // A transfer from the store into itself gives back what it took.
                if (line->target == store)
                    balance += line->transfer;
            }
            if (wrote)
                line->dirty = true;
            changed |= wrote;
        }
        if (m_logDifferences) {
            const QVariant last = list.empty() ? QVariant() : list.back()->after;
            if (last.isNull() ? stock != 0 : stock != last.toDouble())
                difference(code, stock, last);
        }
        return changed;
    }

    bool alignLast(const QString &code, const QString &store, double stock,
                   const std::vector<Line *> &list)
    {
        if (list.empty()) {
            if (!same(0.0, stock))
                difference(code, stock, {});
            return false;
        }
        std::size_t index = list.size() - 1;
        if (list[index]->document > lastFixedNumber && index > 0)
            --index;
        Line &last = *list[index];
        bool changed = false;
        if (!same(last.after, stock)) {
            std::optional<double> before;
            if (last.zn == u"P"_s)
                before = stock - last.receipt;
            else if (last.zn == u"V"_s)
                before = stock + last.issue;
            else if (last.zn == u"M"_s && last.store == store)
                before = stock + last.transfer;
            if (before) {
                last.after = stock;
                last.before = *before;
                last.dirty = changed = true;
            }
        }
        if (!same(last.after, stock))
            difference(code, stock, last.after);
        return changed;
    }

    void difference(const QString &code, double stock, const QVariant &after)
    {
        ++m_differences;
        m_result.log << QString::number(m_differences) + tr(". ROZDÍL SkladStav a StavPo : ") + code
                + u"  "_s + QLocale().toString(stock) + u" x "_s + shown(after);
    }

    StockStampChain::Variant m_variant;
    bool m_logDifferences;
    StockStampChain::Result &m_result;
    int m_differences = 0;
};

} // namespace

StockStampChain::StockStampChain(core::db::Connection &connection)
    : m_connection(connection)
{
}

StockStampChain::Result StockStampChain::run(Variant variant, bool logDifferences,
                                             const Progress &progress)
{
    Result result;
    QStringList materials;
    {
        auto rows = m_connection.select(u"SELECT KodMat FROM MatCis ORDER BY "_s
                                        + core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s));
        while (rows->next())
            materials << rows->value(0).toString();
    }
    const QString rowId = core::schema::sqlnames::rowId;
    const QString readLines = u"SELECT "_s + rowId
        + u", Zn, Sklad, SklKam, CDokl, Prijem, Vydej, Prevod, StavPred, StavPredKam, StavPo "
          "FROM SklDokR WHERE "_s
        + core::schema::keyColumn(u"SklDokR"_s, u"byKodPol&CDokl"_s) + u" = ? ORDER BY CDokl, "_s
        + rowId;
    const QString readStores = u"SELECT CisSklad, Mnozstvi FROM SkladStav WHERE "_s
        + core::schema::keyColumn(u"SkladStav"_s, u"byKodMat"_s) + u" = ? ORDER BY "_s
        + core::schema::keyColumn(u"SkladStav"_s, u"byKodMat"_s, 1);
    const QString write =
        u"UPDATE SklDokR SET StavPred = ?, StavPo = ? WHERE "_s + rowId + u" = ?"_s;
    Run steps(variant, logDifferences, result);
    core::db::SaveScope scope(m_connection);
    const double count = double(materials.size());
    for (int i = 0; i < materials.size(); ++i) {
        if (progress && !progress(int(std::nearbyint((i + 1) / count * 100)))) {
            result.stopped = true;
            return result;
        }
        const QString &code = materials[i];
        std::vector<std::pair<QString, double>> stores;
        {
            auto rows = m_connection.select(readStores, {code});
            while (rows->next())
                stores.emplace_back(rows->value(0).toString(), rows->value(1).toDouble());
        }
        if (stores.empty())
            continue;
        std::vector<Line> lines;
        {
            auto rows = m_connection.select(readLines, {code});
            while (rows->next())
                lines.push_back({rows->value(0), rows->value(1).toString(),
                                 rows->value(2).toString(), rows->value(3).toString(),
                                 rows->value(4).toLongLong(), rows->value(5).toDouble(),
                                 rows->value(6).toDouble(), rows->value(7).toDouble(),
                                 rows->value(8), rows->value(9), rows->value(10)});
        }
        bool changed = false;
        for (const auto &[store, stock] : stores)
            changed |= steps.store(code, store, stock, lines);
        for (const Line &line : lines)
            if (line.dirty) {
                m_connection.exec(write, {line.before, line.after, line.id});
                ++result.written;
            }
        if (changed)
            result.log << tr("Změna u položky ") + code;
    }
    scope.commit();
    return result;
}

} // namespace stock::cardtabs
