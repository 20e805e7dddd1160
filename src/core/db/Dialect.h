#pragma once

#include "core/db/Backend.h"
#include "core/db/DbError.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace core::db {

// Every difference between the backends is answered here, so SQL elsewhere is
// written once.
class Dialect
{
public:
    virtual ~Dialect() = default;

    virtual Backend backend() const = 0;
    virtual QString driverName() const = 0;

    // Runs once on every newly opened connection: collations, session settings.
    virtual void prepare(QSqlDatabase &db) const = 0;

    // Which kind of failure a backend error is.
    virtual DbError::Kind classify(const QSqlError &error) const = 0;

    // Names of the user tables of the open database.
    virtual QStringList tableNames(const QSqlDatabase &db) const = 0;

    static std::unique_ptr<Dialect> create(Backend backend);
};

} // namespace core::db
