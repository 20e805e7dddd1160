#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace purchasing::approval {

// A notice of the approval: its text is both the subject and the body.
struct ApprovalNotice
{
    QStringList addresses;
    QString text;
};

// How the approval notices leave the program (the mail settings decide).
// Sent only after the decision is committed; a failure is shown to the user
// and never undoes the decision.
class ApprovalMail
{
public:
    virtual ~ApprovalMail() = default;
    virtual void send(const ApprovalNotice &notice) = 0;

    void sendAll(const QList<ApprovalNotice> &notices)
    {
        for (const ApprovalNotice &notice : notices)
            if (!notice.addresses.isEmpty())
                send(notice);
    }
};

} // namespace purchasing::approval
