#pragma once

#include "core/data/FilterExpression.h"

#include <QSet>
#include <QString>

#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::performed {

// The records of performed maintenance on which a worker has a worker row
// (UdrzbyPrac): the register's worker chooser. The worker's number is a
// bound value; the records already read are tested by their keys.
class WorkerRecords final : public core::data::FilterExpression
{
public:
    WorkerRecords(core::db::Connection &connection, quint32 worker);

    // The chooser's workers, by surname.
    struct Worker
    {
        quint32 number = 0; // OsobniCislo
        QString name;       // "Prijmeni Jmeno"
        // What reports print for the filter: "[n] Prijmeni Jmeno".
        QString caption() const;
    };
    static std::vector<Worker> workers(core::db::Connection &connection);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const core::data::Dataset &record) const override;

private:
    static QString key(const QString &machine, const QString &kind, const QString &pc);

    QString m_sql;
    quint32 m_worker;
    QSet<QString> m_keys;
};

} // namespace maintenance::performed
