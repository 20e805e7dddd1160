#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace stock::sap {
class SapRfc;
}

namespace stock::erp {
class SapLogonStore;
}

namespace stock {

// "SAP importy": the logon settings of the ERP system, the material master
// and the stock per store taken from it.
class TfrmSAP : public QDialog
{
    Q_OBJECT

public:
    TfrmSAP(core::AppContext &context, sap::SapRfc &rfc, QWidget *owner = nullptr);

    QTabWidget *pages() const { return m_pages; }
    QLineEdit *logonField(const QString &name) const;
    QPushButton *btnLogOn() const { return m_logOn; }
    QPushButton *btnLogOff() const { return m_logOff; }
    QPushButton *btnImportCISMAT() const { return m_importMaster; }
    QPushButton *btnRefreshStavu() const { return m_refreshStock; }

    // "OK": stores the logon settings.
    void storeLogon();
    void logOn();
    void logOff();
    void importMaster();
    void refreshStock();

private:
    void loadLogon();
    erp::SapLogonStore logonStore() const;

    core::AppContext &m_context;
    sap::SapRfc &m_rfc;
    QTabWidget *m_pages = nullptr;
    QList<QLineEdit *> m_logonFields;
    QPushButton *m_logOn = nullptr;
    QPushButton *m_logOff = nullptr;
    QPushButton *m_importMaster = nullptr;
    QPushButton *m_refreshStock = nullptr;
};

} // namespace stock
