#pragma once

#include "core/db/Backend.h"
#include "core/db/Collation.h"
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

    // Names of the user tables of the open database. Throws DbError when the
    // list cannot be read: it must not pass for an empty database.
    QStringList tableNames(const QSqlDatabase &db) const;

    // A table or column name as SQL must write it: always quoted, because a
    // few field names are reserved words on one backend or the other.
    virtual QString identifier(const QString &name) const = 0;

    static std::unique_ptr<Dialect> create(Backend backend);


    // The calendar day of a date-time expression.
    virtual QString dateOfSql(const QString &expression) const = 0;
    // A text expression folded as foldText() folds it.
    virtual QString foldTextSql(const QString &expression, TextFold fold) const = 0;
    // A condition matching a text expression code point by code point against
    // the pattern bound to its '?'; bind likePatternValue() of a LIKE pattern
    // ('%', '_', escape '\'). SQLite's LIKE ignores ASCII case and PostgreSQL
    // refuses LIKE on nondeterministic collations, hence one form per backend.
    virtual QString likeSql(const QString &expression) const = 0;
    virtual QString likePatternValue(const QString &likePattern) const = 0;

    // Session-level locks on a 64-bit key bound to the '?': the first statement
    // answers true when it got the lock, the second lets it go. Empty on a
    // backend without such locks (SQLite locks only whole files; callers keep
    // a lock table there).
    virtual QString tryKeyLockSql() const { return {}; }
    virtual QString releaseKeyLockSql() const { return {}; }

protected:
    // The query listing the user tables by name, in order.
    virtual QString tableListSql() const = 0;
};

} // namespace core::db
