/*
 * Builds the SQL conditions that limit a statistic to what the user chose and may see. A source
 * leads to its table, whose fields the filter compiler needs, and to the matching rights text; of
 * compiles the chosen text together with the rights, textOf the chosen text alone. The results are
 * pairs of SQL text and bound values, which allOf and WhereClause::of join into one condition. An
 * empty condition stands for no restriction and drops out when joined.
 */
#include "statistics/overview/SourceCondition.h"

#include "core/data/DataContext.h"
#include "core/data/TableDataset.h"
#include "shell/RightsBoundFilter.h"
#include "shell/TextServices.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace statistics::overview {

// The context is held by reference and has to outlive this object; the rights are its own copy.
SourceCondition::SourceCondition(const core::data::DataContext &context,
                                 shell::UserFilterRights rights)
    : m_context(context)
    , m_rights(std::move(rights))
{
}

QString SourceCondition::tableOf(Source source)
{
    switch (source) {
    case Source::Reports: return u"Hlaseni"_s;
    case Source::Machines: return u"Stroje"_s;
    case Source::Stock: return u"MatCis"_s;
    case Source::Maintenance: return u"Udrzby"_s;
    case Source::Plan: return u"Plan"_s;
    }
    return {};
}

QString SourceCondition::rightsText(Source source) const
{
    // Administrators and users without strojeRights get an empty text, which of and its callers
    // take as unrestricted.
    if (m_rights.administrator || !m_rights.strojeRights)
        return {};
    switch (source) {
    case Source::Reports:
    case Source::Machines: return shell::RemoveWSzFiltru(m_rights.Filtr);
    case Source::Maintenance: return shell::RemoveWSzFiltru(m_rights.FiltrUdr);
    case Source::Plan: return shell::RemoveWSzFiltru(m_rights.FiltrPlan);
    case Source::Stock: return {};
    }
    return {};
}

core::filter::SqlCondition SourceCondition::of(Source source, const QString &text) const
{
    const QString rights = rightsText(source);
    // Both have to be empty to skip the compiler: with an empty text but a rights filter, the
    // rights still have to end up in the condition.
    if (text.trimmed().isEmpty() && rights.isEmpty())
        return {};
    // The dataset only names the table's fields for the compiler; it is never opened.
    core::data::TableDataset fields(m_context.connection, m_context.table(tableOf(source)));
    core::data::FilterOptions options;
    options.caseInsensitive = !rights.isEmpty();
    const core::data::FilterCompiler compiler = rights.isEmpty()
        ? m_context.filterCompiler
        : shell::RightsBoundFilter::compiler(m_context.filterCompiler, {rights});
    const auto compiled = compiler(text, fields, options);
    return {compiled->sql(), compiled->values()};
}

core::filter::SqlCondition SourceCondition::textOf(Source source, const QString &text) const
{
    if (text.trimmed().isEmpty())
        return {};
    core::data::TableDataset fields(m_context.connection, m_context.table(tableOf(source)));
    const auto compiled = m_context.filterCompiler(text, fields, {});
    return {compiled->sql(), compiled->values()};
}

core::filter::SqlCondition allOf(std::initializer_list<core::filter::SqlCondition> parts)
{
    core::filter::SqlCondition all;
    QStringList texts;
    for (const core::filter::SqlCondition &part : parts) {
        if (part.sql.trimmed().isEmpty())
            continue;
        // The brackets keep an OR inside one part from mixing with the AND: without them, "a OR b"
        // joined to "c" would read as a OR (b AND c).
        texts << u'(' + part.sql + u')';
        // Values are appended in step with the texts, since the placeholders are filled by
        // position; a skipped part adds neither.
        all.values += part.values;
    }
    all.sql = texts.join(u" AND "_s);
    return all;
}

WhereClause WhereClause::of(std::initializer_list<core::filter::SqlCondition> parts)
{
    const core::filter::SqlCondition all = allOf(parts);
    if (all.sql.isEmpty())
        return {};
    // The leading space lets the clause follow a table name directly.
    return {u" WHERE "_s + all.sql, all.values};
}

} // namespace statistics::overview
