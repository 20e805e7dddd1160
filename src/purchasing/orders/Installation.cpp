/*
 * Maps an installation variant to the name of its workstation setting and asks the shared
 * installation rule whether this workstation falls under it. installationRule makes the decision;
 * the code here supplies the name, so callers ask by enumerator and the setting names stay in one
 * place.
 */
#include "purchasing/orders/Installation.h"

#include "core/modules/tdm2/InstallationRule.h"

using namespace Qt::StringLiterals;

namespace purchasing::orders {

QString settingOf(Installation installation)
{
    switch (installation) {
    case Installation::Korvel: return u"Purchasing/KorvelInstallation"_s;
    case Installation::Larmet: return u"Purchasing/LarmetInstallation"_s;
    case Installation::NoPartnerPrompt: return u"Purchasing/NoPartnerPromptInstallation"_s;
    case Installation::InvoiceAmount: return u"Purchasing/InvoiceAmountInstallation"_s;
    case Installation::JobLink: return u"Purchasing/JobLinkInstallation"_s;
    case Installation::StockRelease: return u"Purchasing/StockReleaseInstallation"_s;
    case Installation::CloseMail: return u"Purchasing/CloseMailInstallation"_s;
    case Installation::MultiPartner: return u"Purchasing/MultiPartnerInstallation"_s;
    case Installation::AutoFinish: return u"Purchasing/AutoFinishInstallation"_s;
    case Installation::InvoicingTotals: return u"Purchasing/InvoicingTotalsInstallation"_s;
    case Installation::AlternateIndex: return u"Purchasing/AlternateIndexInstallation"_s;
    case Installation::ServiceText: return u"Purchasing/ServiceTextInstallation"_s;
    case Installation::FreeCopy: return u"Purchasing/FreeCopyInstallation"_s;
    case Installation::DocumentMail: return u"Purchasing/DocumentMailInstallation"_s;
    case Installation::IssuerSignature: return u"Purchasing/IssuerSignatureInstallation"_s;
    }
    // A value outside the listed enumerators, such as a cast integer, ends here with an empty
    // name. The switch has no default label, so compilers that warn about unhandled enumerators
    // can point at a variant added without its name.
    return {};
}

bool isInstallation(core::modules::TDM &main, Installation installation)
{
    return core::modules::tdm2::installationRule(main, settingOf(installation));
}

} // namespace purchasing::orders
