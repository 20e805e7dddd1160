#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace ui::forms {

// The find dialog of a register's texts: the text, "match case" and a find
// button that asks for the next hit; it stays open between searches until the
// user or the search closes it.
class FindTextDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindTextDialog(QWidget *parent = nullptr);

    // Opens (or raises) the dialog with the text to find.
    void start(const QString &text);
    QString text() const;
    bool matchCase() const;
    void setMatchCase(bool on);
    // The find button.
    void findNext();

Q_SIGNALS:
    void findRequested(const QString &text, bool matchCase);

private:
    QLineEdit *m_text;
    QCheckBox *m_matchCase;
};

} // namespace ui::forms
