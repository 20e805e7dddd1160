#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>

namespace core::data {
class Dataset;
class Field;
class TableDataset;
} // namespace core::data

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// The two prices of enquiry and order rows: a home price (NabCenaKc) and a
// foreign one (NabCenaCM), converted with the header's rate (NabKurz) in the
// direction its JeCenaCM gives. Param.PrevodMenyEUR set: the rate is foreign
// units per home unit; clear: home units per foreign unit. A rate of 0 or less
// converts nothing. A new rate converts every row; a new currency takes the
// rates valid on the header's issue date, telling each one.
class CurrencyRule
{
    Q_DECLARE_TR_FUNCTIONS(TDMobj)

public:
    // header: the header cursor; rows: the cursor of its rows.
    CurrencyRule(TDMobj &dm, data::TableDataset &header, data::TableDataset &rows);

    // The foreign price of a home price, and the other way.
    static services::Money foreignPrice(services::Money home, double rate, bool ratePerHomeUnit);
    static services::Money homePrice(services::Money foreign, double rate, bool ratePerHomeUnit);

private:
    bool ratePerHomeUnit() const;
    void homePriceChanged(data::Field &price);
    void foreignPriceChanged(data::Field &price);
    void rateChanged();
    void currencyChanged();

    TDMobj &m_dm;
    data::TableDataset &m_header;
    data::TableDataset &m_rows;
};

} // namespace core::modules::tdmobj
