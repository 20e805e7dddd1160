#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// "Evidence řádků požadavků": the rows of every purchase request in one list
// (TDMobj.fftPozadRAll), filtered, found and exported, with the jump to the
// line's request.
class RequestLineRegister
{
public:
    static inline const QString listTab = QStringLiteral("TabSheet1");

    static ui::kit::RegisterDeclaration declaration(core::modules::TDMobj &dm);
};

} // namespace purchasing::requests
