#pragma once

#include "handheld/scanning/ToolScanTarget.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace handheld::shell {

// TabHarnik ("PŘIPOJENÍ / ODPOJENÍ NÁSTROJE"): its menu page and the page
// that connects a tool to a machine, both numbers typed or scanned.
class HarnikPage : public QWidget, public scanning::ToolFields
{
    Q_OBJECT

public:
    explicit HarnikPage(QWidget *parent = nullptr);

    QLineEdit *eNastrojPripoj() const { return m_tool; }
    QLineEdit *eStrojPripoj() const { return m_machine; }
    QLabel *lPripojenK() const { return m_connectedTo; }
    QPushButton *btnPripojitNastroj() const { return m_openConnect; }
    QPushButton *btnPripojNastroj() const { return m_connect; }
    QPushButton *btnScanNastrojPripoj() const { return m_scanTool; }
    QPushButton *btnScanStrojPripoj() const { return m_scanMachine; }

    // The menu page, or the connect page with its fields cleared.
    void showMenuPage(bool menu);
    bool isMenuPage() const;

    void setToolToConnect(const QString &evidCislo) override;
    void setMachineToConnect(const QString &evidCislo, const QString &pripojenK) override;
    void clearConnectedTo() override;

Q_SIGNALS:
    void connectPageRequested();
    void connectRequested();
    // The scan target (vSkenTab) of the pressed scan button.
    void scanRequested(const QString &target);

private:
    QStackedWidget *m_pages;
    QWidget *m_menuPage;
    QWidget *m_connectPage;
    QLineEdit *m_tool;
    QLineEdit *m_machine;
    QLabel *m_connectedTo;
    QPushButton *m_openConnect;
    QPushButton *m_connect;
    QPushButton *m_scanTool;
    QPushButton *m_scanMachine;
};

} // namespace handheld::shell
