/*
 * Keeps one Qt SQL connection for the life of the object. Only its unique name is held, and each
 * method fetches the connection by that name. With no usable driver nothing is registered under
 * it, so open returns false and keeps the constructor's error.
 */
#include "failures/sync/ExternalDatabase.h"

#include "failures/sync/SyncSettings.h"

#include <QSqlError>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace failures::sync {

ExternalDatabase::ExternalDatabase(const SyncSettings &settings)
    : m_name(u"sync-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    const QString driver = settings.driver.trimmed();
    if (driver.isEmpty() || !QSqlDatabase::isDriverAvailable(driver)) {
        m_error = tr("Ovladač databáze \"%1\" není k dispozici.").arg(driver);
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_name);
    db.setHostName(settings.hostName);
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    // Zero or less leaves the driver's default port.
    if (settings.port > 0)
        db.setPort(settings.port);
}

ExternalDatabase::~ExternalDatabase()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    // The false keeps the lookup from opening the connection. Handles and queries obtained through
    // database() must be gone before this object, since Qt cannot cleanly remove a connection
    // still in use.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

bool ExternalDatabase::open()
{
    if (!QSqlDatabase::contains(m_name))
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen())
        return true;
    if (db.open())
        return true;
    m_error = db.lastError().text();
    return false;
}

bool ExternalDatabase::isOpen() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase ExternalDatabase::database() const
{
    return QSqlDatabase::database(m_name, false);
}

} // namespace failures::sync
