/*
 * Keeps the links between report rows and plan items through three cursors: rows, links and plan.
 * Rows and links are sought by the same key, the report's values plus the row number, so a link is
 * found straight from its row. The methods call each other and move the same cursors, so a
 * position must be sought again after such a call. collect and removeAll each put their writes
 * into one save scope, committed after the last row.
 */
#include "machines/toolshop/ReportPlanLinks.h"

#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace machines::toolshop {

namespace {

// Reading again before a lookup shows what other cursors have written since the last one.
void openOrRefresh(core::data::Dataset &dataset)
{
    if (dataset.isActive())
        dataset.refresh();
    else
        dataset.open();
}

} // namespace

ReportPlanLinks::ReportPlanLinks(core::data::DataModules &modules)
    : m_rows(modules.context().connection, modules.context().table(u"DenVykR"_s),
             u"tblDenVykRLinks"_s)
    , m_links(modules.context().connection, modules.context().table(u"NapojDenVyk"_s),
              u"tblNapojDenVykLinks"_s)
    , m_plan(modules.context().connection, modules.context().table(u"Plan"_s), u"tblPlanLinks"_s)
{
    m_rows.setIndexName(u"byDefault"_s);
    m_links.setIndexName(u"byDefault"_s);
    m_plan.setIndexName(u"byEvidCislo&Datum"_s);
    m_plan.setFilterCompiler(modules.context().filterCompiler);
    m_plan.setFilterText(u"JeVynech=false"_s);
    m_plan.setFiltered(true);
}

QVariantList ReportPlanLinks::rowKey(const ReportKey &report, int row) const
{
    QVariantList key = report.values();
    key.append(row);
    return key;
}

std::vector<PlanItemKey> ReportPlanLinks::planItemsOf(const QString &tool)
{
    std::vector<PlanItemKey> items;
    // A row without a tool code therefore gets no items, and collect leaves it unlinked.
    if (tool.isEmpty())
        return items;
    // The range names only the tool and must be set before the rows are read.
    m_plan.setRange({tool}, {tool});
    openOrRefresh(m_plan);
    for (m_plan.first(); !m_plan.eof(); m_plan.next())
        items.push_back({m_plan[u"EvidCisloStroje"_s].asString(),
                         m_plan[u"DruhUdrzby"_s].asString(), m_plan[u"PC"_s].value()});
    return items;
}

std::optional<PlanItemKey> ReportPlanLinks::linkOf(const ReportKey &report, int row)
{
    openOrRefresh(m_links);
    if (!m_links.findKey(rowKey(report, row)))
        return std::nullopt;
    return PlanItemKey{m_links[u"IDstroje"_s].asString(), m_links[u"IDprof"_s].asString(),
                       m_links[u"ProfPC"_s].value()};
}

// The values are copied, so the link keeps the row's working time as it was when linked. When the
// row is not found, nothing is made.
void ReportPlanLinks::make(const ReportKey &report, int row, const PlanItemKey &item)
{
    openOrRefresh(m_rows);
    if (!m_rows.findKey(rowKey(report, row)))
        return;
    if (!m_links.isActive())
        m_links.open();
    m_links.append();
    m_links[u"IDprof"_s] = item.kind;
    m_links[u"IDstroje"_s] = item.tool;
    m_links[u"ProfPC"_s] = item.number;
    for (const QString &field :
         {u"OsobniCislo"_s, u"Datum"_s, u"Smena"_s, u"PorVyk"_s, u"JineEvCis"_s, u"DobaPrace"_s})
        m_links[field] = m_rows[field].value();
    m_links.post();
}

void ReportPlanLinks::remove(const ReportKey &report, int row)
{
    openOrRefresh(m_links);
    if (m_links.findKey(rowKey(report, row)))
        m_links.remove();
}

std::vector<int> ReportPlanLinks::rowsOf(const ReportKey &report)
{
    m_rows.setRange(report.values(), report.values());
    openOrRefresh(m_rows);
    // The numbers are gathered first because callers move the cursors while they work through
    // them.
    std::vector<int> rows;
    for (m_rows.first(); !m_rows.eof(); m_rows.next())
        rows.push_back(m_rows[u"PorVyk"_s].asInt());
    return rows;
}

void ReportPlanLinks::collect(const ReportKey &report)
{
    core::db::SaveScope write(m_links.connection(),
                              core::data::releasedCursors({&m_links, &m_rows}));
    for (int row : rowsOf(report)) {
        if (linkOf(report, row))
            continue;
        // rowsOf left this cursor past the last row, and make moves it too, so the row is sought
        // again.
        m_rows.findKey(rowKey(report, row));
        const std::vector<PlanItemKey> items = planItemsOf(m_rows[u"EvidCislo"_s].asString());
        // With no item or several the row stays unlinked, and choose can settle it.
        if (items.size() == 1)
            make(report, row, items.front());
    }
    write.commit();
}

void ReportPlanLinks::choose(const ReportKey &report, int row, const PlanItemKey &item)
{
    const std::optional<PlanItemKey> present = linkOf(report, row);
    // Only the kind is compared, in any letter case: a link to item 3 of kind "a" stays when item
    // 5 of kind "A" is chosen.
    if (present && present->kind.compare(item.kind, Qt::CaseInsensitive) == 0)
        return;
    if (present)
        remove(report, row);
    make(report, row, item);
}

void ReportPlanLinks::removeAll(const ReportKey &report)
{
    core::db::SaveScope write(m_links.connection(), core::data::releasedCursors({&m_links}));
    for (int row : rowsOf(report))
        remove(report, row);
    write.commit();
}

// Stops at the first row without a link; a report with no rows counts as linked.
bool ReportPlanLinks::allLinked(const ReportKey &report)
{
    for (int row : rowsOf(report))
        if (!linkOf(report, row))
            return false;
    return true;
}

} // namespace machines::toolshop
