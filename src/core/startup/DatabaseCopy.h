#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

namespace core::db {
class Connection;
}

namespace core::startup {

// Moves a plant's data into another database (from the embedded file to the
// shared server, say): every table of the program's schema, each in one
// transaction of its own together with its auto-increment counter, the
// insertion order kept; then the rows of every table are counted on both
// sides. The target must hold no data: only an empty database (with or without
// the program's empty tables) is written to.
class DatabaseCopy
{
    Q_DECLARE_TR_FUNCTIONS(core::startup::DatabaseCopy)

public:
    using Progress = std::function<void(const QString &table, qint64 rows)>;

    DatabaseCopy(db::Connection &source, db::Connection &target);

    // Throws std::runtime_error naming the first table of the target that
    // holds rows. Asked before the target's schema is made.
    void refuseTargetWithData() const;
    // The source must be a complete database of the program (its settings row
    // stamped with a version); throws std::runtime_error otherwise.
    void refuseIncompleteSource() const;
    // Copies the tables into the target, whose schema is made already; throws
    // std::runtime_error (or db::DbError) on the first failure, the tables
    // copied before it staying copied. `progress` hears of each table copied.
    void copyTables(const Progress &progress = {});
    // The tables whose row counts differ between source and target, each as
    // "name: source rows / target rows"; empty when all agree.
    QStringList differingCounts() const;

private:
    qint64 copyTable(const QString &table);
    qint64 rowCount(const db::Connection &connection, const QString &table) const;

    db::Connection &m_source;
    db::Connection &m_target;
};

} // namespace core::startup
