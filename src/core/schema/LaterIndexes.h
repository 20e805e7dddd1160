#pragma once

#include "core/schema/TableDef.h"

#include <QStringList>

#include <vector>

namespace core::db {
class Connection;
}

namespace core::schema {

class DdlWriter;

// The indexes a table on the database server gets after its creation: those
// that are no constraint (not unique) only speed up the reading of rows, which
// a new database does not hold yet. Left out of the transaction that makes a
// new database's tables, they keep the first start on the server about as
// quick as on the embedded file. A pass on a connection of its own makes the
// missing ones afterwards, a batch per transaction, and makes nothing when
// none is missing, so a pass cut off is finished by the next one.
class LaterIndexes
{
public:
    LaterIndexes(db::Connection &connection, const std::vector<TableDef> &schema);

    // Whether the backend makes this statement of a table's DDL
    // (DdlWriter::createTable) only afterwards: the server, where each index
    // costs as much as a small table.
    static bool isLater(const DdlWriter &writer, const QString &statement);

    // The statements making the indexes of the existing tables that the
    // database does not have; none on a backend that makes every index with
    // its table.
    QStringList missing() const;
    // Makes them, perTransaction in each transaction; answers how many.
    qsizetype makeMissing(qsizetype perTransaction = 50) const;

private:
    db::Connection &m_connection;
    const std::vector<TableDef> &m_schema;
};

} // namespace core::schema
