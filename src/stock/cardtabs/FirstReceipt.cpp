/*
 * Recomputes DatPocPrij for the whole material catalogue. run first collects the codes, then
 * updates them in batches inside one save scope and asks the progress callback after each batch
 * whether to go on.
 */
#include "stock/cardtabs/FirstReceipt.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

FirstReceipt::FirstReceipt(core::db::Connection &connection)
    : m_connection(connection)
{
}

bool FirstReceipt::run(const Progress &progress)
{
    const QString code = core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s);
    core::db::SaveScope scope(m_connection);
    QStringList codes;
    {
        auto rows = m_connection.select(u"SELECT KodMat FROM MatCis ORDER BY "_s + code);
        while (rows->next())
            codes << rows->value(0).toString();
    }
    // Ordering by CDokl with LIMIT 1 takes the lowest document; no matching line yields NULL,
    // which overwrites an older date.
    const QString update =
        u"UPDATE MatCis SET DatPocPrij = (SELECT r.DatumPoh FROM SklDokR r WHERE "_s
        + core::schema::keyColumn(u"SklDokR"_s, u"byKodPol&CDokl"_s, 0, u"r"_s)
        + u" = MatCis.KodMat AND r.Zn = ? ORDER BY r.CDokl LIMIT 1) WHERE "_s + code + u" IN ("_s;
    // With 1200 materials the batches are 500, 500 and 200, and progress hears 42, 83 and 100.
    constexpr qsizetype batch = 500;
    for (qsizetype from = 0; from < codes.size(); from += batch) {
        const QStringList part = codes.mid(from, batch);
        // The Zn value comes first because its mark precedes the IN list in the statement.
        QVariantList values{u"P"_s};
        for (const QString &one : part)
            values << one;
        m_connection.exec(update + QStringList(part.size(), u"?"_s).join(u", "_s) + u')', values);
        const double done = double(from + part.size()) / double(codes.size());
        if (progress && !progress(int(std::nearbyint(done * 100))))
            return false;
    }
    scope.commit();
    return true;
}

} // namespace stock::cardtabs
