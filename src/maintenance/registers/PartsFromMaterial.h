#pragma once

#include "maintenance/register/ServiceRuns.h"

#include <QCoreApplication>
#include <QStringList>

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::registers {

// "Naplnění číselníku Díly u stroje": each machine of the listed material
// rows gets the rows' materials it does not have among its parts yet, named
// after the material (its code when the catalogue has none) and in the
// row's module, one line "U stroje <machine> doplněn díl : <material>" each;
// parts a machine has stay as they are. One transaction: an error adds
// nothing, a stop keeps the parts added before it.
class PartsFromMaterial
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::registers::PartsFromMaterial)

public:
    static inline const QString action = QStringLiteral("frmEvidUdrMat.AulrmsjqxvrmwEmcgubdscv2");

    explicit PartsFromMaterial(core::db::Connection &connection);

    // list: the register's list, as filtered; the added parts' lines go to
    // `added`.
    performed::RunOutcome run(const core::data::TableDataset &list, QStringList &added,
                              const performed::RunPace &pace);

private:
    core::db::Connection &m_connection;
};

} // namespace maintenance::registers
