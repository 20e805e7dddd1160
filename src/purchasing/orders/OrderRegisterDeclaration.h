#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::modules {
class TDMobj;
}

namespace purchasing::orders {

// "Objednávky" on the register piece: the order headers of TDMobj with the
// tabs of the order form. The rows grid shows under every tab.
ui::kit::RegisterDeclaration orderRegisterDeclaration(core::modules::TDMobj &dm);

} // namespace purchasing::orders
