#pragma once

#include <QObject>

#include <vector>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace maintenance::workpanel {
class WorkerIdentity;
}

namespace maintenance {

// The controls every shop-floor panel has: its title with "X", the worker
// it books for, the reader's field (the Enter the reader types ends a card's
// text and presses nothing else), the log-off button and the action buttons,
// usable while a worker is identified.
class WorkPanelControls : public QObject
{
    Q_OBJECT

public:
    WorkPanelControls(QFrame &panel, const QString &title, bool logOffShown);

    QGridLayout *grid() const { return m_grid; }
    QLineEdit *reader() const { return m_reader; }
    QPushButton *logOff() const { return m_logOff; }
    // An action button in the grid, enabled by showWorker().
    QPushButton *addAction(const QString &name, const QString &caption, int row, int column);

    void showWorker(const workpanel::WorkerIdentity &identity);
    // The reader's field emptied and focused for the next card.
    void readyReader();

Q_SIGNALS:
    void readerEntered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGridLayout *m_grid = nullptr;
    QLabel *m_worker = nullptr;
    QLineEdit *m_reader = nullptr;
    QPushButton *m_logOff = nullptr;
    std::vector<QPushButton *> m_actions;
};

} // namespace maintenance
