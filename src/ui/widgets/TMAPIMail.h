#pragma once

#include <QStringList>

namespace ui::widgets {

class ProcessRunner;

// Hands a prepared mail to the desktop's mail client (xdg-email), whose
// compose window opens for the user to check and send it.
class TMAPIMail
{
public:
    explicit TMAPIMail(ProcessRunner &runner);

    QString Subject;
    QString Body;
    // One a line; "CC:" and "BCC:" (any case) mark copy and blind-copy recipients.
    QStringList Recipients;
    QStringList Attachments;     // full paths
    QStringList AttachmentNames; // kept: the desktop hand-off names attachments by their files
    bool EditDialog = true;
    bool ResolveNames = false;
    bool RequestReceipt = false;
    QString SenderName;
    QString SenderAddress;

    // True when the mail client took the mail; the code stays in lastError()
    // (-1: no mail program).
    bool Send();
    int lastError() const { return FLastError; }

    // The mail program's arguments, one value each.
    QStringList arguments() const;

private:
    ProcessRunner &m_runner;
    int FLastError = 0;
};

} // namespace ui::widgets
