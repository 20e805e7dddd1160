#include "ui/kit/RegisterFind.h"

#include "core/app/Prompt.h"
#include "core/data/AllOfFilter.h"
#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/filter/FilterBarConditions.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace ui::kit {

RegisterFind::RegisterFind(core::data::Dataset &rows, QString key, QStringList searched,
                           const core::Clock &clock, core::Prompt &prompt)
    : m_rows(rows)
    , m_key(std::move(key))
    , m_searched(std::move(searched))
    , m_clock(clock)
    , m_prompt(prompt)
{
}

void RegisterFind::run()
{
    QString text;
    bool fromStart = true;
    while (true) {
        const std::optional<QString> typed = m_prompt.input(tr("Najít"), tr("Hledaný text:"), text);
        if (!typed || typed->isEmpty() || !find(*typed, fromStart))
            return;
        text = *typed;
        fromStart = false;
    }
}

bool RegisterFind::find(const QString &text, bool fromStart)
{
    auto &table = dynamic_cast<core::data::TableDataset &>(m_rows);
    m_rows.checkBrowseMode();
    const core::db::Dialect &dialect = table.connection().dialect();
    // The text itself anywhere in one of the fields.
    const core::filter::FieldCatalogue fields = core::data::DatasetFilter::fieldsOf(m_rows);
    auto any = std::make_shared<core::filter::Condition>();
    any->kind = core::filter::Condition::Kind::Or;
    for (const QString &name : m_searched)
        any->children.push_back(
            core::filter::FilterBarConditions::contains(*fields.find(name), text));
    std::vector<std::shared_ptr<const core::data::FilterExpression>> parts{
        std::make_shared<core::data::DatasetFilter>(core::filter::Filter(any), m_rows, dialect,
                                                    m_clock)};
    // Only rows the list shows.
    if (m_rows.isFiltered()) {
        if (!m_rows.filterText().isEmpty() && m_rows.filterCompiler())
            parts.push_back(
                m_rows.filterCompiler()(m_rows.filterText(), m_rows, m_rows.filterOptions()));
        for (const auto &more : {m_rows.addedFilter(), m_rows.requiredCondition()})
            if (more)
                parts.push_back(more);
    }
    const core::data::AllOfFilter where(std::move(parts));
    // The key may be several fields ("A;B;C"): the rows follow their order.
    QStringList keys;
    for (const QString &name : m_key.split(u';'))
        keys << dialect.identifier(name);
    QString sql = u"SELECT "_s + keys.join(u", "_s) + u" FROM "_s
        + dialect.identifier(table.table().name) + u" WHERE "_s + where.sql();
    QVariantList values = where.values();
    if (!fromStart && !m_rows.isEmpty()) {
        // After the current row: a greater first field, or equal ones up to
        // a greater next one.
        const QStringList names = m_key.split(u';');
        QStringList after;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QStringList step;
            for (qsizetype j = 0; j < i; ++j) {
                step << keys.at(j) + u" = ?"_s;
                values.append(m_rows.field(names.at(j)).value());
            }
            step << keys.at(i) + u" > ?"_s;
            values.append(m_rows.field(names.at(i)).value());
            after << u"("_s + step.join(u" AND "_s) + u')';
        }
        sql += u" AND ("_s + after.join(u" OR "_s) + u')';
    }
    sql += u" ORDER BY "_s + keys.join(u", "_s) + u" LIMIT 1"_s;
    QSqlQuery query = table.connection().exec(sql, values);
    QVariantList found;
    if (query.next())
        for (qsizetype i = 0; i < keys.size(); ++i)
            found << query.value(int(i));
    if (found.isEmpty() || !m_rows.locate(m_key, found)) {
        m_prompt.message(tr("Hledaný text \"%1\" nebyl nalezen.").arg(text));
        return false;
    }
    return true;
}

} // namespace ui::kit
