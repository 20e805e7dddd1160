#include "machines/diagnostics/OtherReadingSave.h"

#include "core/app/Clock.h"
#include "core/data/AfterRollback.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/diagnostics/ReadingSave.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

namespace {

const QString &stateOf()
{
    static const QString c = core::schema::keyEquals(u"DGoStavy"_s, u"byDefault"_s, 0) + u" AND "_s
        + core::schema::keyEquals(u"DGoStavy"_s, u"byDefault"_s, 1);
    return c;
}

} // namespace

OtherReadingSave::OtherReadingSave(core::db::Connection &connection, const core::Clock &clock,
                                   QString userName)
    : m_connection(connection)
    , m_clock(clock)
    , m_userName(std::move(userName))
{
}

QStringList OtherReadingSave::diagnosticsOf(const QString &machine) const
{
    QStringList codes;
    QSqlQuery rows =
        m_connection.exec(u"SELECT Diagnostika FROM DGoStavy WHERE "_s
                              + core::schema::keyEquals(u"DGoStavy"_s, u"byDefault"_s, 0)
                              + u" ORDER BY Diagnostika"_s,
                          {machine});
    while (rows.next())
        codes << rows.value(0).toString();
    return codes;
}

std::optional<QString> OtherReadingSave::takeState(core::data::Dataset &reading,
                                                   const QString &diagnostic)
{
    QSqlQuery row =
        m_connection.exec(u"SELECT TypOdectu, StavDg FROM DGoStavy WHERE "_s + stateOf(),
                          {reading[u"EvidCislo"_s].asString(), diagnostic});
    if (!row.next())
        return std::nullopt;
    if (!reading.isEditing())
        reading.edit();
    const QString type = row.value(0).toString();
    reading[u"Diagnostika"_s] = diagnostic;
    reading[u"TypOdectu"_s] = type;
    reading[u"MinStavDg"_s] = row.value(1).toDouble();
    return type;
}

void OtherReadingSave::save(core::data::Dataset &reading)
{
    reading[u"Kdy"_s] = m_clock.now();
    reading[u"Kdo"_s] = m_userName;
    core::db::SaveScope scope(m_connection, core::data::rereadCursors({&reading}));
    m_connection.exec(
        u"UPDATE DGoStavy SET DatCasOdectu = ?, StavDg = ? WHERE "_s + stateOf(),
        {readingTime(reading[u"DatOdectu"_s].value(), reading[u"CasOdectu"_s].value()),
         reading[u"StavDg"_s].asFloat(), reading[u"EvidCislo"_s].asString(),
         reading[u"Diagnostika"_s].asString()});
    reading.post();
    scope.commit();
}

} // namespace machines::diagnostics
