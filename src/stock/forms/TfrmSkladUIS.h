#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace stock {

// "Pořizování skl.dokladu": the workstations now fixing a stock document,
// read again every second; the user closes it when the way is clear.
class TfrmSkladUIS : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSkladUIS(std::function<QStringList()> listFixing, QWidget *owner = nullptr);

    // Reads the list again (the "Refresh" button and the timer).
    void NaplnSeznam();
    bool listed() const;

    QListWidget *list() const { return m_list; }
    QLabel *status() const { return m_status; }

private:
    std::function<QStringList()> m_listFixing;
    QLabel *m_status = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_refresh = nullptr;
    QPushButton *m_ok = nullptr;
    QTimer *m_timer = nullptr;
};

} // namespace stock
