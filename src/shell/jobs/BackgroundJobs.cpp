#include "shell/jobs/BackgroundJobs.h"

#include "core/app/AppContext.h"
#include "core/services/CurlSmtpSender.h"
#include "shell/jobs/MailQueue.h"

#include <QSettings>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace shell::jobs {

void startBackgroundJobs(QTimer &timerMail, core::AppContext &context)
{
    struct MailJob
    {
        core::services::CurlSmtpSender sender;
        std::unique_ptr<MailQueue> queue;
    };
    auto job = std::make_shared<MailJob>();
    job->queue = std::make_unique<MailQueue>(context.connection, context.clock, job->sender,
                                             context.baseFolder,
                                             context.registry.value(u"SMTP/CAFile"_s).toString());
    QObject::connect(&timerMail, &QTimer::timeout, &timerMail, [job] { job->queue->TimerMail(); });
}

} // namespace shell::jobs
