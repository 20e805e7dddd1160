/*
 * Joins the per-domain table functions into one schema that can be searched by name.
 * schemaDomains() fixes the order, allTables() calls each domain's function in that order and
 * strings the results together, and findTable() looks names up in a hash over that list. Each of
 * the three keeps its result in a function-local static, so the first lookup triggers the whole
 * build and later calls reuse it.
 */
#include "core/schema/tables/SchemaTables.h"

#include "core/schema/tables/DomainTables.h"

#include <QHash>

#include <iterator>

namespace core::schema {

using namespace Qt::StringLiterals;

const std::vector<SchemaDomain> &schemaDomains()
{
    static const std::vector<SchemaDomain> domains{
        {u"settings"_s, &tables::settingsTables},
        {u"users"_s, &tables::usersTables},
        {u"ui"_s, &tables::uiTables},
        {u"machines"_s, &tables::machinesTables},
        {u"maintenanceKinds"_s, &tables::maintenanceKindsTables},
        {u"performedMaintenance"_s, &tables::performedMaintenanceTables},
        {u"failureReports"_s, &tables::failureReportsTables},
        {u"workPermits"_s, &tables::workPermitsTables},
        {u"stock"_s, &tables::stockTables},
        {u"stockClosing"_s, &tables::stockClosingTables},
        {u"purchasing"_s, &tables::purchasingTables},
        {u"partners"_s, &tables::partnersTables},
        {u"jobs"_s, &tables::jobsTables},
        {u"workers"_s, &tables::workersTables},
        {u"archives"_s, &tables::archivesTables},
    };
    return domains;
}

const std::vector<TableDef> &allTables()
{
    static const std::vector<TableDef> tables = [] {
        std::vector<TableDef> all;
        for (const SchemaDomain &domain : schemaDomains()) {
            std::vector<TableDef> part = domain.tables();
            // Moves the definitions out of the temporary part, so their field and index lists are
            // not copied.
            all.insert(all.end(), std::make_move_iterator(part.begin()),
                       std::make_move_iterator(part.end()));
        }
        return all;
    }();
    return tables;
}

const TableDef *findTable(const QString &name)
{
    static const QHash<QString, const TableDef *> byName = [] {
        QHash<QString, const TableDef *> hash;
        // The stored pointers stay valid because allTables() returns a static const vector that
        // never grows again.
        for (const TableDef &table : allTables())
            hash.insert(table.name.toCaseFolded(), &table);
        return hash;
    }();
    return byName.value(name.toCaseFolded(), nullptr);
}

} // namespace core::schema
