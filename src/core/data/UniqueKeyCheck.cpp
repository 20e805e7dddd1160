/*
 * Hooks a handler into a dataset's beforePost event that counts the rows holding the new key and
 * throws before the post goes on. The handler captures only the field's name and takes the
 * dataset, connection and dialect from each event.
 */
#include "core/data/UniqueKeyCheck.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Dialect.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace core::data {

void UniqueKeyCheck::attach(TableDataset &table, const QString &keyField)
{
    table.events.beforePost += [keyField](Dataset &rows) {
        auto &own = static_cast<TableDataset &>(rows);
        const Field &key = own.field(keyField);
        const QString value = key.asString();
        if (value.isEmpty())
            return; // the required check speaks of an empty key
        // The old value matters because the row being edited is itself in the table: changing "ab"
        // to "AB" would find that row in the count and be refused, so a change of case alone skips
        // the query.
        const bool changed = own.state() == Dataset::State::Insert
            || value.compare(key.oldValue().toString(), Qt::CaseInsensitive) != 0;
        if (!changed)
            return;
        const db::Connection &connection = own.connection();
        const db::Dialect &dialect = connection.dialect();
        const QString column = dialect.identifier(key.name());
        // Column and value must be folded alike, the one in SQL and the other by foldText, or
        // equal keys would not meet.
        const QString sql = u"SELECT COUNT(*) FROM "_s + dialect.identifier(own.table().name)
            + u" WHERE "_s + dialect.foldTextSql(column, db::TextFold::Upper) + u" = ?"_s;
        if (connection.scalar(sql, {db::foldText(value, db::TextFold::Upper)}).toInt() > 0)
            // The words of a key the database refused.
            throw db::DbError(
                db::DbError::Kind::DuplicateKey,
                QCoreApplication::translate("core::data::PostErrorHandler",
                                            "Hodnota '%1' pole '%2' už má jiný záznam.")
                    .arg(value, key.displayLabel()),
                {}, sql);
    };
}

} // namespace core::data
