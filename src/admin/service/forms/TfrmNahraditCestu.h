#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace core {
class Prompt;
}

namespace admin::service {

// The find-and-replace dialog of the document paths: closes with OK once the
// user confirmed the replacement; stays open on No.
class TfrmNahraditCestu : public QDialog
{
    Q_OBJECT

public:
    TfrmNahraditCestu(core::Prompt &prompt, QWidget *parent = nullptr);

    QLineEdit *findEdit() const { return m_find; }
    QLineEdit *replaceEdit() const { return m_replace; }
    QPushButton *replaceButton() const { return m_replaceButton; }

    QString findText() const;
    QString replaceText() const;

private:
    void replaceClicked();

    core::Prompt &m_prompt;
    QLineEdit *m_find = nullptr;
    QLineEdit *m_replace = nullptr;
    QPushButton *m_replaceButton = nullptr;
};

} // namespace admin::service
