#pragma once

#include "maintenance/workpanel/WorkersOnRecords.h"
#include "ui/forms/RegisterWindow.h"

#include <QPointer>

#include <memory>
#include <optional>

class QLabel;
class QTableWidget;

namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}

namespace maintenance {

class TfrmVicedenniUdrPanel;

// "Vícedenní (nedokončené) údržby": the performed-maintenance records still
// unfinished and the workers with a stretch running on them, each a jump to
// the record in the register; for one installation with the shop-floor
// panel in its top right corner, working on the record the list stands on.
class TfrmVicedenniUdr : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    static inline const QString listPage = QStringLiteral("TabSeznam");
    static inline const QString workersPage = QStringLiteral("TabPracovnici");

    TfrmVicedenniUdr(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
    ~TfrmVicedenniUdr() override;

    core::data::TableDataset &tblUdrzby() const { return *m_records; }
    QTableWidget *workersGrid() const { return m_workers; }
    // The embedded panel, made when it first shows; null before and for the
    // other installations.
    TfrmVicedenniUdrPanel *panel() const;
    void showPanel();

    // OdskokProvUdr: the current record of the shown tab in the register,
    // on its main tab (detail) or on its workers at the chosen worker's row.
    void OdskokProvUdr(bool vTabDetail);
    // The register's detail page named.
    void showInRegister(const QString &detailPage, bool fromWorkers = false);
    void GridPracTitleClick(int column);
    void reloadWorkers();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TfrmVicedenniUdr(std::unique_ptr<core::data::TableDataset> records, core::AppContext &context,
                     shell::Shell &shell, QWidget *owner);
    void buildWorkers();
    void tabChanged(int index);
    void placePanel();
    void refreshList();
    bool panelInstallation() const;

    shell::Shell &m_shell;
    core::data::TableDataset *m_records = nullptr;
    QTableWidget *m_workers = nullptr;
    QLabel *m_panelLabel = nullptr;
    QPointer<TfrmVicedenniUdrPanel> m_panel;
    std::vector<workpanel::WorkersOnRecords::Row> m_workerRows;
    QWidget *m_shownPage = nullptr;
};

} // namespace maintenance
