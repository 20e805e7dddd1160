#pragma once

#include "SchemaTestBase.h"

#include <QVariantMap>

// A database holding some of the program's real tables, with rows written by
// naming only the fields a test cares about; required fields left out get a
// distinct filler value.
class RealTablesTest : public SchemaTestBase
{
protected:
    void createTables(const QStringList &names);
    // Creates `name` from its definition changed by `change` (an older structure).
    void createOlder(const QString &name,
                     const std::function<void(core::schema::TableDef &)> &change);
    void add(const QString &table, const QVariantMap &values);

private:
    int m_filler = 0;
};
