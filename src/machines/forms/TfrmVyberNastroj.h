#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeView;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
class FilterExpression;
class TableDataset;
} // namespace core::data
namespace shell {
class Shell;
}
namespace ui::filters {
struct FilterResult;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
class TDBFinderEdit;
} // namespace ui::forms

namespace machines {

class MachineTreeModel;

// "Výběr nástroje": the one dialog in which a tool or a machine is picked,
// over the shared picker list DMrep.fftStrojeAll (the user's rights always
// apply), as a list, as the machine tree and as the machine's photo. The
// caller makes it, may give its own condition (kept apart from whatever
// the user filters), shows it modally and on OK reads the list's current
// machine; freeing it puts the list back to the rights filter alone. Machines
// out of operation or without records are never chosen.
class TfrmVyberNastroj : public QDialog
{
    Q_OBJECT

public:
    TfrmVyberNastroj(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
    ~TfrmVyberNastroj() override;

    core::data::TableDataset &machines() const;

    // The caller's own condition ("JeNastroj = true"); empty removes it.
    void setCallerCondition(const QString &condition);
    // Stands on the caller's machine (the first one when none or not listed).
    void positionOn(const QString &evidCislo);
    // Rows ticked for "Kopie".
    void setMultiSelect(bool on);
    void setCopyVisible(bool visible);
    // The machines ticked in the list, or selected on the tree page while it
    // shows; none outside the multiple selection.
    QStringList tickedMachines() const;
    // The machines ticked, else the current one.
    QStringList chosenMachines() const;
    // Every machine the list shows under its filter, in the list's order.
    QStringList filteredMachines() const;

    // "Kopie": the current failure report onto every ticked machine.
    void copyReport();
    // A user's condition through the picker's record filter (rights joined),
    // the caller's condition kept; the tree takes it too.
    void applyUserFilter(const QString &condition);
    // A click on "Filtr".
    void filterClicked();
    void find();
    bool filterLit() const;
    // "( n )" of the machines passing the filter.
    int filteredCount();

    QTabWidget *tabs() const { return m_tabs; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QTreeView *tree() const { return m_tree; }
    QLabel *inputFilterLabel() const { return m_inputLabel; }
    QLabel *photo() const { return m_photo; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *filterButton() const;
    ui::forms::TDBFinderEdit *locateEdit() const { return m_locate; }

public Q_SLOTS:
    void accept() override;
    void done(int result) override;

private:
    void buildList(QWidget *page);
    void buildTree(QWidget *page);
    void buildBar();
    void applyDefaultFilter();
    void copyFilterToTree();
    void readTree();
    void tabChanged(int index);
    void showPhoto();
    // A confirmed or stored filter through the record filter; refused, the
    // list shows the rights filter alone.
    bool applyChosen(const ui::filters::FilterResult &result);
    core::data::Dataset &shown() const;
    bool hideOutOfOperation() const;
    QString treeLayoutFile() const;
    bool treeOn(const QString &evidCislo);
    // Closing, once no grid shows it: the shared list goes back to the user's
    // rights alone, on the machine chosen.
    void restoreList();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    std::unique_ptr<core::data::TableDataset> m_treeTable;
    // The tree's nodes, read on the columns the tree shows.
    std::unique_ptr<core::data::TableDataset> m_treeNodes;
    std::shared_ptr<const core::data::FilterExpression> m_previousRequired;
    std::shared_ptr<const core::data::FilterExpression> m_callerCondition;
    QTabWidget *m_tabs = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QTreeView *m_tree = nullptr;
    MachineTreeModel *m_treeModel = nullptr;
    QLabel *m_photo = nullptr;
    QLabel *m_photoCaption = nullptr;
    QLabel *m_inputLabel = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_locateTitle = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
    QPushButton *m_copy = nullptr;
    ui::forms::TDBFinderEdit *m_locate = nullptr;
    QString m_chosen;    // the machine chosen by OK, kept current after the reset
    int m_photoFrom = 0; // the tab whose machine the photo shows
    int m_previousTab = 0;
    // Last: the list, the tree and its model go first, then the shared list is restored.
    ui::forms::WidgetsFirst m_widgets{*this, [this] { restoreList(); }};
};

} // namespace machines
