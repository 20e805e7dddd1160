#pragma once

#include "core/services/Money.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace stock::taking {

// A stock-taking row as the count rule needs it: its book quantity, its
// count, the surplus price and the store's current average price.
struct CountedRow
{
    qint64 rowSeq = 0;
    QString sklad;
    QString kodMat;
    QString umisteni; // per location only
    double ucStav = 0;
    std::optional<double> invStav;
    core::services::Money invCena;
    core::services::Money price;     // AktCenaNaSkladu
    core::services::Money invStavKc; // as stored
    // The differences as stored, so that a row the rule leaves as it is
    // is not written again.
    std::optional<double> manko, prebytek;
    std::optional<core::services::Money> mankoKc, prebytekKc;
    bool invStavKcStored = false;
};

// The count rule of the rows, written in batches: a shortage at the store's
// price, a surplus at the row's price, the counted value; an empty count
// counts as nothing counted only where the caller says so.
class CountEvaluation
{
public:
    explicit CountEvaluation(const core::db::Connection &connection);

    // The rows of a header with their prices; `where` narrows them further
    // (conditions on the alias r, with its values).
    QList<CountedRow> rows(int porInv, const QString &where = {},
                           const QVariantList &values = {}) const;
    QList<CountedRow> locationRows(int porInv, const QString &where = {},
                                   const QVariantList &values = {}) const;

    struct Stamp
    {
        QString login;
        QDateTime when;
    };
    struct Options
    {
        bool emptyAsZero = false;    // an uncounted row is a full shortage
        bool writeCount = false;     // InvStav itself is written too
        bool keepEqualValue = false; // a row counted at book keeps its InvStavKc
        std::optional<Stamp> stamp;  // ZmenaKdo / ZmenaKdy
    };
    void write(const QList<CountedRow> &rows, const Options &options) const;

    // Per location only the differences are stored.
    void writeLocations(const QList<CountedRow> &rows, const std::optional<Stamp> &stamp) const;

private:
    QList<CountedRow> read(const QString &table, int porInv, const QString &where,
                           const QVariantList &values) const;
    void stampRows(const QString &table, const QList<CountedRow> &rows, const Stamp &stamp) const;

    const core::db::Connection &m_connection;
};

} // namespace stock::taking

// Moved as bytes when a list of them grows: the count's read collects every
// row of a stock-taking.
Q_DECLARE_TYPEINFO(stock::taking::CountedRow, Q_RELOCATABLE_TYPE);
