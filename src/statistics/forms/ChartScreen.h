#pragma once

#include "statistics/charts/ChartModel.h"
#include "statistics/charts/ChartSettings.h"
#include "statistics/downtime/RepairTypeTrend.h"
#include "statistics/mtbf/MtbfCharts.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

namespace core {
struct AppContext;
}

namespace statistics {

class MtbfChartView;

// A pie a tab shows in place of its bars.
struct PieChart
{
    QString title;
    std::vector<mtbf::PieSlice> slices;
    bool legend = true;
};

// One tab of a chart screen: its period with "Přepočet", the values per
// page, the chart with "legenda", "sum linie", the page buttons and the two
// "graf" buttons; the screen fills in its checks, its read and its drawing.
struct ChartTab
{
    QWidget *page = nullptr;
    QDateEdit *from = nullptr;
    QDateEdit *to = nullptr;
    QPushButton *recalculate = nullptr;
    QSpinBox *perPage = nullptr;
    QLabel *perPageLabel = nullptr;
    MtbfChartView *chart = nullptr;
    QCheckBox *legend = nullptr;
    QCheckBox *sumLine = nullptr;
    QVBoxLayout *inputs = nullptr; // the screen's own controls beside the period
    QVBoxLayout *below = nullptr;  // under the chart: the tab's grids
    QAction *targetUp = nullptr;
    QAction *targetDown = nullptr;
    charts::TargetKind target = charts::TargetKind::None;
    QString perPageKey;          // its stored values per page; empty: from the start value
    bool readsEveryTime = false; // a tab without the shared recalculation flag

    // A refused selection's message; empty: go on.
    std::function<QString()> check;
    // Reads the database once into the tab's memory; false when stopped.
    std::function<bool(const downtime::FillProgress &)> fill;
    // The chart of what the memory holds.
    std::function<charts::ChartPicture()> draw;
    // A pie in place of the chart, where the tab shows one now.
    std::function<std::optional<PieChart>()> pie;
};

// The frame of the chart screens: a modal window of tabs, each read once per
// "Přepočet" while an input changed (display-only options redraw from memory),
// with paging, the target line (one value for every chart of the screen, one
// side per chart), fonts, print and picture export, and the dates, values
// per page and fonts stored per user under the screen's name.
class ChartScreen : public QDialog
{
    Q_OBJECT

public:
    ChartScreen(core::AppContext &context, const QString &form, QWidget *owner);

    ChartTab &addTab(const QString &caption, int perPage, const QString &perPageKey, bool sumLine);
    ChartTab &tab(int index) { return *m_tabs[std::size_t(index)]; }
    const ChartTab &tab(int index) const { return *m_tabs[std::size_t(index)]; }
    QTabWidget *tabs() const { return m_tabWidget; }

    // "Přepočet": the period checked, the tab's checks, one read while the
    // inputs changed, then the drawing; a second one never starts inside a
    // running read.
    void recalculate(ChartTab &tab);
    // An input changed: the next "Přepočet" reads again.
    void markChanged() { m_needed = true; }
    bool needsRead() const { return m_needed; }
    // Draws the tab's memory again, without a read.
    void redraw(ChartTab &tab);
    bool filling() const { return m_filling; }
    // The screen's "čekejte prosím..." bar, shown while a read runs.
    QProgressBar *progressBar() const { return m_progress; }
    // The bar at this per cent (0 to 100); a read moves it through its progress.
    void showProgress(int percent);

    // The target value shared by the screen's charts.
    double targetValue() const { return m_targetValue; }

    void done(int result) override;

    // The value prompt and the font dialog; replaced where no one answers them.
    std::function<QString(const QString &initial)> askTarget;
    std::function<std::optional<QFont>(const QFont &)> chooseFont;

protected:
    core::AppContext &context() const { return m_context; }
    charts::ChartSettings &settings() { return m_settings; }
    // A target line the screen kept from an earlier opening.
    void setTarget(ChartTab &tab, charts::TargetKind kind, double value);
    // Restores the stored dates and values per page; the screen calls it once
    // its tabs are built.
    void restoreSettings();
    virtual void storeSettings();

private:
    void targetClicked(ChartTab &tab, QAction *item, charts::TargetKind kind);
    void pickFont(ChartTab &tab, bool title);

    core::AppContext &m_context;
    charts::ChartSettings m_settings;
    QTabWidget *m_tabWidget = nullptr;
    QWidget *m_progressPanel = nullptr;
    QProgressBar *m_progress = nullptr;
    std::vector<std::unique_ptr<ChartTab>> m_tabs;
    QFont m_titleFont;
    QFont m_labelFont;
    double m_targetValue = 0;
    bool m_needed = true;
    bool m_filling = false;
};

} // namespace statistics
