#pragma once

#include <QString>

namespace admin::users {

// The account fields as the administrator typed them. The password and its
// confirmation are clear text that lives only until the save hashes the
// password; both left empty keep the stored password of an existing user.
struct UserAccountDraft
{
    int koduis = 0;
    QString loginName;
    QString fullName;
    QString password;
    QString confirmation;
    int typUis = 2;
    bool readOnly = false;
    bool returnsReports = false;
    bool handheld = false;
    quint32 worker = 0; // OsCis, 0 = none
    QString phone;
    QString domain;
    QString group;
    QString card; // RFID
};

} // namespace admin::users
