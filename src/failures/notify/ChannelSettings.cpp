/*
 * Copies the workstation's settings into a plain structure, trimming each text; a missing key ends
 * as an empty text or an empty list.
 */
#include "failures/notify/ChannelSettings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace failures::notify {

ChannelSettings ChannelSettings::read(const QSettings &registry)
{
    const auto text = [&registry](const QString &key) {
        return registry.value(key).toString().trimmed();
    };
    ChannelSettings settings;
    settings.smsGatewayUrl = text(u"Notifications/SmsGatewayUrl"_s);
    settings.caFile = text(u"Notifications/CAFile"_s);
    settings.beaconHost = text(u"Notifications/BeaconHost"_s);
    settings.helpDeskMailbox = text(u"Notifications/HelpDeskMailbox"_s);
    settings.smtpCaFile = text(u"SMTP/CAFile"_s);
    // The whole text is split at commas and each code trimmed, so "A1,, B2" gives "A1" and "B2".
    // Codes can therefore be compared exactly, whatever spaces were typed around them.
    const auto codes = [&text](const QString &key) {
        QStringList result;
        for (const QString &code : text(key).split(u',', Qt::SkipEmptyParts))
            result << code.trimmed();
        return result;
    };
    settings.productionLineInstallations = codes(u"Notifications/ProductionLineInstallations"_s);
    settings.professionInstallations = codes(u"Notifications/ProfessionInstallations"_s);
    settings.costCentreSubjectInstallations =
        codes(u"Notifications/CostCentreSubjectInstallations"_s);
    return settings;
}

} // namespace failures::notify
