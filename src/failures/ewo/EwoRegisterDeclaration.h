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
    // The sheet's pages inside "detail", in their order.
    static inline const QString description = QStringLiteral("TabSheet4");
    static inline const QString fiveW = QStringLiteral("TabSheet5");
    static inline const QString mainCauses = QStringLiteral("TabSheet9");
    static inline const QString fiveWhy = QStringLiteral("TabSheet6");
    static inline const QString measures = QStringLiteral("TabSheet7");
    static inline const QString mainCauseType = QStringLiteral("TabSheet8");
    static inline const QString sketch = QStringLiteral("TabSheet11");
    static inline const QString possibleOccurrence = QStringLiteral("TabSheet10");
};

ui::kit::RegisterDeclaration ewoRegisterDeclaration(core::data::Dataset &sheets);

} // namespace failures::ewo
