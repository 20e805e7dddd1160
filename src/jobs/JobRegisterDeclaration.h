#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::modules {
class TDMzak;
}

namespace jobs {

// The job register on the register piece: the jobs of TDMzak.fftZakH by
// number, its four tabs and the details asked about on closing.
ui::kit::RegisterDeclaration jobRegisterDeclaration(core::modules::TDMzak &dm);

} // namespace jobs
