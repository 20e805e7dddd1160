/*
 * Looks up a company by its ico in the ARES register and returns its name, tax number and address,
 * or the address of its office in a given town. subject and officeIn both fetch through get, parse
 * with objectOf and read single values through textOf, so the cleaning and length limit apply to
 * each text they return. Transport failures, error statuses and unreadable answers all reach the
 * caller as AresError.
 */
#include "purchasing/partners/AresClient.h"

#include "core/services/HttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace purchasing::partners {

namespace {

const QString subjectPath = QStringLiteral("/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/");
const QString officePath =
    QStringLiteral("/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-rzp/");

// Longer than any partner field the values go to; an answer's value is cut
// here so no form or comparison holds megabytes of one text.
constexpr qsizetype maxValueLength = 255;

// A text or number value as the register writes it, without control and
// format characters (line breaks, NUL, direction overrides) and cut to
// maxValueLength; empty when missing.
QString textOf(const QJsonObject &object, const QString &key)
{
    // Accepts numbers as well as strings, so a postcode sent as the number 11000 comes out as
    // "11000". Other kinds, such as null or an object, count as missing.
    const QJsonValue value = object.value(key);
    if (value.isString()) {
        QString text = value.toString();
        text.removeIf([](QChar c) {
            return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        });
        return text.trimmed().left(maxValueLength);
    }
    if (value.isDouble())
        return QString::number(value.toInteger());
    return {};
}

AresAddress addressOf(const QJsonObject &block)
{
    return {textOf(block, u"nazevUlice"_s),      textOf(block, u"cisloDomovni"_s),
            textOf(block, u"cisloOrientacni"_s), textOf(block, u"cisloOrientacniPismeno"_s),
            textOf(block, u"nazevObce"_s),       textOf(block, u"psc"_s)};
}

// The office blocks of an answer in the order the answer lists them.
void collectOffices(const QJsonValue &value, QList<QJsonObject> &offices)
{
    // Searches the answer at any depth, so it doesn't depend on where the office blocks are
    // nested. An object's own block is added before those found in its other members.
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectOffices(item, offices);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    const QJsonValue office = object.value(u"sidloProvozovny"_s);
    if (office.isObject())
        offices << office.toObject();
    // The block just added is not searched again.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() != u"sidloProvozovny"_s)
            collectOffices(it.value(), offices);
}

QJsonObject objectOf(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // An array at the top level is refused as well, since the callers read named members.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw AresError({}, {}, "ARES: the answer is no JSON object");
    return document.object();
}

} // namespace

QString AresAddress::street() const
{
    // Street "Dlouhá" with 12, 3 and "a" gives "Dlouhá 12/3a"; without an orientation number the
    // letter follows the house number, "Dlouhá 12a".
    QString street = streetName + u' ' + houseNumber;
    if (!orientationNumber.isEmpty())
        street += u'/' + orientationNumber;
    return street + orientationLetter;
}

AresError::AresError(QString code, QString subCode, const std::string &what)
    : std::runtime_error(what)
    , m_code(std::move(code))
    , m_subCode(std::move(subCode))
{
}

AresClient::AresClient(core::services::HttpClient &http, AresSettings settings)
    : m_http(http)
    , m_settings(std::move(settings))
{
}

QByteArray AresClient::get(const QString &path, const QString &ico)
{
    core::services::HttpRequest request;
    // The paths start with a slash, so those ending the configured base are removed to avoid a
    // double one.
    QString base = m_settings.restBase;
    while (base.endsWith(u'/'))
        base.chop(1);
    // Encoding keeps the ico within one path segment: "12/34" is sent as "12%2F34".
    request.url = base + path + QString::fromLatin1(QUrl::toPercentEncoding(ico.trimmed()));
    request.caFile = m_settings.caFile;
    request.timeoutMs = m_settings.timeoutSeconds * 1000;
    core::services::HttpResponse response;
    try {
        response = m_http.send(request);
    } catch (const std::runtime_error &error) {
        // No answer arrived, so both codes are empty and only the message tells the cause.
        throw AresError({}, {}, error.what());
    }
    if (response.status < 200 || response.status >= 300) {
        QJsonObject answer;
        try {
            // The body of an error answer may be something other than JSON. The parse error is
            // dropped then, so that the caller still gets the HTTP status, with empty codes.
            answer = objectOf(response.body);
        } catch (const AresError &) {
        }
        throw AresError(textOf(answer, u"kod"_s), textOf(answer, u"subKod"_s),
                        "ARES: error answer " + std::to_string(response.status));
    }
    return response.body;
}

AresSubject AresClient::subject(const QString &ico)
{
    const QJsonObject answer = objectOf(get(subjectPath, ico));
    // If "sidlo" is missing, toObject gives an empty object and the address has only empty fields.
    return {textOf(answer, u"obchodniJmeno"_s), textOf(answer, u"dic"_s),
            addressOf(answer.value(u"sidlo"_s).toObject())};
}

std::optional<AresAddress> AresClient::officeIn(const QString &ico, const QString &city)
{
    QList<QJsonObject> offices;
    collectOffices(objectOf(get(officePath, ico)), offices);
    // Both towns are trimmed and put in upper case before comparing, so "Brno " matches "BRNO",
    // but "Brno" doesn't match "Brno-střed".
    const QString wanted = city.trimmed().toUpper();
    // The first office in the town wins. An empty result means that none matched; a failed request
    // throws instead.
    for (const QJsonObject &office : offices)
        if (textOf(office, u"nazevObce"_s).trimmed().toUpper() == wanted)
            return addressOf(office);
    return std::nullopt;
}

} // namespace purchasing::partners
