#pragma once

#include <QSettings>
#include <QString>

namespace purchasing::partners {

// Where the company-register look-ups go: the register's REST service and
// the host of each browser page (paths and query keys are fixed), the
// product's own web site and support address, the certificates trusted
// and the time a request may take. Group "Ares" of the settings store.
struct AresSettings
{
    QString restBase = QStringLiteral("https://ares.gov.cz");
    QString webBase = QStringLiteral("https://ares.gov.cz");
    QString tradeRegisterBase = QStringLiteral("https://www.rzp.cz");
    QString insolvencyBase = QStringLiteral("https://isir.justice.cz");
    QString vatBase = QStringLiteral("https://adisreg.mfcr.cz");
    QString skCommercialBase = QStringLiteral("https://www.orsr.sk");
    QString skTradeBase = QStringLiteral("https://www.zrsr.sk");
    QString mapSearch = QStringLiteral("https://www.openstreetmap.org/search");
    QString productWeb = QStringLiteral("https://www.velmaris.cz");
    QString supportMail = QStringLiteral("podpora@velmaris.cz");
    QString caFile; // empty: the system's certificates
    int timeoutSeconds = 15;

    // Keys RestBase, WebBase, TradeRegisterBase, InsolvencyBase, VatBase,
    // SkCommercialBase, SkTradeBase, MapSearch, ProductWeb, SupportMail,
    // CaFile, TimeoutSeconds; a missing key keeps its default.
    static AresSettings read(QSettings &store);
};

} // namespace purchasing::partners
