/*
 * Looks up the rules that apply to a table, a failure type or a maintenance kind and reports the
 * first field the record leaves empty. All lookups except missingInRecord() hand a SELECT and its
 * key to firstMissing(), which walks the rules in Field order; missingInRecord() has its own loop
 * because it redirects memo rules. An empty optional means nothing is missing, and confirm() turns
 * a caption into a warning and a refusal. The rules are queried anew on each call, nothing is
 * cached.
 */
#include "admin/users/RequiredFields.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/tdm/RequiredField.h"

#include <QSqlQuery>
#include <QTime>

using namespace Qt::StringLiterals;

namespace admin::users {

RequiredFields::RequiredFields(const core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<QString> RequiredFields::missing(const QString &table,
                                               const core::data::Dataset &record) const
{
    // Udrzby is tested first, so its rules apply whatever the switch says and Param is not even
    // queried for it; every other table depends on the switch.
    if (table != u"Udrzby" && !m_connection.scalar(u"SELECT PovUdaje FROM Param"_s).toBool())
        return std::nullopt;
    // Table is an SQL keyword, so the column name goes through the dialect's identifier(); the
    // table name being looked up is bound as the ? value.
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

std::optional<QString> RequiredFields::missingForMaintenanceKind(const QString &kind,
                                                                 const core::data::Dataset &record,
                                                                 const UnknownField &unknown) const
{
    if (const std::optional<Missing> missing = missingRuleForMaintenanceKind(kind, record, unknown))
        return missing->caption;
    return std::nullopt;
}

std::optional<RequiredFields::Missing> RequiredFields::missingRuleForMaintenanceKind(
    const QString &kind, const core::data::Dataset &record, const UnknownField &unknown) const
{
    // The false leaves out the time-of-day test, which is meant for reports; unknown is handed on
    // so the caller hears of rules whose field the record lacks.
    return firstMissing(u"SELECT Field, Caption, DataType FROM PovUdajeDrUdr WHERE DrUdr = ? "
                        "ORDER BY Field"_s,
                        kind, record, false, unknown);
}

std::optional<QString> RequiredFields::firstEmpty(const QString &sql, const QVariant &key,
                                                  const core::data::Dataset &record) const
{
    if (const std::optional<Missing> missing = firstMissing(sql, key, record, false))
        return missing->caption;
    return std::nullopt;
}

std::optional<RequiredFields::Missing>
RequiredFields::missingInRecord(const core::data::Dataset &record) const
{
    QSqlQuery rows = m_connection.exec(
        u"SELECT Field, Caption, DataType FROM PovUdaje WHERE %1 = ? AND Field NOT IN "
        "('EvidCisloStroje', 'NazevStroje') ORDER BY Field"_s.arg(
            m_connection.dialect().identifier(u"Table"_s)),
        {u"Udrzby"_s});
    while (rows.next()) {
        const QString dataType = rows.value(2).toString();
        // A memo rule is tested against Poznamka whatever its Field column says, while the caption
        // still comes from the rule's own row.
        const QString name = dataType == u"BLOB Memo"_s ? u"Poznamka"_s : rows.value(0).toString();
        const core::data::Field *field = record.findField(name);
        // A rule whose field the record lacks is passed over silently here. The result leaves
        // dataType empty, unlike an empty field reported by firstMissing().
        if (field && core::modules::tdm::requiredFieldMissing(*field, dataType))
            return Missing{field->name(), rows.value(1).toString(), false};
    }
    return std::nullopt;
}

std::optional<RequiredFields::Missing>
RequiredFields::missingInReport(const core::data::Dataset &report) const
{
    if (!m_connection.scalar(u"SELECT PovUdaje FROM Param"_s).toBool())
        return std::nullopt;
    // The save checks the machine, the type and the description itself.
    return firstMissing(
        u"SELECT Field, Caption, DataType FROM PovUdaje WHERE %1 = ? AND Field NOT IN "
        "('EvidCislo', 'TypHlas', 'Popis') ORDER BY Field"_s.arg(
            m_connection.dialect().identifier(u"Table"_s)),
        u"Hlaseni"_s, report, true);
}

std::optional<RequiredFields::Missing>
RequiredFields::missingInReportType(const QString &type, const core::data::Dataset &report) const
{
    return firstMissing(
        u"SELECT Field, Caption, DataType FROM PovUdajeTypHlas WHERE TypHlas = ? ORDER BY Field"_s,
        type, report, true);
}

std::optional<RequiredFields::Missing>
RequiredFields::firstMissing(const QString &sql, const QVariant &key,
                             const core::data::Dataset &record, bool report,
                             const UnknownField &unknown) const
{
    QSqlQuery rows = m_connection.exec(sql, {key});
    while (rows.next()) {
        const core::data::Field *field = record.findField(rows.value(0).toString());
        if (!field) {
            // Calling an empty std::function throws, and the default argument is an empty one, so
            // it has to be tested first.
            if (unknown)
                unknown(rows.value(0).toString());
            continue;
        }
        const QString dataType = rows.value(2).toString();
        // Emptiness is judged before the time: a blank ProstojOd that the rule requires is
        // reported here with withoutTime false. A filled one goes on to the next test, where 00:00
        // counts as having no time and gives withoutTime true, while 00:01 passes.
        if (core::modules::tdm::requiredFieldMissing(*field, dataType))
            return Missing{field->name(), rows.value(1).toString(), false, dataType};
        // A downtime start is a moment: a date alone does not say when.
        if (report && field->name().compare(u"ProstojOd"_s, Qt::CaseInsensitive) == 0
            && (dataType == u"DateTime"_s || dataType == u"SysTools Time"_s)
            && field->asDateTime().time() == QTime(0, 0))
            return Missing{field->name(), rows.value(1).toString(), true};
    }
    return std::nullopt;
}

bool RequiredFields::confirm(const std::optional<QString> &missingCaption, core::Prompt &prompt)
{
    // Only an empty optional means complete. A rule with an empty caption still blocks, because
    // the optional then holds a value.
    if (!missingCaption)
        return true;
    prompt.warning(tr("Není vyplněn povinný údaj \"%1\"!").arg(*missingCaption));
    return false;
}

} // namespace admin::users
