#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QMenu;
class QPushButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace reporting {
struct ReportLayout;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
} // namespace ui::forms

namespace stock {

class TfrmUzaverka;

// The buttons and menus of the closing files: "Filtr", the stored filters
// and the find on the active tab's table; "Tisky" with the item store
// states by account and the summary by accounts; the grids' context menus
// with the header recalculation, the clearing of a header's transfers, the
// exports and the consistency check of the current period; the jump to the
// material of a row.
class ClosingRegisterTools : public QObject
{
    Q_OBJECT

public:
    // One tab's list: its table, grid and the field the find searches.
    struct TabList
    {
        core::data::TableDataset *rows = nullptr;
        ui::forms::DatasetGrid *grid = nullptr;
        QString findField;
    };

    ClosingRegisterTools(TfrmUzaverka &form, core::AppContext &context,
                         core::ScreenRegistry &screens, std::vector<TabList> lists);

    ui::forms::FilterButtons &filterButtons() const { return *m_filter; }
    QPushButton *printsButton() const { return m_prints; }
    QMenu *printMenu() const { return m_printMenu; }

    // The active tab changed: the buttons act on its list.
    void tabShown(int index);
    // The filter's lamp lit for a filter the register set itself.
    void filterSet();

    // "Položková skladová regleta" and "Sumář dle účtů" of the header the
    // user stands on.
    void printStatesByAccount();
    void printAccountSummary();
    // "Přepočet" of every header, after the question.
    void recalculateHeaders();
    // "Empty PrevodPrij, PrevodVyd" of the selected header, after the question.
    void clearTransfers();
    // "Kontrola KLEVO": the workstation names the installation
    // (StockClosing/OpeningAlignmentInstallation) and the one period
    // (StockClosing/OpeningAlignmentPeriod) it repairs, for administrators.
    void alignOpeningStates();
    bool openingStatesAlignable() const;
    // "Export SkladStavUcoAll" and "Advanced data export".
    void exportAllStates();
    void exportGrid(ui::forms::DatasetGrid &grid);
    // "Kontrola konzistence FIFO účetní úzávěrky" of the current period.
    void checkConsistency();
    // The check rows of the period beyond the tolerance, printed after a
    // check found differences.
    void printDifferences(const QString &period);
    // "Číselník mat." on the row's material.
    void openMaterial(ui::forms::DatasetGrid &grid);

    // Whether the selected header's transfers may be cleared.
    bool transfersClearable() const;

private:
    void buildButtons();
    void buildMenus();
    QMenu *menuOn(ui::forms::DatasetGrid &grid);
    // The table's rows of the selected header's period in the index's order,
    // filtered as the shown list is, printed under the layout's key.
    void printPeriod(const core::data::TableDataset &table, const QString &index,
                     const core::data::TableDataset &shown, const QString &key,
                     const std::function<reporting::ReportLayout()> &layout);
    QString period() const;
    QString printFolder() const;
    bool administrator() const;

    TfrmUzaverka &m_form;
    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    std::vector<TabList> m_lists;
    int m_active = 0;
    ui::forms::FilterButtons *m_filter = nullptr;
    QPushButton *m_prints = nullptr;
    QMenu *m_printMenu = nullptr;
};

} // namespace stock
