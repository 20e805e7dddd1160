#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace failures::notify {

// What each installation supplies for the notification channels, from the
// workstation's settings (group "Notifications"); everything empty by default.
struct ChannelSettings
{
    QString smsGatewayUrl;   // SmsGatewayUrl: the gateway's receiver (HTTPS)
    QString caFile;          // CAFile: extra trusted certificates of the gateway
    QString beaconHost;      // BeaconHost: empty: no beacon
    QString helpDeskMailbox; // HelpDeskMailbox: the To of help-desk mails
    QString smtpCaFile;      // SMTP/CAFile, as the mail queue reads it
    // Installation codes (Param.AdrKod) of the mail variants, comma-separated:
    QStringList productionLineInstallations; // ProductionLineInstallations: "Linka : " line
    QStringList professionInstallations;     // ProfessionInstallations: "Zodpovědná profese : "
    QStringList costCentreSubjectInstallations; // CostCentreSubjectInstallations: subject with it

    static ChannelSettings read(const QSettings &registry);
};

} // namespace failures::notify
