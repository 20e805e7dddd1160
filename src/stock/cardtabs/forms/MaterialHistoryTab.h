#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QWidget>

#include <memory>
#include <vector>

class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace stock::cardtabs {

class BatchNumberRepair;
class MaterialHistory;

// "Uzáv.soubory" of the material card: the history grids of the current
// material, one page each, read-only. The period states are open while the
// tab shows; every other page's rows while that page shows, on their last
// row. The document lines and the receipt batches have the filter lamp and
// the stored filters; the receipt batches, at the one installation set for
// it, the repair of a batch number.
class MaterialHistoryTab : public QWidget
{
    Q_OBJECT

public:
    MaterialHistoryTab(core::AppContext &context, QWidget *parent = nullptr);
    ~MaterialHistoryTab() override;

    MaterialHistory &history() const { return *m_history; }
    QTabWidget *pages() const { return m_pages; }
    // The period states the card's tab opens while it shows.
    std::vector<core::data::TableDataset *> periodStates() const;
    ui::forms::DatasetGrid *grid(int page) const { return m_grids[std::size_t(page)]; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void pageShown(int page);
    // The one installation's "oprava" on the receipt batches' popup.
    void addBatchRepair();
    core::data::TableDataset &rowsOf(int page) const;

    core::AppContext &m_context;
    std::unique_ptr<MaterialHistory> m_history;
    std::unique_ptr<BatchNumberRepair> m_batchRepair;
    QTabWidget *m_pages = nullptr;
    std::vector<ui::forms::DatasetGrid *> m_grids;
    int m_openPage = -1;
    // The grids go before the history whose cursors they show.
    ui::forms::WidgetsFirst m_widgets{*this};
};

} // namespace stock::cardtabs
