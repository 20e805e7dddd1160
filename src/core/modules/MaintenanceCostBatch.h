#pragma once

#include "core/services/Money.h"

#include <QHash>
#include <QString>
#include <QVariantList>

namespace core::data {
class DataModules;
}

namespace core::modules {

class MaintenanceCosts;

// The costs of many maintenance records at once, by the rules of
// MaintenanceCosts::PrepocetNakladuUdrzby: the rows the totals are made of
// (workers with their register rates, professions, material with the
// catalogue prices, invoice rows) are read for a chunk of records by one
// statement each, and the totals, the profession rows' hours and the edit
// stamps are written by a few updates of many rows each (a statement is a
// round trip to a server). For records no rule needs
// to see one by one: the caller leaves out records held by another session,
// locked ones and those of kinds the user may not edit. Writes inside the
// caller's transaction.
class MaintenanceCostBatch
{
public:
    MaintenanceCostBatch(data::DataModules &modules, MaintenanceCosts &rules);

    // Recalculates the records of Udrzby with these identities, the downtime
    // priced at the machine's price (none: zero). Gives back the identities
    // of records whose totals no amount can hold, left as they were.
    QVariantList run(const QVariantList &identities,
                     const QHash<QString, services::Money> &downtimePrices);
    // The same, each record's downtime priced at the price it holds, as the
    // record's own recalculation prices it.
    QVariantList run(const QVariantList &identities);

private:
    struct Record;
    // Prices the downtime from downtimePrices, or without them at each
    // record's own price.
    QVariantList recalculate(const QVariantList &identities,
                             const QHash<QString, services::Money> *downtimePrices);
    void readRecords(const QVariantList &identities, QHash<qint64, Record> &records);
    void readWorkers(const QVariantList &identities, QHash<qint64, Record> &records);
    void readProfessions(const QVariantList &identities, QHash<qint64, Record> &records);
    void readMaterial(const QVariantList &identities, QHash<qint64, Record> &records);
    void readExternal(const QVariantList &identities, QHash<qint64, Record> &records);
    // "<alias.>field = u.field" for the row keys of a record's rows, each in
    // its index's collation, as the rows' cursor selects them.
    QString rowsOfRecord(const QString &table, const QString &index, const QString &alias) const;
    QString id(const QString &name) const;

    data::DataModules &m_modules;
    MaintenanceCosts &m_rules;
};

} // namespace core::modules
