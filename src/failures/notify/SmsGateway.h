#pragma once

#include "failures/notify/ChannelScope.h"

#include <QCoreApplication>
#include <QString>

namespace failures::notify {

class RecipientWalk;

// SMS through the outside gateway: one form post per recipient of the event's
// rules that has a mobile number, with a delivery line for each.
class SmsGateway
{
    Q_DECLARE_TR_FUNCTIONS(failures::forms::TfrmHlaseni)

public:
    SmsGateway(ChannelScope scope, RecipientWalk &walk);

    void ZaslatSMS(const QString &event);
    // One SMS about the report; empty on success, otherwise the error text.
    QString OdeslatSMSbrana(const QString &mobil);

    QString messageText() const;
    // MD5 of (MD5 of the password, the login, "send"), lowercase hex.
    static QString auth(const QString &login, const QString &password);
    // msg, msisdn, act, login, auth, form-encoded in code page 1250.
    static QByteArray requestBody(const QString &text, const QString &mobil, const QString &login,
                                  const QString &authValue);

private:
    ChannelScope m_scope;
    RecipientWalk &m_walk;
};

} // namespace failures::notify
