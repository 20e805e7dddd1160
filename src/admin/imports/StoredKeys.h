#pragma once

#include "core/data/Collator.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}
namespace core::schema {
struct TableDef;
}

namespace admin::imports {

// Which keys of a file a master table holds, asked for a batch of lines at a
// time (one statement for the batch, not one for each line), the keys
// compared as the first index led by the key field compares them. Keys an
// import adds as it goes are remembered by the same comparison, so a later
// line of the same file finds them too.
class StoredKeys
{
public:
    StoredKeys(const core::db::Connection &connection, const core::schema::TableDef &table,
               const QString &field);

    // The most keys one statement asks for.
    static constexpr int batchSize = 500;

    // Asks which of these keys are stored; stored() answers for them until
    // the next batch.
    void readBatch(const QStringList &keys);
    bool stored(const QString &key) const;
    void added(const QString &key);

private:
    QString batchSql(qsizetype count) const;
    // A form of the key that every key the collation holds equal shares
    // (case, accents and format characters dropped); keys of one form are
    // then compared by the collation itself.
    static QString coarse(const QString &key);

    const core::db::Connection &m_connection;
    QString m_table;
    QString m_column; // the key field with its index's collation
    core::data::Collator m_collator;
    QSet<QString> m_stored;
    QHash<QString, QStringList> m_added; // by their coarse form
};

} // namespace admin::imports
