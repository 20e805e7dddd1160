/*
 * Loads and saves the directory settings, which are split between two places: the LDAPauth table
 * holds the plain fields, and the installation file holds the sealed bind password with the key
 * that seals it. A password found in the table wins on load, and the next save moves it to the
 * file. The switch in Param that turns the directory on is read and set separately.
 */
#include "admin/directory/LdapSettingsStore.h"

#include "admin/directory/SecretBox.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

// A missing key decodes to no bytes and fails the size check just as a damaged one does. The new
// key is stored before it is used, so later calls open with the key that sealed.
SecretBox box(InstallationSettings &installation)
{
    QByteArray key = QByteArray::fromBase64(installation.value(LdapSettingsStore::keyName).toByteArray());
    if (key.size() != SecretBox::keySize) {
        key = SecretBox::newKey();
        installation.setValue(LdapSettingsStore::keyName, key.toBase64());
    }
    return SecretBox(key);
}

} // namespace

LdapSettingsStore::LdapSettingsStore(core::db::Connection &connection,
                                     InstallationSettings installation)
    : m_connection(connection)
    , m_installation(std::move(installation))
{
}

LdapSettings LdapSettingsStore::load()
{
    LdapSettings settings;
    QSqlQuery row = m_connection.exec(u"SELECT Server, baseDN, BindUsername, BindPassword, Port, "
                                      u"SSL, SearchAttribute FROM LDAPauth"_s);
    QString clearInDatabase;
    // Without a row the defaults of LdapSettings stay, such as port 389 and the attribute "cn".
    if (row.next()) {
        settings.server = row.value(0).toString();
        settings.baseDN = row.value(1).toString();
        settings.bindUsername = row.value(2).toString();
        clearInDatabase = row.value(3).toString();
        settings.port = row.value(4).toInt();
        settings.ssl = row.value(5).toBool();
        settings.searchAttribute = row.value(6).toString();
    }
    const QString sealed = m_installation.value(passwordName).toString();
    if (!clearInDatabase.isEmpty())
        settings.bindPassword = clearInDatabase;
    else if (!sealed.isEmpty())
        settings.bindPassword = box(m_installation).open(sealed).value_or(QString());
    return settings;
}

void LdapSettingsStore::save(const LdapSettings &settings)
{
    // Written before the UPDATE below sets BindPassword to NULL, so the table's copy is not
    // cleared ahead of this step. An empty password is stored as an empty string, which load does
    // not try to open.
    m_installation.setValue(passwordName, settings.bindPassword.isEmpty()
                                              ? QString()
                                              : box(m_installation).seal(settings.bindPassword));
    core::db::Transaction transaction(m_connection);
    // Both statements below bind this list by position, so their columns must keep this order.
    const QVariantList values{settings.server,       settings.baseDN, settings.bindUsername,
                              settings.port,         settings.ssl,    settings.searchAttribute};
    // The table is treated as a single row: the first save inserts it, and later ones update
    // without a WHERE clause.
    if (m_connection.scalar(u"SELECT COUNT(*) FROM LDAPauth"_s).toInt() == 0)
        m_connection.exec(u"INSERT INTO LDAPauth (Server, baseDN, BindUsername, Port, SSL, "
                          u"SearchAttribute) VALUES (?, ?, ?, ?, ?, ?)"_s,
                          values);
    else
        m_connection.exec(u"UPDATE LDAPauth SET Server = ?, baseDN = ?, BindUsername = ?, Port = ?, "
                          u"SSL = ?, SearchAttribute = ?, BindPassword = NULL"_s,
                          values);
    transaction.commit();
}

bool LdapSettingsStore::useDirectory() const
{
    return m_connection.scalar(u"SELECT LDAP FROM Param"_s).toBool();
}

void LdapSettingsStore::setUseDirectory(bool on)
{
    m_connection.exec(u"UPDATE Param SET LDAP = ?"_s, {on});
}

} // namespace admin::directory
