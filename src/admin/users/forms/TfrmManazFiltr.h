/*
 * Declares a dialog that pairs saved-filter entries with users through two grids, one over a
 * MemDataset and one over a QueryDataset. The public accessors only hand out the widget pointers.
 * The private methods read the ticked rows or the current row and rebuild the lists. The manager,
 * the entries and both datasets are members, so they live as long as the dialog object.
 */
#pragma once

#include "admin/users/SavedFilterManager.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
class QueryDataset;
} // namespace core::data
namespace ui::forms {
class DatasetGrid;
}

namespace admin::users {

// "Manažer uživatelských filtrů": every distinct saved filter with the users
// holding it; filters given to or taken from the ticked users, copies of one
// number brought into line, locked, cleaned of line breaks or deleted.
class TfrmManazFiltr : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmManazFiltr(core::AppContext &context, QWidget *owner = nullptr);
    // Only declared here because the unique_ptr members point to classes this header merely
    // forward-declares. The definition has to stand where MemDataset and QueryDataset are complete
    // types.
    ~TfrmManazFiltr() override;

    ui::forms::DatasetGrid *filterGrid() const { return m_filterGrid; }
    ui::forms::DatasetGrid *usersGrid() const { return m_usersGrid; }
    QPlainTextEdit *filterMemo() const { return m_memo; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *lockButton() const { return m_lock; }
    QPushButton *sameNumberButton() const { return m_sameNumber; }
    QPushButton *whitespaceButton() const { return m_whitespace; }
    QComboBox *templateBox() const { return m_template; }
    QPushButton *templateButton() const { return m_templateOk; }
    QToolButton *printButton() const { return m_print; }

private:
    void rebuild();
    std::vector<SavedFilterManager::Entry> tickedFilters() const;
    QList<int> tickedUsers() const;
    const SavedFilterManager::Entry *currentEntry() const;
    void run(const std::function<void()> &action);

    // Held by reference, so the context must outlive the dialog.
    core::AppContext &m_context;
    SavedFilterManager m_manager;
    std::vector<SavedFilterManager::Entry> m_entries;
    std::unique_ptr<core::data::MemDataset> m_filters;
    std::unique_ptr<core::data::QueryDataset> m_users;
    // The widget pointers start as null, so an accessor called before its widget is made returns
    // null, not an indeterminate value.
    ui::forms::DatasetGrid *m_filterGrid = nullptr;
    ui::forms::DatasetGrid *m_usersGrid = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_lock = nullptr;
    QPushButton *m_sameNumber = nullptr;
    QPushButton *m_whitespace = nullptr;
    QComboBox *m_template = nullptr;
    QPushButton *m_templateOk = nullptr;
    QToolButton *m_print = nullptr;
};

} // namespace admin::users
