#pragma once

#include "reporting/engine/ReportData.h"

#include <QDate>
#include <QHash>

#include <memory>
#include <vector>

namespace core::data {
class Dataset;
class QueryDataset;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}
namespace core::modules {
class TDM;
}
namespace reporting {
class DatasetReportData;
class Report;
} // namespace reporting

namespace maintenance::planprints {

// What a print of the plan reads beside the plan list itself: the
// professions, workers and material of the printed items with their names
// (sources "PlanProfs", "PlanPrac", "PlanMat"), their failure reports
// ("HlasPP"), the day totals of the
// professions, and the facts of the maintenance kinds and
// machines the items name. Read once when the print starts, limited to the
// items the list shows where the list can say which.
class PlanPrintData
{
public:
    struct Kind
    {
        double hours = 0; // ImplHodin: the kind's duration
        QString type;
        QString description;
        QString preparation;
    };

    PlanPrintData(core::db::Connection &connection, const core::data::TableDataset &plan);
    // The facts of kinds and machines only, for a row that is no plan item.
    explicit PlanPrintData(core::db::Connection &connection);
    ~PlanPrintData();
    PlanPrintData(const PlanPrintData &) = delete;
    PlanPrintData &operator=(const PlanPrintData &) = delete;

    // The printing user's full name.
    QString userName;
    // The logged user's full name (Uis.CELEJMENO).
    static QString userFullName(core::modules::TDM &dm);

    // Gives the report its detail sources.
    void attach(reporting::Report &report);

    const Kind *kind(const QString &name) const;
    // The name of the machine's cost centre; empty for a machine not found.
    QString costCentreName(const QString &machine) const;
    // A day's workers and person-hours per profession over the printed items.
    struct DayTotal
    {
        QString profession;
        int workers = 0;
        double hours = 0;
    };
    const std::vector<DayTotal> &dayTotals(const QDate &day) const;
    // The person-hours of all professions of one item.
    double itemHours(const QString &machine, const QString &kind, const QVariant &pc) const;

private:
    void loadFacts();
    core::data::QueryDataset &query(const QString &sql);
    static QString itemKey(const QString &machine, const QString &kind, const QVariant &pc);

    core::db::Connection &m_connection;
    QString m_shown;       // "AND (...)" limiting the details to the list's items
    QVariantList m_values; // its bound values
    std::vector<std::unique_ptr<core::data::QueryDataset>> m_queries;
    struct Source
    {
        QString name;
        std::unique_ptr<reporting::DatasetReportData> rows;
    };
    std::vector<Source> m_sources;
    QHash<QString, Kind> m_kinds;
    QHash<QString, QString> m_costCentres;
    QHash<QString, double> m_itemHours;
    QHash<QDate, std::vector<DayTotal>> m_dayTotals;
};

// The plan list as a plan print reads it: its own fields, and those the
// layouts compute from the item and the facts of PlanPrintData.
//   CisPracPri      the work order number ("M12/R1/3")
//   GroupCalc       one item: date, machine, kind and number joined
//   TrvaniLookUp    the kind's duration (ImplHodin too)
//   TypUdrKind, IDprofPopis, PopisPriprava   the kind's type, description and
//                   preparation
//   NazevStred      the machine's cost-centre name (empty when not found)
//   ZodOsobaJmeno   the responsible person's first name and surname
//   SumaProfHod     the item's person-hours
//   DenCelkem       the day's professions with workers and hours, a line each
//   CELEJMENO       the printing user's full name
//   JePlan          true over the plan; false over performed maintenance
class PlanItemReportData final : public reporting::ReportData
{
public:
    PlanItemReportData(reporting::ReportData &plan, const PlanPrintData &facts,
                       bool overPlan = true);

    void first() override { m_plan.first(); }
    void next() override { m_plan.next(); }
    bool eof() const override { return m_plan.eof(); }
    int row() const override { return m_plan.row(); }
    void seek(int row) override { m_plan.seek(row); }
    QVariant value(const QString &field) const override;
    QString displayText(const QString &field, const QString &format) const override;

    static bool isComputed(const QString &field);

private:
    reporting::ReportData &m_plan;
    const PlanPrintData &m_facts;
    bool m_overPlan;
};

// A plan print's data bound to its report for as long as the print runs:
// the rows (the list, or its current record) as PlanItemReportData and the
// detail sources; the report is left without them afterwards.
class PlanReportBinding
{
public:
    // userName: the printing user's full name (CELEJMENO).
    PlanReportBinding(reporting::Report &report, core::db::Connection &connection,
                      const core::data::TableDataset &plan, reporting::ReportData &rows,
                      const QString &userName = {});
    ~PlanReportBinding();
    PlanReportBinding(const PlanReportBinding &) = delete;
    PlanReportBinding &operator=(const PlanReportBinding &) = delete;

    static const QStringList &sourceNames();

private:
    reporting::Report &m_report;
    PlanPrintData m_facts;
    PlanItemReportData m_rows;
};

} // namespace maintenance::planprints
