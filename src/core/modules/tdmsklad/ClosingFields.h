#pragma once

#include "core/services/Money.h"

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDM;
class TDMsklad;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdmsklad {

// The closing and FIFO tables: closing balances and values per period,
// what is left in a receipt batch, the value of a FIFO split row, its post
// error, and the expiring batches of the one installation.
class ClosingFields
{
public:
    ClosingFields(TDMsklad &dm, tdm::LookupSources &lookUps);

    // The company-wide closing of a material in a period (SkladSmStavUco).
    struct Period
    {
        double pocStav = 0, prijem = 0, storVydMi = 0, vydej = 0, storPriMi = 0;
        services::Money pocStavKc, prijemKc, storVydMiKc, prumCena, vydejKcFIFO, storPriMiKcFIFO;

        // PocStav + Prijem − StorVydMi − Vydej + StorPriMi, to 4 decimals.
        double closingQuantity() const;
        // 0 at a closing quantity of 0; else the opening value plus receipts,
        // less cancelled issues and issues, plus cancelled receipts, the
        // issues valued by FIFO or at the average price.
        services::Money closingValue(bool fifo) const;
    };

private:
    void addCompanyFields(tdm::LookupSources &lookUps);
    void addBatchFields();
    void setUpExpiringBatches();

    TDMsklad &m_dm;
    TDM &m_main;
};

} // namespace core::modules::tdmsklad
