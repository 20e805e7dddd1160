/*
 * Finds a text by asking the database for the key of the nearest matching row, then moves the list
 * to that key. run() repeats the question and chooses the direction, find() does one search and
 * reports a miss, and firstKey() builds the statement they rest on. The same statement without a
 * text tells whether the list stands on its last row. As the search starts from the list's current
 * key, each step relies on the position the previous one left.
 */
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
    Scope scope = Scope::FromFirst;
    // The first search starts at the first row and later ones after the row found. Once the
    // direction has turned to BeforeCurrent it stays so, even if the user types another text.
    while (true) {
        const std::optional<QString> typed = m_prompt.input(tr("Najít"), tr("Hledaný text:"), text);
        if (!typed || typed->isEmpty() || !find(*typed, scope))
            return;
        text = *typed;
        if (scope != Scope::BeforeCurrent)
            scope = m_backFromLast && onLastRow() ? Scope::BeforeCurrent : Scope::AfterCurrent;
    }
}

bool RegisterFind::find(const QString &text, bool fromStart)
{
    return find(text, fromStart ? Scope::FromFirst : Scope::AfterCurrent);
}

bool RegisterFind::find(const QString &text, Scope scope)
{
    m_rows.checkBrowseMode();
    const QVariantList found = firstKey(&text, scope);
    // The key alone does not move the list, locate() does; a key it cannot reach counts as not
    // found.
    if (found.isEmpty() || !m_rows.locate(m_key, found)) {
        m_prompt.message(tr("Hledaný text \"%1\" nebyl nalezen.").arg(text));
        return false;
    }
    return true;
}

bool RegisterFind::onLastRow()
{
    // The empty list is ruled out first: without a current row firstKey() would ignore the scope.
    return !m_rows.isEmpty() && firstKey(nullptr, Scope::AfterCurrent).isEmpty();
}

QVariantList RegisterFind::firstKey(const QString *text, Scope scope)
{
    // The cast is to a reference, so a dataset of another kind throws std::bad_cast.
    auto &table = dynamic_cast<core::data::TableDataset &>(m_rows);
    const core::db::Dialect &dialect = table.connection().dialect();
    std::vector<std::shared_ptr<const core::data::FilterExpression>> parts;
    if (text) {
        // The text itself anywhere in one of the fields.
        const core::filter::FieldCatalogue fields = core::data::DatasetFilter::fieldsOf(m_rows);
        auto any = std::make_shared<core::filter::Condition>();
        any->kind = core::filter::Condition::Kind::Or;
        // Every searched name must be in the catalogue, because the result of the lookup is
        // dereferenced unchecked.
        for (const QString &name : m_searched)
            any->children.push_back(
                core::filter::FilterBarConditions::contains(*fields.find(name), *text));
        parts.push_back(std::make_shared<core::data::DatasetFilter>(core::filter::Filter(any),
                                                                    m_rows, dialect, m_clock));
    }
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
    const QStringList names = m_key.split(u';');
    QStringList keys;
    for (const QString &name : names)
        keys << dialect.identifier(name);
    QStringList conditions;
    if (!where.sql().isEmpty())
        conditions << u"("_s + where.sql() + u')';
    // Values are bound by position: those of the filters come first, as their condition does, and
    // the key values are appended in the order of their placeholders.
    QVariantList values = where.values();
    // On an empty list there is no key to compare with, so the step condition is left out.
    if (scope != Scope::FromFirst && !m_rows.isEmpty()) {
        // After (before) the current row: a greater (smaller) first field, or
        // equal ones up to a greater (smaller) next one.
        const QString beyond = scope == Scope::AfterCurrent ? u" > ?"_s : u" < ?"_s;
        QStringList steps;
        // For the key "A;B" on the row (2, 5), AfterCurrent gives ((A > ?) OR (A = ? AND B > ?))
        // with the values 2, 2, 5.
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QStringList step;
            for (qsizetype j = 0; j < i; ++j) {
                step << keys.at(j) + u" = ?"_s;
                values.append(m_rows.field(names.at(j)).value());
            }
            step << keys.at(i) + beyond;
            values.append(m_rows.field(names.at(i)).value());
            steps << u"("_s + step.join(u" AND "_s) + u')';
        }
        conditions << u"("_s + steps.join(u" OR "_s) + u')';
    }
    QString sql =
        u"SELECT "_s + keys.join(u", "_s) + u" FROM "_s + dialect.identifier(table.table().name);
    if (!conditions.isEmpty())
        sql += u" WHERE "_s + conditions.join(u" AND "_s);
    const QString descending = scope == Scope::BeforeCurrent ? u" DESC"_s : QString();
    // DESC must follow each key field, hence it is both in the separator and after the last one:
    // "A DESC, B DESC". Going backwards, this makes the row nearest before the current one come
    // first.
    sql += u" ORDER BY "_s + keys.join(descending + u", "_s) + descending + u" LIMIT 1"_s;
    QSqlQuery query = table.connection().exec(sql, values);
    QVariantList found;
    // The values keep the order of the fields in m_key, as locate() is given both.
    if (query.next())
        for (qsizetype i = 0; i < keys.size(); ++i)
            found << query.value(int(i));
    return found;
}

} // namespace ui::kit
