#pragma once

#include "core/data/FilterExpression.h"

#include <QSet>
#include <QStringList>
#include <QString>

#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::performed {

// The records of performed maintenance on which a worker has a worker row
// (UdrzbyPrac): the register's worker chooser; or, over the plan, the plan
// rows the worker is planned on (PlanPrac): the plan list's worker filter.
// The worker's number is a bound value; the rows already read are tested by
// their keys.
class WorkerRecords final : public core::data::FilterExpression
{
public:
    enum class Rows { Performed, Plan };

    WorkerRecords(core::db::Connection &connection, quint32 worker, Rows rows = Rows::Performed);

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
    QStringList m_recordKey; // the listed rows' fields the worker rows name
    QSet<QString> m_keys;
};

} // namespace maintenance::performed
