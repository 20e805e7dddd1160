#pragma once

#include "purchasing/partners/AresSettings.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace core::services {
class HttpClient;
}

namespace purchasing::partners {

// An address of the register: the seat of a subject or an office of its
// trade licences.
struct AresAddress
{
    QString streetName;
    QString houseNumber;
    QString orientationNumber;
    QString orientationLetter;
    QString city;
    QString postCode;

    // Street name, a blank, the house number, "/" and the orientation number
    // when there is one, then the orientation letter.
    QString street() const;
};

struct AresSubject
{
    QString name;
    QString vat;
    AresAddress seat;
};

// A look-up that found nothing: an error answer of the register (its code
// and sub-code), or no answer at all (both empty).
class AresError : public std::runtime_error
{
public:
    AresError(QString code, QString subCode, const std::string &what);
    const QString &code() const { return m_code; }
    const QString &subCode() const { return m_subCode; }

private:
    QString m_code;
    QString m_subCode;
};

// The company register's REST service, asked by company number. Answers are
// read as JSON (escapes decoded, quotes and commas inside values kept), each
// request within the settings' time-out and answer-size limit.
class AresClient
{
public:
    AresClient(core::services::HttpClient &http, AresSettings settings);

    // The subject's name, VAT number and seat. Throws AresError.
    AresSubject subject(const QString &ico);
    // The first office of the subject's trade licences in the town (compared
    // in upper case); none when no office lies there. Throws AresError.
    std::optional<AresAddress> officeIn(const QString &ico, const QString &city);

private:
    QByteArray get(const QString &path, const QString &ico);

    core::services::HttpClient &m_http;
    AresSettings m_settings;
};

} // namespace purchasing::partners
