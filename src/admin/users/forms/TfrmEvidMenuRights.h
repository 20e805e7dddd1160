#pragma once

#include "admin/users/MenuRightsRegister.h"

#include <QDialog>
#include <QHash>

#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace reporting {
class ReportingServices;
}
namespace ui::forms {
class DatasetGrid;
class TDBFinderEdit;
class FilterButtons;
} // namespace ui::forms

namespace admin::users {

class MenuRightsPrint;

// "Evidence MenuRights": every user's rights to main-menu items; a double
// click switches a right, the form's menu bar shows the rights of the current
// row's user, and the rights of a template user are copied to another user.
class TfrmEvidMenuRights : public QDialog
{
    Q_OBJECT

public:
    // Without print services the print button is disabled.
    TfrmEvidMenuRights(core::AppContext &context, reporting::ReportingServices *prints,
                       QWidget *owner = nullptr);
    ~TfrmEvidMenuRights() override;

    core::data::TableDataset &rows() { return *m_rows; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QMenuBar *menuCopy() const { return m_bar; }
    QAction *copyAction(const QString &item) const { return m_actions.value(item.toLower()); }
    QLabel *userLabel() const { return m_userLabel; }
    QComboBox *templateList() const { return m_template; }
    QComboBox *targetList() const { return m_target; }
    QToolButton *printButton() const { return m_print; }
    ui::forms::TDBFinderEdit *locateEdit() const { return m_locate; }
    QPushButton *filterButton() const;
    QPushButton *storedFiltersButton() const;

    void toggleCurrent();
    void copyFromTemplate();
    // The register's row of the current user for a menu item, as when the
    // mouse rests on the item in the menu copy.
    void followItem(const QString &item);

private:
    // The constructor's pieces, top to bottom under the menu copy.
    void openRows();
    void buildGrid();
    // The navigator, locate, find, filters and print.
    QHBoxLayout *buildTools();
    // The rights copied from one user to another.
    QGroupBox *buildTemplateCopy();
    QHBoxLayout *buildBottomButtons();
    void buildMenuCopy();
    void refreshMenuCopy();
    void fillTemplates();
    void fillTargets();
    const MenuRightsRegister::User *chosen(const QComboBox *list) const;

    core::AppContext &m_context;
    MenuRightsRegister m_register;
    std::unique_ptr<MenuRightsPrint> m_printing;
    std::unique_ptr<core::data::TableDataset> m_rows;
    std::vector<MenuRightsRegister::User> m_users;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QMenuBar *m_bar = nullptr;
    QHash<QString, QAction *> m_actions;
    QLabel *m_userLabel = nullptr;
    QComboBox *m_template = nullptr;
    QComboBox *m_target = nullptr;
    QToolButton *m_print = nullptr;
    QLabel *m_locateLabel = nullptr;
    ui::forms::TDBFinderEdit *m_locate = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
    int m_shownUser = -1;
    bool m_refreshing = false;
};

} // namespace admin::users
