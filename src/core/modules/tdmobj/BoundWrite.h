#pragma once

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"

#include <QString>
#include <QVariantList>

namespace core::modules::tdmobj {

// One statement that writes a table directly, with bound values: identifiers
// are written as `{Name}` and quoted for the backend. The cursors and look-up
// caches on the table learn of the write. Answers the rows it changed.
int boundWrite(db::Connection &connection, const QString &table, const QString &sql,
               const QVariantList &values);

// The statement with its `{Name}` identifiers quoted for the backend.
QString quotedSql(const db::Connection &connection, const QString &sql);

// The number a new row of a document gets: the highest Por of the stored rows
// of table whose documentField holds document, plus 1 (1 for the first row).
int nextRowNumber(db::Connection &connection, const QString &table, const QString &documentField,
                  const QVariant &document);

// Opens the cursor, or reads it again when it is open: rules read what other
// workstations stored meanwhile.
inline void openFresh(data::TableDataset &cursor)
{
    cursor.isActive() ? cursor.refresh() : cursor.open();
}

} // namespace core::modules::tdmobj
