#pragma once

#include "maintenance/register/CostSummary.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QVBoxLayout;

namespace core {
struct AppContext;
}
namespace core::data {
class QueryDataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance {

// The register's page "Náklady - sumáře" (TabSheet19): the cost summary of
// the chosen period by one or two groupings, its export "SumarUdr.XLSX" and
// its print "Náklady - sumář". Showing the page arms it; nothing is summed
// until a first grouping is chosen, and hiding it closes the summary.
class CostSummaryPage : public QWidget
{
    Q_OBJECT

public:
    CostSummaryPage(core::AppContext &context, shell::Shell &shell, QWidget *parent = nullptr);
    ~CostSummaryPage() override;

    QComboBox *firstGrouping() const { return m_first; }
    QComboBox *secondGrouping() const { return m_second; }
    QDateEdit *dateFrom() const { return m_from; }
    QDateEdit *dateTo() const { return m_to; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    core::data::QueryDataset *summary() const { return m_summary.get(); }
    QString selectionText() const;

    // ComboBox1Change (also run by each change of a date).
    void ComboBox1Change();
    // LMDButton11Click: both dates cleared.
    void LMDButton11Click();
    // LMDButton10Click "Export".
    void LMDButton10Click();
    void setExportFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }
    // "Náklady - sumář", "Editace vlastní šablony", "Nastavit zpět původní šablonu".
    void MenuItem1Click();
    void MenuItem2Click();
    void MenuItem3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    performed::CostSummary::Period period() const;
    QString groupingText(const QString &label) const;
    void titleColumns(const performed::CostSummary::Choice &choice);
    void registerReport();
    void remember();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    performed::CostSummary m_costs;
    QComboBox *m_first = nullptr;
    QComboBox *m_second = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QLabel *m_selection = nullptr;
    QVBoxLayout *m_gridPlace = nullptr;
    QWidget *m_result = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    std::unique_ptr<core::data::QueryDataset> m_summary;
    bool m_armed = false;
    std::function<QString()> m_chooseFile;
};

} // namespace maintenance
