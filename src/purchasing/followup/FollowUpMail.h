#pragma once

#include <QString>
#include <QStringList>

namespace purchasing::followup {

// A mail of the follow-up steps (the close mail).
struct FollowUpNotice
{
    QStringList recipients;
    QString subject;
    QString body;
};

// How the follow-up mails leave the program. Called only after the step is
// committed; a failure is reported by the implementation and never undoes it.
class FollowUpMail
{
public:
    virtual ~FollowUpMail() = default;
    virtual void send(const FollowUpNotice &notice) = 0;
};

} // namespace purchasing::followup
