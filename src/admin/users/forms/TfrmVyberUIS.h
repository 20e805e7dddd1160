#pragma once

#include <QDialog>

#include <memory>

class QLabel;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class TDBFinderEdit;
} // namespace ui::forms

namespace admin::users {

// "Výběr uživatele": every user, blocked ones too, in full-name order unless
// the opener chooses another; OK answers the user of the current row.
class TfrmVyberUIS : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmVyberUIS(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmVyberUIS() override;

    // "FF$PRIMARY" (number), "ByJmeno" (login) or "byCeleJmeno" (full name).
    void setOrder(const QString &indexName);
    bool locateUser(int koduis);
    // The user of the current row; 0 when the list is empty.
    int chosenUser() const;
    // From the main menu a double-click only selects.
    void setOpenedFromMenu(bool fromMenu) { m_fromMenu = fromMenu; }

    core::data::TableDataset &users() const { return *m_users; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }

private:
    std::unique_ptr<core::data::TableDataset> m_users;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    QLabel *m_finderLabel = nullptr;
    bool m_fromMenu = false;
};

} // namespace admin::users
