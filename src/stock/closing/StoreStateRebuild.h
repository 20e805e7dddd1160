#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
class ResultRows;
} // namespace core::db

namespace stock::closing {

// The closing of one store state (SkladStavUco) read from ten columns from
// `first` on: PocStav, Prijem, PrevodPrij, Vydej, PrevodVyd, PocStavKc,
// PrijemKc, PrevodPrijKcFIFO, VydejKcFIFO, PrevodVydKcFIFO, PrumCena. The
// quantity rounded to 4 decimals; the value 0 at a quantity of 0, else with
// FIFO the opening value and the FIFO movements, without it the quantity at
// the average price.
struct StoreClosing
{
    double quantity = 0;
    core::services::Money value;

    static StoreClosing of(const core::db::ResultRows &row, int first, bool fifo);
};

// The period rebuild of a closing: the store states of the period from the
// closing states of the period before and the period's document lines (and,
// with locations kept, the location states likewise), written from zero so
// that a second run gives the same rows. Runs inside the caller's
// transaction and shows nothing.
class StoreStateRebuild
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    StoreStateRebuild(const core::db::Connection &connection, bool fifo, bool locations);

    // Rebuilds period `p` opened by `m` (empty: the first closing). Answers
    // the number of the period's document lines.
    int run(const QString &p, const QString &m);

    // "Mínusový stav! …" of every store state and location state of `p`
    // below 0 (locations only when kept).
    QStringList minusStores(const QString &p) const;
    QStringList minusLocations(const QString &p) const;

private:
    int rebuildStores(const QString &p, const QString &m);
    void rebuildLocations(const QString &p, const QString &m);

    const core::db::Connection &m_connection;
    bool m_fifo;
    bool m_locations;
};

} // namespace stock::closing
