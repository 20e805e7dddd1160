/*
 * Offers the stock menu's four buttons to whoever owns the page, which has no signals of its own:
 * the owner connects to each button's clicked signal.
 */
#pragma once

#include <QWidget>

class QPushButton;

namespace handheld::stock {

// TabSklad "Sklad": the four document kinds.
class SkladPage : public QWidget
{
    Q_OBJECT

public:
    explicit SkladPage(QWidget *parent = nullptr);

    QPushButton *btnPrijemka() const { return m_prijemka; }
    QPushButton *btnVydejka() const { return m_vydejka; }
    QPushButton *btnPrevodka() const { return m_prevodka; }
    QPushButton *btnInventura() const { return m_inventura; }

private:
    // Children of the page, deleted with it by Qt.
    QPushButton *m_prijemka;
    QPushButton *m_vydejka;
    QPushButton *m_prevodka;
    QPushButton *m_inventura;
};

} // namespace handheld::stock
