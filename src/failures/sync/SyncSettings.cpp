/*
 * Loads and saves the synchronisation settings, which are split between the LUDROWparam row and
 * the installation settings. Both load() and save() call ensureRow() first, so there is a row to
 * read or update. The outside password is sealed and opened through box(), which keeps its key in
 * the same installation settings; a save empties the row's Password column.
 */
#include "failures/sync/SyncSettings.h"

#include "admin/directory/SecretBox.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace failures::sync {

namespace {

// Builds the sealing box from the stored key. A missing key or one of the wrong size is replaced
// by a new one, which is stored at once so that the next call can open what this one seals.
admin::directory::SecretBox box(admin::directory::InstallationSettings &installation)
{
    QByteArray key =
        QByteArray::fromBase64(installation.value(SyncSettingsStore::keyName).toByteArray());
    if (key.size() != admin::directory::SecretBox::keySize) {
        key = admin::directory::SecretBox::newKey();
        installation.setValue(SyncSettingsStore::keyName, key.toBase64());
    }
    return admin::directory::SecretBox(key);
}

} // namespace

SyncSettingsStore::SyncSettingsStore(core::db::Connection &connection,
                                     admin::directory::InstallationSettings installation)
    : m_connection(connection)
    , m_installation(std::move(installation))
{
}

void SyncSettingsStore::ensureRow() const
{
    if (m_connection.scalar(u"SELECT COUNT(*) FROM LUDROWparam"_s).toInt() == 0)
        m_connection.exec(u"INSERT INTO LUDROWparam (AutoStart, AutoInt) VALUES (?, ?)"_s,
                          {false, 15});
}

SyncSettings SyncSettingsStore::load() const
{
    ensureRow();
    const auto &d = m_connection.dialect();
    QSqlQuery row = m_connection.exec(
        u"SELECT Driver, HostName, %1, %2, %3, Port, AutoStart, AutoInt, AutoUIS, MessageUIS1, "
        u"MessageUIS2, MessageUIS3 FROM LUDROWparam"_s.arg(
            d.identifier(u"Database"_s), d.identifier(u"User"_s), d.identifier(u"Password"_s)));
    SyncSettings s;
    if (!row.next())
        return s;
    s.driver = row.value(0).toString();
    s.hostName = row.value(1).toString();
    s.database = row.value(2).toString();
    s.user = row.value(3).toString();
    const QString clearInDatabase = row.value(4).toString();
    s.port = row.value(5).toInt();
    s.autoStart = row.value(6).toBool();
    s.autoInterval = row.value(7).toInt();
    s.autoUser = row.value(8).toInt();
    for (int i = 0; i < 3; ++i)
        s.recipients[size_t(i)] = row.value(9 + i).toInt();
    const QString sealed = m_installation.value(passwordName).toString();
    // A clear password in the row wins over the sealed one. When the sealed text cannot be opened,
    // the password is empty and the load still succeeds.
    if (!clearInDatabase.isEmpty())
        s.password = clearInDatabase;
    else if (!sealed.isEmpty())
        s.password = box(m_installation).open(sealed).value_or(QString());
    return s;
}

void SyncSettingsStore::save(const SyncSettings &s)
{
    // Done before the UPDATE empties the Password column: if sealing throws, a clear password in
    // the row is still there.
    m_installation.setValue(
        passwordName, s.password.isEmpty() ? QString() : box(m_installation).seal(s.password));
    const auto &d = m_connection.dialect();
    // NULL stands for nobody; load() reads it back as 0 through toInt().
    const auto orNull = [](int code) { return code > 0 ? QVariant(code) : QVariant(); };
    core::db::SaveScope scope(m_connection);
    ensureRow();
    // There is no WHERE because the table is treated as holding a single row. The bound values
    // must keep the order of the columns. The interval is forced into its range: 0 is stored as 1,
    // 2000 as 1440.
    m_connection.exec(
        u"UPDATE LUDROWparam SET Driver = ?, HostName = ?, %1 = ?, %2 = ?, %3 = ?, Port = ?, "
        u"AutoStart = ?, AutoInt = ?, AutoUIS = ?, MessageUIS1 = ?, MessageUIS2 = ?, "
        u"MessageUIS3 = ?"_s.arg(d.identifier(u"Database"_s), d.identifier(u"User"_s),
                                 d.identifier(u"Password"_s)),
        {s.driver, s.hostName, s.database, s.user, QString(), std::max(0, s.port), s.autoStart,
         std::clamp(s.autoInterval, SyncSettings::minInterval, SyncSettings::maxInterval),
         orNull(s.autoUser), orNull(s.recipients[0]), orNull(s.recipients[1]),
         orNull(s.recipients[2])});
    scope.commit();
}

} // namespace failures::sync
