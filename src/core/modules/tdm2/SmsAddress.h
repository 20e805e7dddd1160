#pragma once

#include <QString>

class QSettings;

namespace core::modules::tdm2 {

// The e-mail addresses through which an SMS reaches a user, by the user's
// operator. The operators' e-mail-to-SMS domains are settings of the
// installation (group "Sms" of the workstation's settings), none built in.
struct SmsAddress
{
    QString eurotelO2Domain; // "Eurotel" and "O2"
    QString tMobileDomain;
    QString vodafoneDomain;

    static SmsAddress read(const QSettings *registry);

    // Empty for an operator without an SMS address.
    QString address(const QString &provider, const QString &mobile, const QString &registration,
                    const QString &gatewayDomain) const;
};

} // namespace core::modules::tdm2
