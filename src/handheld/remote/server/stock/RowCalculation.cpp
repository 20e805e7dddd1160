/*
 * Works out one document row's figures from the header, the row and the stock levels. It reads the
 * levels as they stand at the call, so the same row can give other figures once earlier rows have
 * been posted. The store's level is taken first, a location's level replaces it where locations
 * are kept, and the after-movement figures build on the result.
 */
#include "handheld/remote/server/stock/RowCalculation.h"

#include "handheld/remote/server/stock/StockLevels.h"

#include "core/services/StockQuantity.h"

using namespace Qt::StringLiterals;
using core::services::Money;
using core::services::roundQuantity;
using core::services::stockAfterMovement;

namespace handheld::remote {

RowCalculation RowCalculation::compute(const DocumentHeader &header, const DocumentRow &row,
                                       StockLevels &levels, bool locations)
{
    RowCalculation calc;
    if (const StockLevels::Row *material = levels.catalogue(row.kodPol)) {
        calc.specifikace = material->value(u"Specifikace"_s).toString();
        calc.jinyKodPol = material->value(u"JinyKodMat"_s).toString();
        calc.sklUcet = material->value(u"SklUcet"_s).toString();
    }
    // Without a stock row, stavPred and aktCenaNaSkladu stay unset here, which is not the same as
    // zero.
    if (const StockLevels::Row *stock = levels.stock(row.kodPol, header.sklad)) {
        calc.stavPred = roundQuantity(stock->number(u"Mnozstvi"_s));
        calc.aktCenaNaSkladu = Money::fromSqlValue(stock->value(u"Cena"_s));
    }
    // A location with no row counts as 0.0. Only the quantities are replaced; aktCenaNaSkladu
    // keeps the store's price.
    if (locations) {
        const StockLevels::Row *here = levels.location(row.kodPol, header.sklad, row.umisteni);
        calc.stavPred = here ? roundQuantity(here->number(u"Mnozstvi"_s)) : 0.0;
        const StockLevels::Row *there =
            levels.location(row.kodPol, header.sklKam, row.umisteniKam);
        calc.stavPredKam = there ? roundQuantity(there->number(u"Mnozstvi"_s)) : 0.0;
    } else if (!header.sklKam.isEmpty()) {
        if (const StockLevels::Row *target = levels.stock(row.kodPol, header.sklKam))
            calc.stavPredKam = roundQuantity(target->number(u"Mnozstvi"_s));
    }

    const double before = calc.stavPred.value_or(0);
    if (header.zn == u"P" || header.zn == u"V" || header.zn == u"M") {
        calc.sumaCenaMJ = Money::product(row.quantity, row.cenaMJ);
        calc.stavPo = roundQuantity(stockAfterMovement(header.zn, before, row.quantity));
    }
    if (header.zn == u"P")
        calc.sumaFakCena = Money::product(row.quantity, row.fakCena);
    // With 2 in the target and 3 moved, stavPoKam is 5; an unset target level counts as 0.
    if (header.zn == u"M")
        calc.stavPoKam = roundQuantity(calc.stavPredKam.value_or(0) + row.quantity);
    return calc;
}

} // namespace handheld::remote
