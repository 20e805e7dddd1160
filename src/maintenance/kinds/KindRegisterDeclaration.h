#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>

namespace core::data {
class DataModules;
}

namespace maintenance::kinds {

// The kinds register's tabs that code outside the declaration names.
struct KindTabs
{
    static inline const QString Machines = QStringLiteral("TabSheet4");
    static inline const QString Documents = QStringLiteral("tabDokumenty");
};

// The maintenance kinds register on the register piece: the kinds of
// TDM.fftStupneUdrzby by name, its tabs in their order (each tab opens and
// closes its own lists) and the workers and material asked about on closing.
ui::kit::RegisterDeclaration kindRegisterDeclaration(core::data::DataModules &modules);

} // namespace maintenance::kinds
