#pragma once

#include <QFrame>

class QLabel;
class QListWidget;
class QPushButton;

namespace handheld::stock {

class StoreChoice;

// PanelVyberSklad: the user's stores, the OK of the kind that opened it and
// "Zavřít".
class StorePickerPanel : public QFrame
{
    Q_OBJECT

public:
    explicit StorePickerPanel(QWidget *parent = nullptr);

    // Shows what the store choice holds (hidden when its picker is closed).
    void showChoice(const StoreChoice &choice);

    QLabel *LabelVyberSklad() const { return m_label; }
    QListWidget *GridCisSklad() const { return m_stores; }
    QPushButton *btnVyberSklad() const { return m_ok; }
    QPushButton *Button2() const { return m_close; }

Q_SIGNALS:
    void chosen(int row);
    void closed();

private:
    QLabel *m_label;
    QListWidget *m_stores;
    QPushButton *m_ok;
    QPushButton *m_close;
};

} // namespace handheld::stock
