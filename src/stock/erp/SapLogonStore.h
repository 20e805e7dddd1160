#pragma once

#include "admin/directory/InstallationSettings.h"

#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace stock::erp {

// The ERP system's logon settings (the first row of `SAPLogOn`). The
// password is kept sealed under the installation's own key in the
// installation's private settings, the table's column left empty, so neither
// the table nor the editors over it show it; a password stored in the clear
// there before is still read, and moved out sealed at the next save.
class SapLogonStore
{
public:
    static inline const QString keyName = QStringLiteral("SAP/Key");
    static inline const QString passwordName = QStringLiteral("SAP/Password");
    // The fields in the order load() answers and save() takes them.
    static const QStringList &fields();

    SapLogonStore(core::db::Connection &connection,
                  admin::directory::InstallationSettings installation);

    // The stored values, password opened; empty texts without a row.
    QStringList load() const;
    void save(const QStringList &values);
    // The clear password: the table's value when one is left there, else
    // the sealed one opened (empty when it does not open under the key).
    QString password(const QString &inTable) const;

private:
    core::db::Connection &m_connection;
    admin::directory::InstallationSettings m_installation;
};

} // namespace stock::erp
