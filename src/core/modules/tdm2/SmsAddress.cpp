/*
 * Builds the e-mail address that carries an SMS: read takes the domains from the settings once,
 * and address joins one of them to the user's number or name. Operator names must match exactly,
 * including case.
 */
#include "core/modules/tdm2/SmsAddress.h"

#include <QSettings>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;

SmsAddress SmsAddress::read(const QSettings *registry)
{
    if (!registry)
        return {};
    return {registry->value(u"Sms/EurotelO2Domain"_s).toString(),
            registry->value(u"Sms/TMobileDomain"_s).toString(),
            registry->value(u"Sms/VodafoneDomain"_s).toString()};
}

QString SmsAddress::address(const QString &provider, const QString &mobile,
                            const QString &registration, const QString &gatewayDomain) const
{
    if (provider == u"Eurotel"_s || provider == u"O2"_s)
        return mobile + u'@' + eurotelO2Domain;
    if (provider == u"T-Mobile"_s)
        return mobile + u'@' + tMobileDomain;
    // Here the part before the @ is the registration name, where the other branches use the mobile
    // number.
    if (provider == u"Vodafone"_s)
        return registration + u'@' + vodafoneDomain;
    if (provider == u"Firemní SMS brána"_s)
        return mobile + u'@' + gatewayDomain;
    return {};
}

} // namespace core::modules::tdm2
