#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::data {
class DataModules;
}

namespace purchasing::partners {

// The partner register (TfrmPartneri) on the register piece: the shared
// partner list DM2.fftPartneri keyed by Kod, the card, the list and the
// tabs of what hangs on the partner, each opening its data while shown.
ui::kit::RegisterDeclaration partnerRegisterDeclaration(core::data::DataModules &modules);

} // namespace purchasing::partners
