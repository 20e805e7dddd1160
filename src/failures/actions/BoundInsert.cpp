/*
 * Builds an INSERT from column and value pairs; table and column names go into the SQL text
 * unescaped, so they must be schema names.
 */
#include "failures/actions/BoundInsert.h"

#include "core/db/Connection.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace failures::actions {

void insertValues(core::db::Connection &connection, const QString &table,
                  const ColumnValues &values)
{
    QStringList names;
    QStringList marks;
    QVariantList bound;
    // Filling the three lists together keeps the nth mark paired with the nth value.
    for (const auto &[name, value] : values) {
        names << name;
        marks << u"?"_s;
        bound << value;
    }
    connection.exec(u"INSERT INTO "_s + table + u" ("_s + names.join(u", "_s) + u") VALUES ("_s
                        + marks.join(u", "_s) + u')',
                    bound);
}

} // namespace failures::actions
