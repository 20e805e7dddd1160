#pragma once

#include "admin/service/ServiceRun.h"
#include "ui/kit/ListColumn.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QSpinBox;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class ProgressPanel;
}
namespace ui::forms {
class DatasetGrid;
}

namespace admin::archiving {

// The frame of an archiving form: the selection's editors with "OK" above,
// the read-only list of the selected live rows with its navigator, the green
// "Archivace" and the red "Odstranit vybranou " below. The form fills the
// selection bar and the list's columns and answers the three buttons.
class ArchiveSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    ~ArchiveSelectionDialog() override;

    QPushButton *okButton() const { return m_ok; }
    QPushButton *archiveButton() const { return m_archive; }
    QPushButton *removeButton() const { return m_remove; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // The main window's progress strip, which shows how a run goes.
    void setProgressPanel(shell::ProgressPanel *panel) { m_progress = panel; }

protected:
    // The list shows table in the order of index.
    ArchiveSelectionDialog(core::AppContext &context, const QString &table, const QString &index,
                           QWidget *owner);

    // Where the form puts the editors of its selection, before "OK".
    QHBoxLayout *selectionBar() const { return m_selection; }
    void setListColumns(const std::vector<ui::kit::ListColumn> &columns, const char *context);
    core::data::TableDataset &rows() const { return *m_rows; }
    // A further button of the form, beside "Odstranit vybranou ".
    void addButton(QPushButton *button);
    core::AppContext &context() const { return m_context; }
    // The list and the program's shared view of the same table read again
    // after a run (the shared one only when open).
    void refreshAfterRun(core::data::TableDataset &shared);

    // A selection by a range of key numbers: the label, the "from" editor, the
    // separator and the "to" editor in the selection bar, preset to the first
    // and the last key of the list.
    void addKeyRange(const QString &label, const QString &separator, const QString &keyField);
    QSpinBox *rangeFrom() const { return m_rangeFrom; }
    QSpinBox *rangeTo() const { return m_rangeTo; }
    // "OK" of a key range: the list shows the rows of the range.
    void applyKeyRange();
    // The range "OK" chose; none before it (every row).
    std::optional<std::pair<int, int>> chosenKeyRange() const;

    // A run of the archiving frame (runArchiving) that tells its steps and
    // bar on the progress strip, shown for the length of the run.
    bool runWithProgress(const QString &failureText,
                         const std::function<void(const service::RunProgress &)> &work);

    virtual void applySelection() = 0;
    virtual void archiveSelection() = 0;
    virtual void removeCurrent() = 0;

private:
    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_rows;
    QHBoxLayout *m_selection = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_archive = nullptr;
    QPushButton *m_remove = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QSpinBox *m_rangeFrom = nullptr;
    QSpinBox *m_rangeTo = nullptr;
    bool m_ranged = false;
    shell::ProgressPanel *m_progress = nullptr;
};

} // namespace admin::archiving
