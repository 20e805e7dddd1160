#pragma once

#include "core/data/PostScope.h"
#include "core/modules/tdmobj/CurrencyRule.h"
#include "core/modules/tdmobj/EnquiryFlag.h"
#include "core/modules/tdmobj/Issuer.h"
#include "core/modules/tdmobj/MaterialChoice.h"

#include <QCoreApplication>

#include <memory>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// Enquiries: the defaults of a new enquiry, the lock on finished ones, row
// numbering, the material choice with the header partner's supplier price,
// the two currencies, the catalogue's enquiry flag and the header totals.
class EnquiryRules
{
    Q_DECLARE_TR_FUNCTIONS(TDMobj)

public:
    explicit EnquiryRules(TDMobj &dm);

    // KcNab and KcPrum of the current enquiry: the offered and the catalogue
    // value of its stored rows (quantity × price, money arithmetic), written
    // when they differ.
    void PrepocetSum();

private:
    void deleteEnquiry(const data::Dataset &header);
    void lockFinished();
    void newRow(data::Dataset &row);
    void beforeRowPost(data::Dataset &row);

    TDMobj &m_dm;
    Issuer m_issuer;
    MaterialChoice m_material;
    CurrencyRule m_currency;
    EnquiryFlag m_flag;
    std::unique_ptr<data::PostScope> m_rowWrite;
};

} // namespace core::modules::tdmobj
