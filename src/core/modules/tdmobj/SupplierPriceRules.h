#pragma once

#include <QCoreApplication>

namespace core::data {
class Field;
}

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// The suppliers of a material and the evaluation of partners: a supplier row
// names a partner of the partner register; a new evaluation row takes the
// name of the partner it belongs to.
class SupplierPriceRules
{
    Q_DECLARE_TR_FUNCTIONS(TDMobj)

public:
    explicit SupplierPriceRules(TDMobj &dm);

private:
    void partnerChosen(data::Field &partner);

    TDMobj &m_dm;
};

} // namespace core::modules::tdmobj
