#pragma once

#include "admin/users/FailureReportRights.h"

#include <QDialog>

#include <functional>
#include <memory>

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

// "Práva pro práci s Hlášeními": the six rights filters of failure reports
// of each user, taken from the administrator's own stored filters.
class TfrmFiltrHlas : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFiltrHlas(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmFiltrHlas() override;

    ui::forms::DatasetGrid *usersGrid() const { return m_grid; }
    QTabWidget *tabs() const { return m_tabs; }
    QPushButton *chooseButton() const { return m_choose; }
    QPushButton *clearButton() const { return m_clear; }
    QPushButton *exportButton() const { return m_export; }

    // Asks where the export goes; an empty answer cancels. The default asks
    // with a save dialog.
    std::function<QString()> chooseExportFile;
    // Opens the written workbook; the default opens it in its program.
    std::function<void(const QString &)> openWorkbook;

private:
    void chooseFilter();
    void clearFilter();
    QList<int> tickedUsers() const;
    void exportUsers();
    void afterChange();

    core::AppContext &m_context;
    FailureReportRights m_rights;
    std::unique_ptr<core::data::QueryDataset> m_users;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QTabWidget *m_tabs = nullptr;
    QPushButton *m_choose = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_export = nullptr;
};

} // namespace admin::users
