#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace failures::ewo {

// "Evidence EWO formulářů": the list of every analysis sheet, its detail and
// the time between failures by module.
struct EwoRegisterTabs
{
    static inline const QString list = QStringLiteral("TabSheet1");
    static inline const QString detail = QStringLiteral("TabSheet2");
    static inline const QString tbf = QStringLiteral("TabSheet3");
};

ui::kit::RegisterDeclaration ewoRegisterDeclaration(core::data::Dataset &sheets);

} // namespace failures::ewo
