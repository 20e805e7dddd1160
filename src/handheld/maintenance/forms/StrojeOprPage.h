#pragma once

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace handheld::remote {
class RemoteRows;
}

namespace handheld::maintenance {

// TabStrojeOpr: the repair kinds assigned to the machine, one to choose.
class StrojeOprPage : public QWidget
{
    Q_OBJECT

public:
    explicit StrojeOprPage(QWidget *parent = nullptr);

    void showKinds(const remote::RemoteRows &kinds);

    QTableWidget *GridStrojeOpr() const { return m_grid; }
    QPushButton *btnVyberStrojeOpr() const { return m_pick; }

Q_SIGNALS:
    // VYBRAT or a double tap on a row.
    void chosen(const QString &kind);

private:
    void chooseCurrent();

    QTableWidget *m_grid;
    QPushButton *m_pick;
};

} // namespace handheld::maintenance
