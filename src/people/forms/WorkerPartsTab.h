#pragma once

#include <QWidget>

#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::filters {
struct FilterResult;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
} // namespace ui::forms

namespace people {

// The tab "Spotřebované díly" of the workers register: the stock rows issued
// to the current worker, those whose Dim4 holds his personal number. A filter
// of the dialog narrows them and never widens them.
class WorkerPartsTab : public QWidget
{
    Q_OBJECT

public:
    WorkerPartsTab(core::AppContext &context, QWidget *page);
    ~WorkerPartsTab() override;

    core::data::TableDataset &parts() const { return *m_parts; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    ui::forms::FilterButtons *filterButtons() const { return m_filter; }

    // The tab shows: the worker's rows from the last; it is left: closed.
    void shown();
    void left();
    // A confirmed filter of the dialog within the worker's rows; a text that
    // does not compile alone is refused with its error.
    bool applyFilter(const ui::filters::FilterResult &result);

private:
    QString workerCondition() const;
    void showRows(const QString &filter);

    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_parts;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::FilterButtons *m_filter = nullptr;
};

} // namespace people
