#pragma once

#include "maintenance/planprints/PlanResourceRegister.h"
#include "ui/forms/RegisterWindow.h"

#include <memory>

class QMenu;

namespace core::data {
class TableDataset;
}

namespace maintenance {

// The plan's resource registers, "Evidence plánování - MATERIÁL"
// (TfrmEvidPlanMat) and "Evidence plánování - PRACOVNÍCI" (TfrmEvidPlanPrac):
// what the plan has planned, listed, filtered, found, exported and printed
// (layouts "PlanMall", "PlanPall").
class TfrmEvidPlan : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    using Kind = planprints::PlanResourceRegister::Kind;

    ~TfrmEvidPlan() override;

    Kind kind() const { return m_kind; }
    core::data::TableDataset &rowsTable() const { return m_rows; }
    QMenu *printMenu() const { return m_printMenu; }

    // The printed list; the material list asks for its period first.
    void print();
    void exportList();

protected:
    TfrmEvidPlan(Kind kind, core::AppContext &context, QWidget *owner);

private:
    // The register's own tables, made before the register piece that shows them.
    struct Tables
    {
        std::unique_ptr<core::data::TableDataset> rows;
        std::unique_ptr<core::data::TableDataset> planItems; // the rows' plan items
    };
    static Tables makeTables(Kind kind, core::AppContext &context);
    TfrmEvidPlan(Kind kind, core::AppContext &context, Tables tables, QWidget *owner);

    Kind m_kind;
    core::data::TableDataset &m_rows;
    QMenu *m_printMenu = nullptr;
};

} // namespace maintenance
