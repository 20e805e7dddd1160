#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// "Požadavky": the request headers (TDMobj.fftPozadH) with the tabs
// "Detail" and "Seznam" (the declared list); the rows stay below the tabs.
ui::kit::RegisterDeclaration requestRegisterDeclaration(core::modules::TDMobj &dm);

} // namespace purchasing::requests

namespace purchasing::requests {

// "Poptávky": the enquiry headers (TDMobj.fftPoptH) with the tabs "Detail"
// and "Seznam"; the rows stay below the tabs.
ui::kit::RegisterDeclaration enquiryRegisterDeclaration(core::modules::TDMobj &dm);

} // namespace purchasing::requests
