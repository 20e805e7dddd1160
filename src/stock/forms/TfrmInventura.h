#pragma once

#include "ui/forms/RegisterWindow.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
class TDBFinderEdit;
class TitleSort;
} // namespace ui::forms

namespace stock::taking {
class StayAwake;
}

namespace stock {

// What the stock-taking form needs from the running program.
struct StockTakingServices
{
    // The preliminary closing of the current period, silent; false when it
    // did not complete.
    std::function<bool()> preliminaryClosing;
    // The running stock set from the current period, unattended.
    std::function<void()> recalculateStock;
    // The store list standing on current (the first when empty); the chosen
    // store's number, empty when none was chosen.
    std::function<QString(const QString &current)> chooseStore;
    // The material catalogue standing on current; the chosen material's code,
    // empty when none was chosen (the catalogue's dataset stands on it).
    std::function<QString(const QString &current)> chooseMaterial;
    // Connections to the database now (the application server left out).
    std::function<int()> connectedClients;
};

// "Inventura": the stock-takings (headers) with the rows of the one the user
// stands on, per stock card or, where stock is kept per location, per
// location; START, KONEC, the reader import, the procedures, the prints and,
// for administrators, the re-valuation and its repairs. Rows of an ended
// stock-taking are read-only.
class TfrmInventura : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmInventura(core::AppContext &context, StockTakingServices services,
                  QWidget *owner = nullptr);
    ~TfrmInventura() override;

    void btnStartClick();
    void endWithDocuments();
    void endWithoutDocuments();
    void btnCteckaClick();
    void clearCounts();
    void copyBook();
    void rollUp();
    void checkCodes();
    void deleteRows();
    // The pickers of a hand-added row: each fills its field only while it
    // is empty, so a row from START keeps its store and material.
    void pickStore();
    void pickMaterial();
    // The location grid's: the row's store's locations; OK writes the
    // chosen one and posts the row.
    void pickLocation();
    // The re-valuation of the current stock-taking's period, as the
    // accounting closing runs it.
    void revalue();
    void fillPeriod();
    void fillDocuments();

    // The prints of the print menu, each printed, opened in the designer or
    // put back to its built-in layout.
    enum class PrintUse { Print, Design, Reset };
    void printList(PrintUse use = PrintUse::Print);
    void printLabels(PrintUse use = PrintUse::Print);
    void printResult(bool byAccount, PrintUse use = PrintUse::Print);

    // The rows' export wizard (over the grid's columns).
    void exportRows();

    QPushButton *button(const QString &name) const;
    ui::forms::FilterButtons *rowsFilter() const { return m_filter; }
    ui::forms::TDBFinderEdit *locateEdit() const { return m_locate; }
    ui::forms::DatasetGrid *rowsGrid() const { return m_rowsGrid; }
    core::data::TableDataset &rows() const;

private:
    void buildButtons(QWidget *page);
    // The header's rows by their state, the rows' editable columns marked.
    void paintGrids();
    // The row grid's location box: the current row's store's locations.
    std::vector<std::pair<QString, QString>> locationsOfRowStore() const;
    // Below the rows: the locate edit, the filter lamp and stored filters,
    // find and export; a title click sorts and points the locate edit.
    void buildRowTools(QWidget *page, core::data::TableDataset &list);
    // The rows by store, as START and both ends leave them.
    void sortByStore();
    // START / KONEC / the reader / "Procedury" as the newest header stands.
    void setButtons();
    // Rows of an ended stock-taking are read-only.
    void headerMoved();
    void reread();
    int currentHeader() const;
    bool locations() const { return m_locations; }
    void run(const std::function<void()> &work, bool byStore = false);

    StockTakingServices m_services;
    std::unique_ptr<taking::StayAwake> m_awake;
    bool m_locations = false;
    bool m_initRight = false;
    bool m_rowsEnded = false;
    ui::forms::DatasetGrid *m_headerGrid = nullptr;
    ui::forms::DatasetGrid *m_rowsGrid = nullptr;
    QLabel *m_locateTitle = nullptr;
    ui::forms::TDBFinderEdit *m_locate = nullptr;
    ui::forms::TitleSort *m_sort = nullptr;
    ui::forms::FilterButtons *m_filter = nullptr;
};

} // namespace stock
