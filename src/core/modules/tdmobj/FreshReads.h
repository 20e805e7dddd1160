#pragma once

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"

#include <QString>
#include <QVariant>

namespace core::modules::tdmobj {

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
