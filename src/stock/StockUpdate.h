#pragma once

#include "core/services/Money.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace core::db {
class Connection;
}

namespace stock {

// One line of a document as the stock tables see it.
struct StockMovement
{
    QString zn; // "P", "V" or "M"
    QString material;
    QString store;
    QString location;
    QString targetStore;
    QString targetLocation;
    double quantity = 0;
    core::services::Money value; // the line's value at its unit price
    QDateTime date;
};

// Applies one fixed line to the stock per store (SkladStav), per location
// (SkladStavUmist, when locations are kept) and per material (MatCis), with
// 4-decimal quantities and the average-price rule. A row a movement needs is
// created when it is missing (an issue allowed into negative stock keeps the
// store, location and catalogue totals equal); a transfer leaves a source
// without a row alone. A receipt (a transfer's target) makes its location the
// store row's default location. Runs inside the caller's transaction.
class StockUpdate
{
public:
    StockUpdate(const core::db::Connection &connection, bool withLocations);

    // The stock of the material in the store (at the location, with
    // locations) as a line reads it before it is fixed: rounded, 0 without a row.
    double stockBefore(const QString &material, const QString &store,
                       const QString &location) const;

    // `at` is told each part as it starts: 7 the store, 8 the location,
    // 9 the target store of a transfer, 10 the catalogue.
    void apply(const StockMovement &movement, const std::function<void(int part)> &at = {}) const;

private:
    enum class Side { Out, In };
    void storeRow(const QString &material, const QString &store, Side side, bool transfer,
                  double quantity, core::services::Money value, const QDateTime &date,
                  const QString &defaultLocation) const;
    void locationRow(const QString &material, const QString &store, const QString &location,
                     Side side, bool transfer, double quantity, const QDateTime &date) const;
    bool hasStoreRow(const QString &material, const QString &store) const;
    bool hasLocationRow(const QString &material, const QString &store,
                        const QString &location) const;
    void catalogueRow(const QString &material, Side side, double quantity,
                      core::services::Money value, const QDateTime &date) const;

    const core::db::Connection &m_connection;
    bool m_withLocations;
};

} // namespace stock
