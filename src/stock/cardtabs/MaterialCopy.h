#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::data {
class DataModules;
}

namespace stock::cardtabs {

// "Kopírovat položku do nové": a new material made from the catalogue's
// current one, numbered by its group, with the source's supplier offers
// (without their receipt statistics); it starts without stock, orders or
// other code, and active. Only materials of a group that numbers its codes
// automatically are copied. The material and its offers are one transaction.
class MaterialCopy
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    explicit MaterialCopy(core::data::DataModules &modules);

    // Whether the current material may be copied; tells why not (IDS_21).
    bool mayCopy();
    // The copy, the catalogue standing on it; answers its code (empty when
    // the source is gone).
    QString copy();

private:
    core::data::DataModules &m_modules;
};

} // namespace stock::cardtabs
