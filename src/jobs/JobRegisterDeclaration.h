#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>

namespace core::modules {
class TDMzak;
}

namespace jobs {

// The job register's tabs by the names the declaration gives them.
struct JobTabs
{
    static inline const QString Detail = QStringLiteral("TabSheet1");
    static inline const QString List = QStringLiteral("TabSheet2");
    static inline const QString Documents = QStringLiteral("TabSheet3");
    static inline const QString Note = QStringLiteral("TabSheet5");
};

// The job register on the register piece: the jobs of TDMzak.fftZakH by
// number, its four tabs and the details asked about on closing.
ui::kit::RegisterDeclaration jobRegisterDeclaration(core::modules::TDMzak &dm);

} // namespace jobs
