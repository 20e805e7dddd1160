#pragma once

#include "core/data/EventListeners.h"

#include <QDialog>

#include <memory>
#include <vector>

class QTabWidget;

namespace core {
class Prompt;
class ScreenRegistry;
struct ShellValues;
} // namespace core
namespace core::data {
class Field;
}
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace ui::forms {
class DatasetGrid;
class TitleSort;
} // namespace ui::forms
namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules

namespace machines {

class CodeTreePanel;

// The module tree: from the main menu its editor (add, delete, move and copy
// by drag into a module group, the node's cells below the tree), opened by a
// screen the module picker whose double-click confirms. The caller's group,
// when it has one, restricts the tree with a bound condition.
class TfrmModuly : public QDialog
{
    Q_OBJECT

public:
    // The cells' pickers of the stock screens: the registry opens them, the
    // material card answers in the values, the store locations' picker
    // leaves its choice on the shared list of every store's locations.
    struct StockPickers
    {
        const core::ScreenRegistry &screens;
        core::ShellValues &values;
        core::data::TableDataset &storeLocations;
    };

    TfrmModuly(core::modules::TDM &dm, core::modules::TDM2 &dm2, StockPickers pickers,
               core::Prompt &prompt, bool fromMenu, QWidget *owner = nullptr);
    ~TfrmModuly() override;

    CodeTreePanel *panel() const { return m_panel; }
    // The editor's tabs "Detail" (the tree) and "Seznam" (the flat list); null in a picker.
    QTabWidget *tabs() const { return m_tabs; }
    core::data::TableDataset *list() const { return m_list.get(); }
    ui::forms::DatasetGrid *listGrid() const { return m_listGrid; }
    // A title click on the list: its order by the column's index.
    void sortListBy(const QString &field);
    // Shows only the group's modules (empty: all of them).
    void restrictToGroup(const QString &group);
    // Copies the nodes with their subtrees under the target into a group
    // asked of the user; false when nothing was copied.
    bool copyNodes(const QList<qint64> &ids, qint64 target);
    // The group last entered for a copy in this program run.
    static QString &copyGroup();

    // The administrator's commands; false, after telling why, for anyone else.
    bool runConsistency();
    bool setAutoInc();
    bool deleteStray();
    // The pickers of the module's group, risk task, type, spare part and
    // store location: the chosen code is written into the current module and
    // posted.
    bool pickGroup();
    bool pickRisk();
    bool pickType();
    bool pickPart();
    bool pickLocation();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool administratorOnly();
    // A typed risk or type code must be in its code list.
    void checkCode(core::data::Field &field, const QString &list, const QString &key);

    // Writes the picker's choice (its dataset's key) into the module's field.
    bool takeChoice(QDialog &picker, core::data::Dataset &list, const QString &key,
                    const QString &field);
    // Writes a chosen code into the current module's field and posts it.
    bool writeChoice(const QString &field, const QVariant &chosen);

    core::modules::TDM &m_dm;
    core::modules::TDM2 &m_dm2;
    std::vector<core::data::Subscription> m_checks;
    void buildList();
    void showList();

    std::unique_ptr<core::data::TableDataset> m_list;
    ui::forms::DatasetGrid *m_listGrid = nullptr;
    ui::forms::TitleSort *m_sort = nullptr;
    QTabWidget *m_tabs = nullptr;
    bool m_running = false;
    bool m_stop = false;
    StockPickers m_stock;
    core::Prompt &m_prompt;
    bool m_fromMenu;
    CodeTreePanel *m_panel = nullptr;
};

} // namespace machines
