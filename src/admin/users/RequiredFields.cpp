#include "admin/users/RequiredFields.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/services/Money.h"

#include <QDateTime>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

RequiredFields::RequiredFields(const core::db::Connection &connection)
    : m_connection(connection)
{
}

bool RequiredFields::isEmpty(const QString &dataType, const QVariant &value)
{
    static const QStringList texts{u"ShortString"_s, u"BLOB Memo"_s};
    static const QStringList times{u"DateTime"_s, u"SysTools Time"_s};
    static const QStringList numbers{u"Double"_s, u"Word16"_s, u"Word32"_s,  u"Byte"_s,
                                     u"Int16"_s,  u"Int32"_s,  u"Currency"_s};
    const bool null = value.isNull() || !value.isValid();
    if (texts.contains(dataType))
        return null || value.toString().isEmpty();
    if (times.contains(dataType)) {
        if (null)
            return true;
        if (value.metaType().id() == QMetaType::QTime)
            return value.toTime() == QTime(0, 0);
        const QDateTime moment = value.toDateTime();
        return !moment.isValid() || moment == QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    }
    if (numbers.contains(dataType)) {
        if (null)
            return true;
        if (value.canConvert<core::services::Money>()
            && value.metaType() == QMetaType::fromType<core::services::Money>())
            return value.value<core::services::Money>().toDouble() == 0.0;
        return value.toDouble() == 0.0;
    }
    if (dataType == u"Boolean")
        return null || !value.toBool();
    return false;
}

std::optional<QString> RequiredFields::missing(const QString &table,
                                               const core::data::Dataset &record) const
{
    if (table != u"Udrzby" && !m_connection.scalar(u"SELECT PovUdaje FROM Param"_s).toBool())
        return std::nullopt;
    return firstEmpty(
        u"SELECT Field, Caption, DataType FROM PovUdaje WHERE %1 = ? ORDER BY Field"_s.arg(
            m_connection.dialect().identifier(u"Table"_s)),
        table, record);
}

std::optional<QString>
RequiredFields::missingForFailureType(const QString &type, const core::data::Dataset &record) const
{
    return firstEmpty(
        u"SELECT Field, Caption, DataType FROM PovUdajeTypHlas WHERE TypHlas = ? ORDER BY Field"_s,
        type, record);
}

std::optional<QString>
RequiredFields::missingForMaintenanceKind(const QString &kind,
                                          const core::data::Dataset &record) const
{
    return firstEmpty(
        u"SELECT Field, Caption, DataType FROM PovUdajeDrUdr WHERE DrUdr = ? ORDER BY Field"_s,
        kind, record);
}

std::optional<QString> RequiredFields::firstEmpty(const QString &sql, const QVariant &key,
                                                  const core::data::Dataset &record) const
{
    QSqlQuery rows = m_connection.exec(sql, {key});
    while (rows.next()) {
        const core::data::Field *field = record.findField(rows.value(0).toString());
        if (field && isEmpty(rows.value(2).toString(), field->value()))
            return rows.value(1).toString();
    }
    return std::nullopt;
}

bool RequiredFields::confirm(const std::optional<QString> &missingCaption, core::Prompt &prompt)
{
    if (!missingCaption)
        return true;
    prompt.warning(tr("Není vyplněn povinný údaj \"%1\"!").arg(*missingCaption));
    return false;
}

} // namespace admin::users
