#pragma once

#include "failures/notify/ChannelScope.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace failures::notify {

// SMS as e-mail: one mail over the SMTP server of the SMS settings to the
// e-mail-to-SMS addresses of the other users who may resolve reports and
// want SMS. Writes nothing into the report.
class SmsByMail
{
    Q_DECLARE_TR_FUNCTIONS(failures::forms::TfrmHlaseni)

public:
    explicit SmsByMail(ChannelScope scope);

    void OdeslatSMTP();
    // The addresses, never the logged user's own.
    QStringList recipients(QString *ownAddress = nullptr) const;

private:
    ChannelScope m_scope;
};

} // namespace failures::notify
