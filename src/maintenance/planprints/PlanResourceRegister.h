#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QDate>
#include <QString>

namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data

namespace maintenance::planprints {

// The registers of what the whole plan has planned: "Evidence plánování -
// MATERIÁL" over every PlanMat row and "Evidence plánování - PRACOVNÍCI" over
// every PlanPrac row, each its own table with the names looked up, declared
// on the register piece (filter and stored filters, locate, find, sort).
class PlanResourceRegister
{
public:
    enum class Kind { Material, Workers };

    // The register's one tab by the name its declaration gives it.
    static inline const QString listTab = QStringLiteral("TabSheet1");

    static QString formName(Kind kind);  // TfrmEvidPlanMat, TfrmEvidPlanPrac
    static QString menuItem(Kind kind);  // MATERIL2, PRACOVNCI3
    static QString reportKey(Kind kind); // PlanMall, PlanPall
    static QString tableName(Kind kind); // PlanMat, PlanPrac

    // The register's own table with its looked-up names.
    static void addNames(Kind kind, core::data::TableDataset &rows,
                         core::data::DataModules &modules, core::data::TableDataset &planItems);
    static ui::kit::RegisterDeclaration declaration(Kind kind, core::data::TableDataset &rows);

    // The material print's period joined to the list's filter (which keeps
    // what it had): "(filter) AND [Datum] <= 'to' AND [Datum] >= 'from'".
    static QString withPeriod(const QString &filter, const QDate &from, const QDate &to);
};

} // namespace maintenance::planprints
