/*
 * Runs a login in a fixed order: check the address, connect, test the lock, ask the server, then
 * load the user's settings and rights by further queries. The user is put into the result only at
 * the very end, so a caller sees either a complete user or none. A refusal by the server comes
 * back as a label for the login screen, while a missing address and remote errors are shown in the
 * prompt.
 */
#include "handheld/shell/HandheldLogin.h"

#include "core/data/DisplayFormat.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/DeviceTokenStore.h"
#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/RemoteConnector.h"
#include "handheld/shell/ServiceAddress.h"

#include "core/app/Prompt.h"

#include <QJsonObject>
#include <QLocale>

using namespace Qt::StringLiterals;
using handheld::remote::RemoteError;
using handheld::remote::RemoteRows;

namespace handheld::shell {

namespace {

// The first row by field name in lower case.
QVariantMap firstRow(const RemoteRows &rows)
{
    // Lower-case keys make lookups independent of how the server spells a field, so callers must
    // ask in lower case too. Without rows the map is empty, and its values then read as 0, false
    // or empty text.
    QVariantMap map;
    if (rows.isEmpty())
        return map;
    for (const QString &field : rows.fields())
        map.insert(field.toLower(), rows.value(0, field));
    return map;
}

// The oldest database the handheld works with fully.
const QDate requiredDatabaseVersion(2023, 2, 14);

} // namespace

QString HandheldLogin::versionWarning(const QDate &databaseVersion)
{
    // An unreadable date gives no warning, and a database of exactly the required date passes.
    if (!databaseVersion.isValid() || databaseVersion >= requiredDatabaseVersion)
        return {};
    return QStringList{
        tr("Verze Velmarisu není aktuální (%1) !!! ").arg(core::data::formatDate(databaseVersion)),
        tr("Některé funkce ve Pocketa nebudou správně fungovat!"),
        tr("Požádejte správce o aktualizaci verze Velmarisu."),
    }
        .join(u'\r');
}

QString HandheldLogin::notHandheldUserPlace()
{
    return tr("Označí jej správce ve Velmarisu: Uživatelé, pravým tlačítkem na uživateli "
              "v seznamu položka \"Handova\".");
}

HandheldLogin::Result HandheldLogin::login(const Input &input)
{
    Result result;
    if (ServiceAddress::isUnset(input.address)) {
        m_prompt.message(HandheldTexts::text(HandheldTexts::ZadejteServer));
        return result;
    }
    m_database.setAddress(input.address);
    // The lock is asked for only once the connection stands; either failure ends the login with
    // neither a user nor a label.
    if (!m_connector.connect() || m_connector.lockIsSet())
        return result;

    // Without the password requirement the remembered user may log in by the
    // token of his last password login; the server checks it.
    const bool byToken = !input.requirePassword
        && input.name.toUpper() == input.rememberedName.toUpper();
    // Names are compared without regard to case, so "user1" matches a remembered "USER1". When the
    // password is required, or the name is another one, the token stays empty.
    const QString deviceToken = byToken ? m_tokens.tokenFor(input.name) : QString();
    try {
        const auto reply =
            m_database.login(input.name, input.password, deviceToken, input.fromCode);
        if (!reply.refused.isEmpty()) {
            // A refused token is dropped, so the next attempt does not send it again; a refusal
            // without a token leaves the file alone.
            if (!deviceToken.isEmpty())
                m_tokens.clear();
            // A reason not listed here is shown as a wrong name or password.
            if (reply.refused == u"notHandheldUser")
                result.errorLabel = HandheldTexts::text(HandheldTexts::NeniHandova) + u'\n'
                    + notHandheldUserPlace();
            else if (reply.refused == u"blocked")
                result.errorLabel = tr("ZABLOKOVANÝ UŽIVATEL!!!");
            else if (reply.refused == u"clearCode")
                result.errorLabel = tr("Kód s heslem server nepřijímá, přihlaste se kódem "
                                       "vytištěným ve správě uživatelů.");
            else
                result.errorLabel = HandheldTexts::text(HandheldTexts::ChybneJmenoHeslo);
            return result;
        }
        HandheldUser user = load(reply.user);
        // Stored only after loading succeeded: an error in one of its queries jumps to the handler
        // and leaves the old token in place. A reply with an empty token clears the file.
        m_tokens.store(user.loginName, reply.deviceToken);
        user.databaseName = ServiceAddress::databaseName(input.address);
        // The warning only informs; the login goes on after it.
        const QString warning =
            versionWarning(QDateTime::fromString(user.param(u"DatVer"_s).toString(),
                                                 Qt::ISODateWithMs)
                               .date());
        if (!warning.isEmpty())
            m_prompt.message(warning, core::Prompt::Icon::Warning);
        result.user = std::move(user);
    } catch (const RemoteError &error) {
        m_prompt.message(error.text(), core::Prompt::Icon::Error);
    }
    return result;
}

HandheldUser HandheldLogin::load(const QJsonObject &userRow)
{
    HandheldUser user;
    user.loginName = userRow.value(u"JMENOUIS"_s).toString();
    user.fullName = userRow.value(u"CELEJMENO"_s).toString();
    // Read as a double because toInt() would give 0 for a number beyond the int range.
    user.osCis = qint64(userRow.value(u"OsCis"_s).toDouble());
    user.kodUis = userRow.value(u"KODUIS"_s).toInt();
    user.typUis = userRow.value(u"TypUIS"_s).toInt();
    user.vratitHlas = userRow.value(u"VratitHlas"_s).toBool();
    user.group = userRow.value(u"Group"_s).toString();
    user.filtrHlas3 = userRow.value(u"FiltrHlas3"_s).toString();

    user.paramValues = firstRow(m_database.query(u"tblParam"_s));
    // The mail settings are queried only when PodlimitMail is above 0, which saves a request
    // otherwise.
    if (user.param(u"PodlimitMail"_s).toInt() > 0)
        user.smtpMail = firstRow(m_database.query(u"tblEparam"_s)).value(u"smtpmail"_s).toString();

    const QVariantMap rights = firstRow(m_database.query(u"tblRights"_s));
    // The names are lowered to match the map's keys: "mniSklad" is looked up as "mnisklad". A
    // right the server does not send counts as not granted.
    const auto right = [&](const QString &name) { return rights.value(name.toLower()).toBool(); };
    // The values are assigned by position, so their order must follow the members of the rights
    // structure.
    user.rights = {right(u"PrevzitHlas"_s), right(u"mniSklad"_s),  right(u"Inventura"_s),
                   right(u"VystSklDokl"_s), right(u"mniUdrzba"_s), right(u"HlasZapOpr"_s),
                   right(u"mniPlanovani"_s)};
    user.uisParamValues = firstRow(m_database.query(u"tblUisParam"_s));

    if (user.isOperator()) {
        // Two queries in a row: the first gives the number of the operator's filter, the second
        // its description. Without a row or with a null number the second is skipped and the
        // caption is not set.
        const QVariant cis = firstRow(m_database.query(u"tblUiStRightFiltry"_s)).value(u"cis"_s);
        if (!cis.isNull())
            user.operatorCaption =
                firstRow(m_database.query(u"tblUISFiltr"_s, {{u"Cis"_s, cis.toInt()}}))
                    .value(u"popis"_s)
                    .toString();
    }
    return user;
}

} // namespace handheld::shell
