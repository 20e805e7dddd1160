/*
 * Loads and saves the ERP logon fields, a list of texts in the order of fields(), with the
 * password kept apart from the others. save() seals it into the installation settings and binds an
 * empty text for its column, and load() puts it back in its place through password(). The key is
 * made when first needed, so both sealing and opening go through box().
 */
#include "stock/erp/SapLogonStore.h"

#include "admin/directory/SecretBox.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using admin::directory::SecretBox;

namespace stock::erp {

namespace {

// The password's index in fields(); the two must change together.
constexpr int passwordField = 1;

// A missing key or one of the wrong size is replaced by a new one, which is stored at once.
// Anything sealed under an earlier key no longer opens after that. The settings are taken by
// reference because of this write.
SecretBox box(admin::directory::InstallationSettings &installation)
{
    QByteArray key =
        QByteArray::fromBase64(installation.value(SapLogonStore::keyName).toByteArray());
    if (key.size() != SecretBox::keySize) {
        key = SecretBox::newKey();
        installation.setValue(SapLogonStore::keyName, key.toBase64());
    }
    return SecretBox(key);
}

} // namespace

const QStringList &SapLogonStore::fields()
{
    static const QStringList names{u"UIS"_s,     u"Password"_s,          u"System"_s,
                                   u"Client"_s,  u"ApplicationServer"_s, u"SystemNumber"_s,
                                   u"Language"_s};
    return names;
}

SapLogonStore::SapLogonStore(core::db::Connection &connection,
                             admin::directory::InstallationSettings installation)
    : m_connection(connection)
    , m_installation(std::move(installation))
{
}

QStringList SapLogonStore::load() const
{
    QStringList columns;
    for (const QString &name : fields())
        columns << m_connection.dialect().identifier(name);
    QSqlQuery row =
        m_connection.exec(u"SELECT "_s + columns.join(u", "_s) + u" FROM SAPLogOn ORDER BY "_s
                          + core::schema::sqlnames::rowId);
    QStringList values;
    const bool found = row.next();
    for (int i = 0; i < fields().size(); ++i)
        values << (found ? row.value(i).toString() : QString());
    // Done even when the table has no row, since the sealed password does not depend on one.
    values[passwordField] = password(values[passwordField]);
    return values;
}

void SapLogonStore::save(const QStringList &values)
{
    QStringList sets;
    QVariantList bound;
    for (int i = 0; i < fields().size(); ++i) {
        sets << m_connection.dialect().identifier(fields()[i]) + u" = ?"_s;
        // A list that is too short gives empty texts for the missing fields.
        const QString value = values.value(i);
        bound << (i == passwordField ? QString() : value);
    }
    const QString clear = values.value(passwordField);
    // The settings are written before the column is emptied, so a failure in the table afterwards
    // does not lose the password. An empty password is stored unsealed, and password() takes it as
    // none.
    m_installation.setValue(passwordName,
                            clear.isEmpty() ? QString() : box(m_installation).seal(clear));
    // The lowest row id is the same row that load() reads first.
    const QString first = u"(SELECT MIN("_s + core::schema::sqlnames::rowId + u") FROM SAPLogOn)"_s;
    core::db::SaveScope scope(m_connection);
    // Without a row the update would match nothing and the values would be lost.
    if (!m_connection.scalar(u"SELECT 1 FROM SAPLogOn"_s).isValid())
        m_connection.exec(u"INSERT INTO SAPLogOn (UIS) VALUES ('')"_s);
    m_connection.exec(u"UPDATE SAPLogOn SET "_s + sets.join(u", "_s) + u" WHERE "_s
                          + core::schema::sqlnames::rowId + u" = "_s + first,
                      bound);
    scope.commit();
}

QString SapLogonStore::password(const QString &inTable) const
{
    if (!inTable.isEmpty())
        return inTable;
    const QString sealed = m_installation.value(passwordName).toString();
    if (sealed.isEmpty())
        return {};
    // box() may store a new key and needs settings it can change, so this const method hands it a
    // copy.
    auto installation = m_installation;
    return box(installation).open(sealed).value_or(QString());
}

} // namespace stock::erp
