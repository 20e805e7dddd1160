/*
 * Limits jobs to the user's series in two forms: a condition run by the database, and a set read
 * once at construction for checking single records. Rights changed later reach the set only
 * through a new object.
 */
#include "jobs/SeriesRights.h"

#include "core/data/Dataset.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

SeriesRights::SeriesRights(core::db::Connection &connection, int user)
    : m_user(user)
{
    QSqlQuery rows =
        connection.exec(u"SELECT IDradyZak FROM UisRadyZak WHERE Uzivatel = ?"_s, {user});
    while (rows.next())
        m_series.insert(rows.value(0).toInt());
}

QString SeriesRights::sql() const
{
    return u"IDradyZak IN (SELECT IDradyZak FROM UisRadyZak WHERE Uzivatel = ?)"_s;
}

// Exactly one value, for the single placeholder in sql().
QVariantList SeriesRights::values() const
{
    return {m_user};
}

bool SeriesRights::matches(const core::data::Dataset &record) const
{
    return m_series.contains(record[u"IDradyZak"_s].asInt());
}

} // namespace jobs
