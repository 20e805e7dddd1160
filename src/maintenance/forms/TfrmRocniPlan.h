#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance {

// "Roční plán": one year of the plan by months for the long-interval kinds
// (planprints::AnnualPlan), shown, printed ("YearPlan", layouts users may
// store) and exported.
class TfrmRocniPlan : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmRocniPlan(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmRocniPlan() override;

    QComboBox *yearBox() const { return m_year; }
    QCheckBox *machineFilterBox() const { return m_machines; }
    QCheckBox *kindFilterBox() const { return m_kinds; }
    QCheckBox *diagnosticsBox() const { return m_diagnostics; }
    core::data::MemDataset &result() const { return *m_result; }

    // "Výpočet": computes the table and prints it.
    void compute();
    void print();
    void exportResult();
    // Asks for the export's file (a save dialog unless replaced).
    void setFileChooser(std::function<QString()> choose);

private:
    core::AppContext &m_context;
    std::unique_ptr<core::data::MemDataset> m_result;
    QComboBox *m_year = nullptr;
    QCheckBox *m_machines = nullptr;
    QCheckBox *m_kinds = nullptr;
    QCheckBox *m_diagnostics = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
};

} // namespace maintenance
