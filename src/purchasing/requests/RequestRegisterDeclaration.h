#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// The tabs' names of a register, stated once for its declaration and form.
struct RegisterTabNames
{
    QString detail;
    QString list;
    QString documents;
};
inline const RegisterTabNames requestTabs{QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2"),
                                          QStringLiteral("tabDokumenty")};
inline const RegisterTabNames enquiryTabs{QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2"),
                                          QStringLiteral("TabSheet3")};

// "Požadavky": the request headers (TDMobj.fftPozadH) with the tabs
// "Detail" and "Seznam" (the declared list); the rows stay below the tabs.
ui::kit::RegisterDeclaration requestRegisterDeclaration(core::modules::TDMobj &dm);

} // namespace purchasing::requests

namespace purchasing::requests {

// "Poptávky": the enquiry headers (TDMobj.fftPoptH) with the tabs "Detail"
// and "Seznam"; the rows stay below the tabs.
ui::kit::RegisterDeclaration enquiryRegisterDeclaration(core::modules::TDMobj &dm);

} // namespace purchasing::requests
