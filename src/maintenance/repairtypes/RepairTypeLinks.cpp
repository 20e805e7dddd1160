#include "maintenance/repairtypes/RepairTypeLinks.h"

#include "core/data/DataContext.h"
#include "core/data/SqlRowBatch.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM2.h"
#include "core/schema/tables/IndexKeys.h"

#include <QScopeGuard>
#include <QSet>
#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::repairtypes {

namespace {

// Codes per look-up: below the smallest limit of bound parameters of the
// backends.
constexpr qsizetype codesPerRead = 500;

// A combination as the cursor's locate compares it: every code without
// regard to case.
QString comboKey(const QStringList &codes)
{
    return codes.join(QChar(u'\x1f')).toCaseFolded();
}

// The stored combinations of the level-1 codes, read in a few statements;
// the index's collation finds at least every row locate would.
QSet<QString> storedCombos(const core::db::Connection &connection, const QString &table,
                           const QStringList &level1, int levels)
{
    QStringList columns;
    for (int level = 1; level <= levels; ++level)
        columns << u"TypOpr"_s + QString::number(level);
    QSet<QString> stored;
    for (qsizetype from = 0; from < level1.size(); from += codesPerRead) {
        const QStringList codes = level1.mid(from, codesPerRead);
        QSqlQuery rows = connection.exec(
            u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s + table + u" WHERE "_s
                + core::schema::keyColumn(table, u"byTypOpr1"_s) + u" IN ("_s
                + QStringList(codes.size(), u"?"_s).join(u", "_s) + u')',
            QVariantList(codes.cbegin(), codes.cend()));
        while (rows.next()) {
            QStringList combo;
            for (int at = 0; at < levels; ++at)
                combo << rows.value(at).toString();
            stored.insert(comboKey(combo));
        }
    }
    return stored;
}

} // namespace

RepairTypeLinks::RepairTypeLinks(core::modules::TDM2 &dm2)
    : m_dm2(dm2)
{
}

int RepairTypeLinks::create(const std::vector<QStringList> &ticked,
                            const std::function<void(int)> &progress)
{
    if (ticked.size() < 2 || ticked.size() > 3)
        return 0;
    for (const QStringList &codes : ticked)
        if (codes.isEmpty())
            return 0;
    const bool triples = ticked.size() == 3;
    core::data::TableDataset &links = triples ? m_dm2.nxTypOpr1v2v3 : m_dm2.nxTypOpr1v2;
    core::db::Connection &connection = m_dm2.context().connection;
    if (!links.isActive())
        links.open();
    const auto closeLinks = qScopeGuard([&links] {
        if (links.isEditing())
            links.cancel();
        links.close();
    });
    // The combinations stored are read once, not looked for one by one; each
    // new row is filled through the cursor as its post would write it, and a
    // level-1 code's rows go in together. While something listens to the
    // cursor's posts each row is posted, so that it hears every one.
    const bool throughPost = bool(links.events.beforePost) || bool(links.events.afterPost);
    core::db::SaveScope scope(connection);
    QSet<QString> known =
        storedCombos(connection, links.table().name, ticked[0], int(ticked.size()));
    const QStringList third = triples ? ticked[2] : QStringList{QString()};
    const qsizetype count = ticked[0].size();
    int appended = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (progress)
            progress(int(std::lround(double(i + 1) / double(count) * 100.0)));
        core::data::SqlRowBatch rows;
        for (const QString &typ2 : ticked[1])
            for (const QString &typ3 : third) {
                QStringList combo{ticked[0][i], typ2};
                if (triples)
                    combo.append(typ3);
                const QString key = comboKey(combo);
                if (known.contains(key))
                    continue;
                known.insert(key);
                links.append();
                links[u"TypOpr1"_s] = ticked[0][i];
                links[u"TypOpr2"_s] = typ2;
                if (triples)
                    links[u"TypOpr3"_s] = typ3;
                if (throughPost) {
                    links.post();
                } else {
                    rows.insert(links.appendedRow());
                    links.cancel();
                }
                ++appended;
            }
        rows.write(connection);
    }
    if (appended > 0)
        core::data::TableWrites::of(connection, links.table().name).announce(nullptr);
    scope.commit();
    return appended;
}

} // namespace maintenance::repairtypes
