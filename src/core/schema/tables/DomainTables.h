/*
 * Declares functions that each return one domain's table definitions as a vector by value, so a
 * caller can join the lists into a schema without the domains sharing storage. A new domain needs
 * its declaration here and a definition elsewhere.
 */
#pragma once

#include "core/schema/TableDef.h"

#include <vector>

// The tables of each domain, one source file per domain.
namespace core::schema::tables {

std::vector<TableDef> settingsTables();
std::vector<TableDef> usersTables();
std::vector<TableDef> uiTables();
std::vector<TableDef> machinesTables();
std::vector<TableDef> maintenanceKindsTables();
std::vector<TableDef> performedMaintenanceTables();
std::vector<TableDef> failureReportsTables();
std::vector<TableDef> workPermitsTables();
std::vector<TableDef> stockTables();
std::vector<TableDef> stockClosingTables();
std::vector<TableDef> purchasingTables();
std::vector<TableDef> partnersTables();
std::vector<TableDef> jobsTables();
std::vector<TableDef> workersTables();
std::vector<TableDef> archivesTables();

} // namespace core::schema::tables
