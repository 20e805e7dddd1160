#pragma once

#include <QString>
#include <QVariant>

namespace core::db {
class Connection;
}

namespace purchasing::requests {

// The steps the conversions of purchasing documents share, inside their
// transaction.

// A value worth copying: set and not empty.
bool filled(const QVariant &value);

// Locks the source document's row (table's key = key) until the transaction
// ends and answers the locked row's values of the columns named; throws a
// DatasetError with notFound when the document is gone.
QVariantList lockDocument(const core::db::Connection &connection, const QString &table,
                          const QString &key, qint64 number, const QString &columns,
                          const QString &notFound);

// Throws "Kód materiálu není v číselníku." for the first row of the document
// whose material the catalogue does not know (text rows "TXT…" aside).
void requireKnownMaterials(const core::db::Connection &connection, const QString &rowTable,
                           const QString &key, qint64 number);

} // namespace purchasing::requests
