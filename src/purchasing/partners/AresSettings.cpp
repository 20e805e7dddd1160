/*
 * Fills the settings from the store's "Ares" group, starting from the defaults in the struct, and
 * closes the group again so that the caller's store stands where it did.
 */
#include "purchasing/partners/AresSettings.h"

using namespace Qt::StringLiterals;

namespace purchasing::partners {

AresSettings AresSettings::read(QSettings &store)
{
    AresSettings s;
    store.beginGroup(u"Ares"_s);
    // The default already in value serves as the fallback. A key that is present but empty
    // replaces it with an empty text.
    const auto text = [&store](const QString &key, QString &value) {
        value = store.value(key, value).toString().trimmed();
    };
    text(u"RestBase"_s, s.restBase);
    text(u"WebBase"_s, s.webBase);
    text(u"TradeRegisterBase"_s, s.tradeRegisterBase);
    text(u"InsolvencyBase"_s, s.insolvencyBase);
    text(u"VatBase"_s, s.vatBase);
    text(u"SkCommercialBase"_s, s.skCommercialBase);
    text(u"SkTradeBase"_s, s.skTradeBase);
    text(u"MapSearch"_s, s.mapSearch);
    text(u"ProductWeb"_s, s.productWeb);
    text(u"SupportMail"_s, s.supportMail);
    text(u"CaFile"_s, s.caFile);
    const int timeout = store.value(u"TimeoutSeconds"_s, s.timeoutSeconds).toInt();
    // Zero, a negative number or text that is no number (toInt gives 0) keeps the default.
    s.timeoutSeconds = timeout > 0 ? timeout : s.timeoutSeconds;
    store.endGroup();
    return s;
}

} // namespace purchasing::partners
