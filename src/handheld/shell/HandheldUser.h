#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace handheld::shell {

// The rights of the user's role the handheld reads; all off without a row.
struct HandheldRights
{
    bool prevzitHlas = false;
    bool mniSklad = false;
    bool inventura = false;
    bool vystSklDokl = false;
    bool mniUdrzba = false;
    bool hlasZapOpr = false;
    bool mniPlanovani = false;
};

// Everything the login keeps of the logged-in user until the next login.
struct HandheldUser
{
    QString loginName;
    QString fullName;
    qint64 osCis = 0;
    int kodUis = 0;
    int typUis = 0;
    bool vratitHlas = false;
    QString group;
    QString filtrHlas3;

    // Keys in lower case: PostgreSQL names columns so.
    QVariantMap paramValues;    // the installation's Param values
    QString smtpMail;           // Eparam.SMTPmail, read when below-minimum mails are on
    HandheldRights rights;
    QVariantMap uisParamValues; // the user's own UisParam values
    QString databaseName;
    QString operatorCaption;

    QVariant param(const QString &field) const { return paramValues.value(field.toLower()); }
    QVariant uisParam(const QString &field) const { return uisParamValues.value(field.toLower()); }

    // The header's user label: the full name, or the login name without one.
    QString label() const { return fullName.isEmpty() ? loginName : fullName; }
    bool isOperator() const { return group == QStringLiteral("Operator"); }
};

} // namespace handheld::shell
