#pragma once

#include "stock/catalogue/StockLevelFilter.h"
#include "ui/forms/RegisterWindow.h"

#include <QHash>

#include <memory>

class QLabel;
class QPushButton;

namespace core {
class ScreenRegistry;
}
namespace core::data {
class MemDataset;
class TableDataset;
} // namespace core::data

namespace ui::forms {
class DatasetGrid;
}

namespace stock {

// A read-only list of stock levels over a shared dataset of the stock module,
// filtered by its opener. From the stock menu it is a view; opened by a
// screen it is a picker, and on OK the dataset's current row is the choice.
// The user's filter narrows the opener's; closing leaves the dataset
// unfiltered on the chosen row.
class StockLevelList : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    static inline const QString listTab = QStringLiteral("TabSheet1");

    ui::forms::DatasetGrid *list() const { return m_list; }
    const catalogue::StockLevelFilter &levelFilter() const { return m_filter; }
    // A list of all stores shows this title in place of its store.
    void setTitle(const QString &title);
    bool allStores() const { return m_allStores; }
    QString storeText() const;

    void accept() override;

protected:
    StockLevelList(core::AppContext &context, core::ScreenRegistry &screens,
                   core::data::TableDataset &levels, const QString &formName,
                   const QString &defaultIndex, const std::vector<ui::kit::ListColumn> &columns,
                   std::vector<ui::kit::SortColumn> sort, bool fromMenu, QWidget *owner);
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

    core::data::TableDataset &levels() const { return m_levels; }
    // "Číselník mat.": the material card on the row's material; "Přidat Nový
    // kód": the card for a new material, the list read again after it. Both
    // do nothing while a card is open.
    void showMaterial();
    void addMaterial();
    void addCatalogueButtons(bool withNew);

private:
    core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_levels;
    QString m_defaultIndex;
    catalogue::StockLevelFilter m_filter;
    ui::forms::DatasetGrid *m_list = nullptr;
    QLabel *m_store = nullptr;
    bool m_allStores = false;
};

// "Stavy na místních skladech": a row per material and store
// (DMsklad.fftSkladStavAll), red while the material's stock over all stores
// is below its overall minimum.
class TfrmStavNaSkladech : public StockLevelList
{
    Q_OBJECT

public:
    TfrmStavNaSkladech(core::AppContext &context, core::ScreenRegistry &screens, bool fromMenu,
                       QWidget *owner = nullptr);

    ~TfrmStavNaSkladech() override;

    // The print menu's entries: the list as shown and the move proposal.
    void printList();
    void printLabels();
    void printMoveProposal();
    // With UisParam.PoznSkladTamsen: the notes of the current row's material,
    // read when the user clicks their title (lime while they are the current
    // row's, yellow once the row moves on); null without the setting.
    void loadNotes();
    QPushButton *notesTitle() const { return m_notesTitle; }
    core::data::MemDataset *notes() const { return m_notes.get(); }

private:
    void addNotesPane();

    std::unique_ptr<core::data::MemDataset> m_notes;
    QPushButton *m_notesTitle = nullptr;
};

// "Stavy na místních skladech - lokace": a row per material, store and
// location (DMsklad.nxSkladStavUmistAll).
class TfrmStavNaSkladechLokace : public StockLevelList
{
    Q_OBJECT

public:
    TfrmStavNaSkladechLokace(core::AppContext &context, core::ScreenRegistry &screens,
                             bool fromMenu, QWidget *owner = nullptr);
};

} // namespace stock
