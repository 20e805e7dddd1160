#pragma once

#include <QDialog>

class QLineEdit;
class QProgressBar;

namespace shell {

// The progress window of long schema work (the pack of every table, the
// one-off conversions): the table being worked on, the step of all steps and
// the bar. The work feeds it step by step.
class TfrmJazMutUpgrade : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmJazMutUpgrade(const QString &caption, QWidget *parent = nullptr);

    // Shows the step and lets the window repaint.
    void step(const QString &table, int number, int total);

    QLineEdit *edFile() const { return m_file; }
    QLineEdit *edVeta() const { return m_step; }
    QLineEdit *edCelkemVet() const { return m_total; }
    QProgressBar *P1() const { return m_bar; }

private:
    QLineEdit *m_file;
    QLineEdit *m_step;
    QLineEdit *m_total;
    QProgressBar *m_bar;
};

} // namespace shell
