#include "machines/diagnostics/ReadingRows.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

qint64 ReadingRows::insert(core::db::Connection &connection, const QVariantMap &values)
{
    QStringList columns;
    QStringList marks;
    QVariantList bound;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        marks << u"?"_s;
        bound << it.value();
    }
    const QString rowId = core::schema::sqlnames::rowId;
    QSqlQuery inserted =
        connection.exec(u"INSERT INTO DenikDg ("_s + columns.join(u", "_s) + u") VALUES ("_s
                            + marks.join(u", "_s) + u") RETURNING "_s + rowId,
                        bound);
    inserted.next();
    const QVariant row = inserted.value(0);
    inserted.finish();
    return connection.scalar(u"SELECT PorOdectu FROM DenikDg WHERE "_s + rowId + u" = ?"_s, {row})
        .toLongLong();
}

QVariantMap ReadingRows::templateOf(const core::data::Dataset &reading)
{
    QVariantMap values;
    for (int i = 0; i < reading.fieldCount(); ++i) {
        const core::data::Field &field = reading.fieldAt(i);
        if (field.kind() != core::data::Field::Kind::Data || field.name() == u"PorOdectu"_s)
            continue;
        if (!field.isNull())
            values.insert(field.name(), field.value());
    }
    return values;
}

} // namespace machines::diagnostics
