#pragma once

#include "handheld/remote/StockDocument.h"

#include <optional>

namespace handheld::remote {

class StockLevels;

// The calculated fields of a document row from the current stock: stock
// before and after in the store and the target store, the row's values and
// the catalogue's look-ups; as the desktop's document rows compute them.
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
                                  StockLevels &levels, bool locations);
};

} // namespace handheld::remote
