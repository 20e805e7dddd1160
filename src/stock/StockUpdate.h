#pragma once

#include "core/services/Money.h"
#include "core/services/StockPrice.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>

namespace core::db {
class Connection;
class ResultRows;
} // namespace core::db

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

// Applies fixed lines to the stock per store (SkladStav), per location
// (SkladStavUmist, when locations are kept) and per material (MatCis), with
// 4-decimal quantities and the average-price rule. A row a movement needs is
// created when it is missing (an issue allowed into negative stock keeps the
// store, location and catalogue totals equal); a transfer leaves a source
// without a row alone. A receipt (a transfer's target) makes its location the
// store row's default location. Runs inside the caller's transaction.
//
// The rows a movement changes are kept until write(), so that the lines of a
// document cost a few statements in all however many they are: read(), given
// every movement first, reads (and on PostgreSQL locks) their rows in batches.
class StockUpdate
{
public:
    StockUpdate(const core::db::Connection &connection, bool withLocations);

    // Reads the rows the movements will change, a few hundred to a statement.
    void read(const QList<StockMovement> &movements);
    // Reads only the rows stockBefore() asks of the movements' sources (per
    // location with locations, else per store), unlocked, for a check that
    // reads the stock of many lines and changes none.
    void readLevels(const QList<StockMovement> &movements);

    // The stock of the material in the store (at the location, with
    // locations) as a line reads it before it is fixed: rounded, 0 without a row.
    double stockBefore(const QString &material, const QString &store, const QString &location);
    // The store row's average price now; null without a row.
    QVariant averagePrice(const QString &material, const QString &store);

    // `at` is told each part as it starts: 7 the store, 8 the location,
    // 9 the target store of a transfer, 10 the catalogue.
    void apply(const StockMovement &movement, const std::function<void(int part)> &at = {});

    // Writes what apply() changed, a few hundred rows to a statement.
    void write();

    // The rows of one table, found by their index's key in its collation.
    template<typename Row>
    struct Rows
    {
        QHash<QString, qint64> seqOf; // the key as given; the row's sequence
        QHash<qint64, Row> rows;
        QSet<qint64> changed;
        QSet<qint64> locked; // read for update (on PostgreSQL)
    };
    struct StoreRow
    {
        double mnozstvi = 0;
        QVariant cena;
        core::services::StockTotals totals;
        double prevodPrij = 0;
        double prevodVyd = 0;
        core::services::Money prijemBez;
        core::services::Money vydejBez;
        QVariant umisteni;
        QString jinyKod;
        QString specifikace;
        QDateTime date;
        // The texts as the row holds them: written again only when they change.
        QString heldJinyKod;
        QString heldSpecifikace;
        QString heldUmisteni;
    };
    struct LocationRow
    {
        double mnozstvi = 0;
        double prijem = 0;
        double vydej = 0;
        double prevodPrij = 0;
        double prevodVyd = 0;
        QString jinyKod;
        QString specifikace;
        QDateTime date;
    };
    struct MaterialRow
    {
        double mnozstvi = 0;
        core::services::StockTotals totals;
        QString jinyKod;
        QString specifikace;
        // The price as stored: a price that stays is not written again.
        QVariant heldCena;
        bool received = false;
        bool issued = false;
        QDateTime lastIssue;
    };

private:
    enum class Side { Out, In };
    StoreRow *storeRow(const QString &material, const QString &store, bool lock);
    LocationRow *locationRow(const QString &material, const QString &store, const QString &location,
                             bool lock);
    MaterialRow *materialRow(const QString &material);
    void moveStore(const QString &material, const QString &store, Side side, bool transfer,
                   double quantity, core::services::Money value, const QDateTime &date,
                   const QString &defaultLocation);
    void moveLocation(const QString &material, const QString &store, const QString &location,
                      Side side, bool transfer, double quantity, const QDateTime &date);
    void moveCatalogue(const QString &material, Side side, double quantity,
                       core::services::Money value, const QDateTime &date);

    const core::db::Connection &m_connection;
    bool m_withLocations;
    Rows<StoreRow> m_stores;
    Rows<LocationRow> m_locations;
    Rows<MaterialRow> m_materials;
};

} // namespace stock
