#pragma once

#include <QObject>

#include <functional>

class QCheckBox;
class QMenu;
class QPushButton;
class QWidget;

namespace core {
struct AppContext;
}

namespace purchasing {

// The order form's bottom bar: "Zavřít", "OK", "Mail" with its menu, "Tisk"
// with the prints, "Šablona" with the layouts, "Poslat ke schválení", "Kopie
// obj.", "Txt", "více řádků", "Najít" and the state boxes "Ukončena" and "Odeslána".
// A menu first stores what is typed.
class OrderButtonBar : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void()> close, ok, send, textRow, storePending;
        std::function<void()> find; // "Najít" in the order list
        std::function<void(bool withCopy)> mail;
        std::function<void()> mailClient, printOrder;
        // "Průvodka k odvozu zařízení do opravy" (true) or "… z opravy".
        std::function<void(bool toRepair)> printTransportNote;
        std::function<void()> finishedClicked;
        std::function<void(bool sent)> sentClicked;
    };

    OrderButtonBar(QWidget &owner, core::AppContext &context, Actions actions);

    QWidget *bar() const { return m_bar; }
    QPushButton *mail() const { return m_mail; }
    QPushButton *print() const { return m_print; }
    QPushButton *templates() const { return m_template; }
    QPushButton *send() const { return m_send; }
    QPushButton *copy() const { return m_copy; }
    QPushButton *text() const { return m_text; }
    QPushButton *moreRows() const { return m_moreRows; }
    QCheckBox *finished() const { return m_finished; }
    QCheckBox *sent() const { return m_sent; }
    QMenu *printMenu() const { return m_printMenu; }
    QMenu *templateMenu() const { return m_templateMenu; }

private:
    void buildMailMenu();
    void buildPrintMenu();
    void buildTemplateMenu();

    core::AppContext &m_context;
    Actions m_actions;
    QWidget *m_bar = nullptr;
    QPushButton *m_mail = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_template = nullptr;
    QPushButton *m_send = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_text = nullptr;
    QPushButton *m_moreRows = nullptr;
    QCheckBox *m_finished = nullptr;
    QCheckBox *m_sent = nullptr;
    QMenu *m_printMenu = nullptr;
    QMenu *m_templateMenu = nullptr;
};

} // namespace purchasing
