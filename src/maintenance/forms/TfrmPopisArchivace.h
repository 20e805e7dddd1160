#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace maintenance::forms {

// "Zapište důvod a popis změny": the reason of an archive version; OK keeps
// the text, any other closing leaves the version's reason as it was.
class TfrmPopisArchivace : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPopisArchivace(const QString &text, QWidget *owner = nullptr);

    QString text() const;
    QPlainTextEdit *memo() const { return m_memo; }

private:
    QPlainTextEdit *m_memo = nullptr;
};

} // namespace maintenance::forms
