#include "maintenance/registers/DowntimeExportSettings.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

DowntimeExportSettings::DowntimeExportSettings(core::db::Connection &connection, int kodUis)
    : m_connection(connection)
    , m_kodUis(kodUis)
{
}

DowntimeExportSettings::Values DowntimeExportSettings::read() const
{
    QSqlQuery row = m_connection.exec(u"SELECT ExpProstojPath, ExpProstojDat, ExpProstojCas1, "
                                      u"ExpProstojCas2 FROM UisParam WHERE KodUIS = ?"_s,
                                      {m_kodUis});
    if (!row.next())
        return {};
    return {row.value(0).toString(), row.value(1).toDate(), row.value(2).toTime(),
            row.value(3).toTime()};
}

void DowntimeExportSettings::ensureRow()
{
    if (m_connection.scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = ?"_s, {m_kodUis}).toInt()
        == 0)
        m_connection.exec(u"INSERT INTO UisParam (KodUIS) VALUES (?)"_s, {m_kodUis});
}

void DowntimeExportSettings::storeFolder(const QString &folder)
{
    core::db::SaveScope scope(m_connection);
    ensureRow();
    m_connection.exec(
        u"UPDATE UisParam SET ExpProstojPath = ? WHERE KodUIS = ?"_s,
        {folder.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(folder), m_kodUis});
    scope.commit();
}

void DowntimeExportSettings::storeDayAndTimes(QDate from, QTime first, QTime second)
{
    const auto bound = [](const auto &value) {
        using T = std::decay_t<decltype(value)>;
        return value.isValid() ? QVariant(value) : QVariant(QMetaType::fromType<T>());
    };
    core::db::SaveScope scope(m_connection);
    ensureRow();
    m_connection.exec(u"UPDATE UisParam SET ExpProstojDat = ?, ExpProstojCas1 = ?, "
                      u"ExpProstojCas2 = ? WHERE KodUIS = ?"_s,
                      {bound(from), bound(first), bound(second), m_kodUis});
    scope.commit();
}

} // namespace maintenance::registers
