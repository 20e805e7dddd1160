#pragma once

#include "ui/forms/RegisterWindow.h"

#include <QPointer>

#include <memory>
#include <optional>

class QLabel;

namespace core::data {
class QueryDataset;
class TableDataset;
} // namespace core::data
namespace ui::forms {
class DatasetGrid;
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
    ui::forms::DatasetGrid *workersGrid() const { return m_workers; }
    // qPrac: the open stretches the workers tab lists.
    core::data::QueryDataset &workers() const { return *m_workerRows; }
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
    // The row the workers tab stands on.
    struct WorkerRow
    {
        QString machine, kind;
        quint32 pc = 0;
        QVariant worker, day, from;
    };
    std::optional<WorkerRow> chosenWorker() const;
    // The workers' order; each new list starts by surname.
    struct WorkersOrder
    {
        QString field = QStringLiteral("Prijmeni");
        bool descending = false;
    };

    shell::Shell &m_shell;
    core::data::TableDataset *m_records = nullptr;
    ui::forms::DatasetGrid *m_workers = nullptr;
    core::data::QueryDataset *m_workerRows = nullptr;
    QLabel *m_panelLabel = nullptr;
    QPointer<TfrmVicedenniUdrPanel> m_panel;
    QWidget *m_shownPage = nullptr;
    WorkersOrder m_workersOrder;
};

} // namespace maintenance
