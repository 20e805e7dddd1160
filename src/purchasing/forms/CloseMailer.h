#pragma once

#include "core/services/CurlSmtpSender.h"
#include "purchasing/followup/FollowUpMail.h"

#include <QCoreApplication>

namespace core {
struct AppContext;
}

namespace purchasing {

// The close mails through the program's general mail (the SMTP server, or
// its queue when one workstation sends for all). A mail that cannot leave
// is reported; the close stays.
class CloseMailer : public followup::FollowUpMail
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjKodeslani)

public:
    explicit CloseMailer(core::AppContext &context);

    void send(const followup::FollowUpNotice &notice) override;

private:
    core::AppContext &m_context;
    core::services::CurlSmtpSender m_sender;
};

} // namespace purchasing
