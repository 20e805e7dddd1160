#pragma once

#include "admin/users/MachineRightsFilters.h"
#include "admin/users/MachinesPreview.h"
#include "core/log/VypisLog.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class QueryDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace admin::users {

// "Práva přístupu ke strojům": which machines each user sees, as a machine
// filter given to the ticked users (a stored filter, all, none or another
// user's), with the tools that test, refresh, re-link and export them.
class TfrmStrojeRights : public QDialog
{
    Q_OBJECT

public:
    // `positionOn`: the user the list opens on (a user just created), 0 for none.
    TfrmStrojeRights(core::AppContext &context, int positionOn, QWidget *owner = nullptr);
    ~TfrmStrojeRights() override;

    ui::forms::DatasetGrid *usersGrid() const { return m_grid; }
    QPlainTextEdit *filterMemo() const { return m_memo; }
    QPushButton *storedFilterButton() const { return m_stored; }
    QPushButton *allButton() const { return m_all; }
    QPushButton *noneButton() const { return m_none; }
    QComboBox *templateBox() const { return m_template; }
    QPushButton *templateButton() const { return m_templateOk; }
    QCheckBox *hideOutOfService() const { return m_hideOutOfService; }
    QAction *testAction() const { return m_test; }
    QAction *refreshAction() const { return m_refresh; }
    QAction *relinkAction() const { return m_relink; }
    QAction *exportAction() const { return m_export; }
    QAction *quoteAction() const { return m_quote; }
    QAction *convertAction() const { return m_convert; }
    QTabWidget *tabs() const { return m_tabs; }
    ui::forms::DatasetGrid *machinesGrid() const { return m_machinesGrid; }
    QLabel *machinesTitle() const { return m_machinesTitle; }

    // Asks where the export goes; empty cancels. The default is a save dialog.
    std::function<QString()> chooseExportFile;
    std::function<void(const QString &)> openWorkbook;

private:
    // The ticked users, or the selected one when none is ticked.
    QList<int> chosenUsers() const;
    int currentUser() const;
    void chooseStoredFilter();
    void giveAll();
    void giveFromTemplate();
    void afterChange();
    void showFilter();
    QWidget *buildMachinesPage();
    void showMachines();
    void exportFilters();
    void convertCostCentres();
    void run(const std::function<void()> &action);

    core::AppContext &m_context;
    core::log::VypisLog m_ownLog; // when no data modules share theirs
    std::unique_ptr<MachineRightsFilters> m_rights;
    std::unique_ptr<core::data::QueryDataset> m_users;
    std::unique_ptr<MachinesPreview> m_preview;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_machinesPage = nullptr;
    QLabel *m_machinesTitle = nullptr;
    QLabel *m_machinesCount = nullptr;
    ui::forms::DatasetGrid *m_machinesGrid = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QPushButton *m_stored = nullptr;
    QPushButton *m_all = nullptr;
    QPushButton *m_none = nullptr;
    QComboBox *m_template = nullptr;
    QPushButton *m_templateOk = nullptr;
    QCheckBox *m_hideOutOfService = nullptr;
    QAction *m_test = nullptr;
    QAction *m_refresh = nullptr;
    QAction *m_relink = nullptr;
    QAction *m_export = nullptr;
    QAction *m_quote = nullptr;
    QAction *m_convert = nullptr;
};

} // namespace admin::users
