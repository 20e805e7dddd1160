#pragma once

#include "core/app/ScreenRegistry.h"
#include "statistics/charts/ChartModel.h"
#include "statistics/charts/ChartSettings.h"
#include "statistics/charts/TargetLine.h"
#include "statistics/reports/ReportCounts.h"

#include <QDialog>

#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
class TableDataset;
} // namespace core::data
namespace shell {
class Shell;
}

namespace statistics {

class MtbfChartView;

// "Týdenní/měsíční přehled Hlášení": the failure reports new, resolved,
// postponed and unresolved per ISO week (or day), the monthly cumulation and
// the monthly cut, and the reports per machine with the way into the
// register of one machine's reports. One window for the program's life:
// closing hides it.
class TfrmGrafHlas : public QDialog, public core::OpenedRegister
{
    Q_OBJECT

public:
    enum Tab { Weekly, Cumulation, Cut, PerMachine };

    TfrmGrafHlas(core::AppContext &context, shell::Shell &shell, QWidget *owner);
    ~TfrmGrafHlas() override;

    void opened(const core::ScreenCall &call) override;

    QTabWidget *PageControl1 = nullptr;
    QPushButton *btnFiltr1 = nullptr;
    QPushButton *btnPrepocet = nullptr;
    QPushButton *btnPocetHlas = nullptr;
    QButtonGroup *RadioGroup2 = nullptr; // "Čárový", "Sloupcový"
    QCheckBox *eOdsunuta = nullptr;
    QCheckBox *eDenni = nullptr;
    QSpinBox *ePocetHodnot = nullptr;
    QSpinBox *eMaxY = nullptr;
    QSpinBox *eMinY = nullptr;
    QPushButton *btnSeznam = nullptr;
    QPushButton *btnGraf = nullptr;
    QPushButton *btnUlozit = nullptr;
    QPushButton *btnExport = nullptr;

    MtbfChartView *chart(Tab tab) const { return m_charts[tab]; }
    QTableWidget *grid(Tab tab) const { return m_grids[tab]; }
    const reports::CountResult &result() const { return m_result; }
    const std::vector<reports::MachineCount> &machineCounts() const { return m_machines; }

    void btnPrepocetClick();
    void btnPocetHlasClick();
    // The register of one machine's reports of the last per-machine period;
    // refused for a machine outside a restricted user's machines.
    void OtevriHlaseniStroje(const QString &machine);
    // "Target line (OK Up)" / "(OK Down)" of a tab's chart, ticked or not.
    void targetClicked(Tab tab, charts::TargetKind kind, bool ticked);
    // "seznam": the weekly or the monthly-cut list.
    void seznamClick();

    // The value prompt; replaced where no one answers it.
    std::function<QString(const QString &initial)> askTarget;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls(QWidget *top);
    void buildTab(Tab tab, const QString &caption);
    void tabChanged();
    void filterClicked();
    void draw(Tab tab, std::optional<int> page = std::nullopt);
    charts::ChartPicture pictureOf(Tab tab) const;
    void fillGrid(Tab tab);
    void pageTurned(Tab tab, int firstPoint);
    void axisEdited();
    void fillRows(core::data::MemDataset &rows) const;
    void storeSettings();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    charts::ChartSettings m_settings;
    std::unique_ptr<core::data::TableDataset> m_reports;
    QString m_filterText;
    MtbfChartView *m_charts[4] = {};
    QTableWidget *m_grids[4] = {};
    QAction *m_up[3] = {};
    QAction *m_down[3] = {};
    charts::TargetLine m_targets[3];
    reports::CountResult m_result;
    Tab m_resultTab = Weekly;
    bool m_resultPostponed = false;
    bool m_resultDaily = false;
    std::vector<reports::MachineCount> m_machines;
    std::optional<std::pair<QDate, QDate>> m_machinePeriod;
    bool m_computing = false;
    // The installation draws the monthly cumulation with its "%" series.
    bool m_ratioSeries = false;
};

} // namespace statistics
