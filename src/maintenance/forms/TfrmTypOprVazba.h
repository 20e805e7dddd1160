#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace ui::forms {
class DatasetGrid;
class ListFilterButtons;
class TDBFinderEdit;
} // namespace ui::forms

namespace maintenance {

// The allowed combinations of repair types: pairs of levels 1-2
// ("TfrmTypOprVazba", table TypOpr1v2) or triples of levels 1-2-3
// ("TfrmTypOprVazba2", TypOpr1v2v3). "Seznam" lists and edits the links,
// "Vytvořit vazby" creates every combination of the ticked types at once
// (RepairTypeLinks). One class for both twins: they differ only in the number
// of levels.
class TfrmTypOprVazba : public QDialog
{
    Q_OBJECT

public:
    // levels: 2 (pairs) or 3 (triples).
    TfrmTypOprVazba(core::AppContext &context, int levels, QWidget *owner = nullptr);
    ~TfrmTypOprVazba() override;

    int levels() const { return m_levels; }
    core::data::TableDataset &links() const { return *m_links; }
    ui::forms::DatasetGrid *listGrid() const { return m_listGrid; }
    ui::forms::DatasetGrid *selectionGrid(int level) const
    {
        return m_selection[size_t(level - 1)];
    }
    QPushButton *createButton() const { return m_create; }
    QProgressBar *progress() const { return m_progress; }
    QTabWidget *tabs() const { return m_tabs; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }

    // "Vytvořit vazby": every ticked combination not stored yet; the ticks go
    // in every case.
    void createLinks();

private:
    QWidget *buildList();
    QWidget *buildSelection();
    // After a title click: the find edit takes the column of a stored field.

    core::AppContext &m_context;
    int m_levels;
    std::unique_ptr<core::data::TableDataset> m_links;
    std::array<std::unique_ptr<core::data::TableDataset>, 3> m_types;
    std::array<ui::forms::DatasetGrid *, 3> m_selection{};
    ui::forms::DatasetGrid *m_listGrid = nullptr;
    ui::forms::ListFilterButtons *m_filters = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    QLabel *m_finderLabel = nullptr;
    QPushButton *m_create = nullptr;
    QProgressBar *m_progress = nullptr;
    QTabWidget *m_tabs;
};

} // namespace maintenance
