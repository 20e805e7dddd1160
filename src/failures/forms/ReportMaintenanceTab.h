#pragma once

#include <QWidget>

class QLabel;

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
} // namespace ui::forms

namespace failures {

class ReportDetailData;
class ReportNavigationMenu;

// The page "Prov.údržby" of the failure-report register: the maintenance
// written from the current report (unconfirmed records in white on orange,
// a double click opening the record) with their count and the cost sums
// (PanelNaklady).
class ReportMaintenanceTab : public QWidget
{
    Q_OBJECT

public:
    ReportMaintenanceTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                         ReportDetailData &details, ReportNavigationMenu &navigation,
                         QWidget *parent);

    // The page shows: the repair mark kept where the installation asks, the
    // count and the sums read again.
    void refresh();
    // The cost sums are hidden for a role without the right to see them.
    void setCostsVisible(bool visible);
    QWidget *costs() const { return m_costs; }

private:
    core::AppContext &m_context;
    ReportDetailData &m_details;
    QLabel *m_count = nullptr;
    QWidget *m_costs = nullptr;
};

} // namespace failures
