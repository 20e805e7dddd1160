#pragma once

#include "handheld/scanning/ToolScanTarget.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace handheld::shell {

// TabHarnik ("PŘIPOJENÍ / ODPOJENÍ NÁSTROJE"): its menu page, the page that
// connects a tool to a machine (both numbers typed or scanned) and the page
// that disconnects a scanned tool from the machine it is attached to.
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
    QLineEdit *eNastrojOdpoj() const { return m_toolOff; }
    QLabel *lPripojenKodpoj() const { return m_attachedTo; }
    QLabel *lPripojenKnazev() const { return m_attachedName; }
    QPushButton *btnOdpojitNastroj() const { return m_openDisconnect; }
    QPushButton *btnOdpojNastroj() const { return m_disconnect; }
    QPushButton *btnScanNastrojOdpoj() const { return m_scanToolOff; }

    // The menu page, or the connect page with its fields cleared.
    void showMenuPage(bool menu);
    bool isMenuPage() const;
    // btnOdpojitNastrojClick: the disconnect page with its fields cleared.
    void showDisconnectPage();
    bool isDisconnectPage() const;
    // lPripojenKChange: the name of the machine the tool is attached to.
    void setAttachedName(const QString &nazev);
    // The field (its scan target) the last tap asked the machine list for.
    const QString &pickTarget() const { return m_pickTarget; }

    void setToolToConnect(const QString &evidCislo) override;
    void setMachineToConnect(const QString &evidCislo, const QString &pripojenK) override;
    void clearConnectedTo() override;
    void setToolToDisconnect(const QString &evidCislo, const QString &pripojenK) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void connectPageRequested();
    void connectRequested();
    void disconnectPageRequested();
    void disconnectRequested();
    // The tool to disconnect shows another machine it is attached to.
    void attachedToChanged(const QString &pripojenK);
    // The scan target (vSkenTab) of the pressed scan button.
    void scanRequested(const QString &target);
    // A tap on a field: the machine list picks for it, tools only for the
    // tool fields, machines only for the machine field.
    void pickRequested(bool tools);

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
    QWidget *m_disconnectPage;
    QLineEdit *m_toolOff;
    QLabel *m_attachedTo;
    QLabel *m_attachedName;
    QPushButton *m_openDisconnect;
    QPushButton *m_disconnect;
    QPushButton *m_scanToolOff;
    QString m_pickTarget;
};

} // namespace handheld::shell
