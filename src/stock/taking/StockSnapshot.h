#pragma once

#include "core/services/Money.h"

#include <QString>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace stock::taking {

class PeriodStates;

// The book snapshot of a new stock-taking, inside the caller's transaction:
// its header and one row per active stock card (or per active location row),
// written a few thousand rows to a statement.
class StockSnapshot
{
public:
    struct Options
    {
        bool locations = false;     // per location (InvRdUmist), Param.SledSkladLokace
        bool countedAsBook = false; // InvStav := UcStav
        // The book values from the period's closing values (accounting periods).
        const PeriodStates *period = nullptr;
        // The automatic run: the card's own text (Specifikace), no non-stock mark,
        // no counted value.
        bool automatic = false;
        QString note;
        QString uco;          // Param.AktUcoSkl, empty: none
        qint64 startDokl = 0; // Param.CisSkladDokl - 1
    };

    StockSnapshot(const core::db::Connection &connection, const core::Clock &clock);

    // Answers the new header's number.
    int write(const Options &options, const QString &loginName) const;

    // The sums of the book and counted values over a header's rows.
    struct Totals
    {
        core::services::Money ucStavKc;
        core::services::Money invStavKc;
    };
    Totals totals(int porInv) const;

private:
    void cardRows(int porInv, const Options &options) const;
    void locationRows(int porInv, const Options &options) const;

    const core::db::Connection &m_connection;
    const core::Clock &m_clock;
};

} // namespace stock::taking
