#pragma once

#include "reporting/engine/ReportData.h"
#include "reporting/engine/ReportLayout.h"

#include <QHash>

#include <QCoreApplication>

namespace core::db {
class Connection;
}
namespace reporting {
class Report;
struct PrintState;
} // namespace reporting

namespace maintenance::planprints {

// The built-in layouts of the plan's resource needs over the planned
// workers, professions and material of a period (TDM2's PlanPracStat,
// PlanProfsStat, PlanMatStat), and their band events: a worker's hours per
// day against a work day, a material's need against the stock with its
// cost, and a profession's hours per day against the capacity of the
// workers who hold it.
class PlanResourceLayouts
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::planprints::PlanResourceLayouts)

public:
    enum class Need { Workers, Material, MaterialSummary, Professions, ProfessionsSummary };

    // rPlanPrac, rPlanMat, rPlanMatSum, rPlanProfs, rPlanProfsSum.
    static QString reportName(Need need);
    // The key of the layouts users store; empty: the built-in one only.
    static QString templateKey(Need need);
    static reporting::ReportLayout layout(Need need);
    // The professions' rows carry PocetLidi, the workers who hold the
    // profession (ProfessionWorkersData).
    static void attach(reporting::Report &report, Need need, const reporting::PrintState &state);
};

// The planned professions as their report reads them: each row with
// PocetLidi, the number of workers whose profession it is.
class ProfessionWorkersData final : public reporting::ReportData
{
public:
    ProfessionWorkersData(reporting::ReportData &rows, core::db::Connection &connection);

    void first() override { m_rows.first(); }
    void next() override { m_rows.next(); }
    bool eof() const override { return m_rows.eof(); }
    int row() const override { return m_rows.row(); }
    void seek(int row) override { m_rows.seek(row); }
    QVariant value(const QString &field) const override;
    QString displayText(const QString &field, const QString &format) const override;

private:
    reporting::ReportData &m_rows;
    QHash<QString, int> m_workers;
};

} // namespace maintenance::planprints
