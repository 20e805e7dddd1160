/*
 * Runs one SELECT for each slice of the keys and passes its rows to the callback.
 */
#include "core/db/KeyedSelect.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <QStringList>

#include <memory>

using namespace Qt::StringLiterals;

namespace core::db {

void selectByKeys(const Connection &connection, const QString &select, const QVariantList &leading,
                  const QVariantList &keys, const std::function<void(const ResultRows &row)> &row,
                  qsizetype part)
{
    // 1200 keys with a part of 500 make slices of 500, 500 and 200; no keys run no statement. part
    // must be above zero.
    for (qsizetype at = 0; at < keys.size(); at += part) {
        const QVariantList some = keys.mid(at, part);
        const std::unique_ptr<ResultRows> rows = connection.select(
            select.arg(QStringList(some.size(), u"?"_s).join(u", "_s)), leading + some);
        while (rows->next())
            row(*rows);
    }
}

} // namespace core::db
