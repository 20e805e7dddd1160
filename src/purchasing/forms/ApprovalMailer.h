#pragma once

#include "core/services/CurlSmtpSender.h"
#include "purchasing/approval/ApprovalMail.h"

#include <QCoreApplication>

namespace core {
struct AppContext;
}

namespace purchasing {

// The approval notices as the mail settings send them: through the SMTP
// server (or its queue, when one workstation sends for all) with the
// program's general mail, otherwise as a "mailto:" link for the user's mail
// program; the notice of an order sent for approval goes as the order mail
// does. What happened is shown; a failure changes nothing stored.
class ApprovalMailer : public approval::ApprovalMail
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmSchvaleniObj)

public:
    explicit ApprovalMailer(core::AppContext &context);

    void send(const approval::ApprovalNotice &notice) override;
    // The order mail's notice: its channel, its installation's sender,
    // signature and blind copy.
    void sendOrderNotice(const core::data::Dataset &order, int user,
                         const approval::ApprovalNotice &notice) override;

private:
    core::AppContext &m_context;
    core::services::CurlSmtpSender m_sender;
};

} // namespace purchasing
