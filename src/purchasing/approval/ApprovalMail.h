#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace core::data {
class Dataset;
}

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
    // The notice that the order (its header) was sent for approval, which
    // the order mail's installations change as they change every order
    // mail; user: who sent it.
    virtual void sendOrderNotice(const core::data::Dataset & /*order*/, int /*user*/,
                                 const ApprovalNotice &notice)
    {
        sendAll({notice});
    }

    void sendAll(const QList<ApprovalNotice> &notices)
    {
        for (const ApprovalNotice &notice : notices)
            if (!notice.addresses.isEmpty())
                send(notice);
    }
};

} // namespace purchasing::approval
