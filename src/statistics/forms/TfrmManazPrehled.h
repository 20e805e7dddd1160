#pragma once

#include "statistics/charts/ChartSettings.h"
#include "statistics/overview/OverviewFigures.h"
#include "statistics/overview/OverviewFilters.h"
#include "statistics/overview/OverviewLayout.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QGridLayout;
class QMenu;
class QPrinter;
class QPushButton;
class QTextEdit;
class QTimer;
class QVBoxLayout;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
struct Shell;
}
namespace ui::forms {
class FilterButtons;
}

namespace statistics {

class OverviewChart;

// "MANAŽERSKÝ PŘEHLED": the six charts of the maintenance department in a
// grid of three columns and two rows the user arranges, with the period, the
// filters of the state charts, the presentation, the automatic refresh, the
// jumps into the registers, the print, the picture and its mail. Closing
// hides the window; its choices stay for the next showing.
class TfrmManazPrehled : public QWidget
{
    Q_OBJECT

public:
    TfrmManazPrehled(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
    ~TfrmManazPrehled() override;

    // "Přepočet" and everything that runs it.
    void btnPrepocetClick();
    void rgVyberChange(int option);
    QButtonGroup *rgVyber() const { return m_period; }
    QDateEdit *PrepOD() const { return m_from; }
    QDateEdit *PrepDO() const { return m_to; }
    QPushButton *btnPrepocet() const { return m_recalculate; }
    QCheckBox *AutoRefresh() const { return m_autoRefresh; }
    QPushButton *Prezentace() const { return m_presentationButton; }

    OverviewChart *chart(overview::Chart chart) const { return m_charts[std::size_t(chart)]; }
    ui::forms::FilterButtons *filterButtons(int filter) const
    {
        return m_filterButtons[std::size_t(filter)];
    }
    const overview::OverviewFilters &filters() const { return *m_filters; }
    // A filter confirmed in a chart's filter dialog or chosen among the
    // stored ones (0 reports, 1 machines, 2 stock): true when the chart took
    // it; a refused one is said and leaves the chart unfiltered.
    bool applyChartFilter(int filter, const QString &text);
    const overview::OverviewLayout &layoutOfCharts() const { return m_layout; }

    // Layout: a chart dropped on the cell (1 to 6) of another, or of a hidden one.
    void dropOn(int chart, int cell);
    void hideChart(int chart);
    void showHiddenChart(int chart);
    void toggleMaximised(int chart);
    void ObnovMaximalizovany();
    std::optional<int> maximisedChart() const { return m_maximised; }
    void DefaultClick();
    QMenu *pmToolBar();
    void showHelp(int chart);
    QFrame *PanelNapoveda() const { return m_helpPanel; }
    void ZvyrazniGrafyObdobi();
    void ZrusZvyrazneni();

    // The presentation, one step of it, and the automatic refresh.
    void PrezentaceClick();
    void TimerPrezentaceTimer();
    bool presentationRunning() const { return m_presenting; }
    QTimer *TimerAutoRefresh() const { return m_autoRefreshTimer; }
    void TimerAutoRefreshTimer();

    // A click on a slice or bar of the report, machine or stock chart.
    void chartItemClicked(overview::Chart chart, int index);

    // Print preview, picture and mail.
    void btnTiskClick();
    // The printout's page: A4 landscape under the window's caption.
    void setUpPrintPage(QPrinter &printer) const;
    // The chart area alone, centred and scaled to one page.
    void printChartArea(QPrinter &printer);
    bool btnUlozClick();
    void OdeslatMailem();
    // Where the picture is saved; the save dialog unless replaced. Empty cancels.
    std::function<QString()> choosePictureFile;
    std::function<std::optional<QFont>(const QFont &)> chooseFont;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCharts(QWidget *area);
    QWidget *buildSide();
    void buildFilters();
    void fill(overview::Chart chart);
    void refillFilterChart(int filter);
    void placeCharts();
    void applyFonts(const QFont &title, const QFont &label);
    void storeSettings();
    void restoreSettings();
    void stopPresentation(bool keepCaption);
    void presentStep(const overview::Presentation::Step &step);
    void setControlsEnabled(bool enabled);
    void flash(OverviewChart *chart);
    bool savePicture(QWidget &source, const QString &file);
    QString chosenPictureFile();
    void mailPicture(const QString &recipients, const QString &file);
    overview::PeriodChoice periodChoice() const;

    core::AppContext &m_context;
    shell::Shell &m_shell;
    charts::ChartSettings m_settings;
    std::unique_ptr<overview::SourceCondition> m_conditions;
    std::unique_ptr<overview::OverviewFilters> m_filters;
    std::unique_ptr<overview::OverviewFigures> m_figures;
    std::array<std::unique_ptr<core::data::TableDataset>, 3> m_filterTables;
    std::array<ui::forms::FilterButtons *, 3> m_filterButtons{};
    std::array<OverviewChart *, overview::chartCount> m_charts{};
    std::array<QWidget *, overview::chartCount> m_cells{};
    overview::OverviewLayout m_layout = overview::OverviewLayout::defaults();
    overview::Presentation m_presentation;
    std::optional<int> m_maximised;
    QWidget *m_chartArea = nullptr;
    QWidget *m_grid = nullptr;   // GridPanel1
    QWidget *m_single = nullptr; // GridPanel2
    QVBoxLayout *m_singleLayout = nullptr;
    QFrame *m_helpPanel = nullptr;
    QTextEdit *m_helpText = nullptr;
    QGroupBox *m_periodBox = nullptr;
    QButtonGroup *m_period = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QPushButton *m_recalculate = nullptr;
    QCheckBox *m_autoRefresh = nullptr;
    QPushButton *m_presentationButton = nullptr;
    QPushButton *m_mail = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_save = nullptr;
    QMenu *m_menu = nullptr;
    QTimer *m_presentationTimer = nullptr;
    QTimer *m_autoRefreshTimer = nullptr;
    QFont m_titleFont;
    QFont m_labelFont;
    bool m_presenting = false;
    bool m_restored = false;
};

} // namespace statistics
