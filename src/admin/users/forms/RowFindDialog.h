#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace admin::users {

// The find dialog of the users list: the text and whether the search starts
// at the first row (going forwards) or at the last (going backwards).
class RowFindDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RowFindDialog(QWidget *parent = nullptr);

    QString text() const;
    bool fromLast() const;

private:
    QLineEdit *m_text;
    QRadioButton *m_fromLast;
};

} // namespace admin::users
