#pragma once

#include "handheld/remote/RemoteRows.h"
#include "handheld/stock/DocumentRow.h"

#include <optional>

namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::stock {

// What the calculation of one row reads: the material's catalogue row and
// its stock in every store (and location).
struct StockLookups
{
    remote::RemoteRows matCis;         // fftMatCis of the material
    remote::RemoteRows skladStav;      // SkladStavLU
    remote::RemoteRows skladStavUmist; // SkladStavUmistLU, with locations only

    static StockLookups read(remote::RemoteDatabase &database, const QString &kodMat,
                             bool locations);
    // The index of the stock row of a store (and location), or -1.
    int stockRow(const QString &sklad) const;
    int locationRow(const QString &sklad, const QString &umisteni) const;
};

// The calculated fields of a document row: stock before and after in the
// store and the target store, the row's values and the catalogue's look-ups.
struct RowCalculation
{
    std::optional<double> stavPred;    // StavPredLookUp
    std::optional<double> stavPredKam; // StavPredKamLookUp
    std::optional<double> stavPo;      // StavPoCalc
    std::optional<double> stavPoKam;   // StavPoKamCalc
    std::optional<core::services::Money> aktCenaNaSkladu;
    std::optional<core::services::Money> sumaCenaMJ;
    core::services::Money sumaFakCena;
    QString jinyKodPol;
    QString specifikace;
    QString sklUcet;

    static RowCalculation compute(const DocumentHeader &header, const DocumentRow &row,
                                  const StockLookups &lookups, bool locations);
};

} // namespace handheld::stock
