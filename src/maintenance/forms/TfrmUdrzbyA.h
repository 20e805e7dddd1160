#pragma once

#include "maintenance/forms/MaintenanceRegisterPrints.h"
#include "ui/forms/RegisterWindow.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <span>

class QMenu;
class QTabWidget;

namespace core::data {
class Dataset;
class FilterExpression;
class TableDataset;
} // namespace core::data
namespace core::modules {
class TDMarchiv;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class ScreenDesigner;
}
namespace ui::kit {
struct ListColumn;
}

namespace maintenance::archive {
class ArchiveInvoiceLines;
}

namespace maintenance {

class ArchiveMainTab;
class ArchiveWorkTab;

// The archive of performed maintenance ("ARCHIV provedených údržeb"): the
// list of DMarchiv.fftUdrzbyA under the user's rights, with its filter lamp
// and stored filters, the jumps to the kind and the machine card, its
// exports and prints, and the archived record's detail with its tabs. One
// instance, kept hidden between showings. Every opening clears the user's
// filter and stands on the last record; the machine card's opening
// (machineCardCall) keeps the machines it set on the list as the base every
// user filter is joined to.
class TfrmUdrzbyA : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    using Print = MaintenanceRegisterPrints::Print;

    static inline const QString formName = QStringLiteral("TfrmUdrzbyA");
    static inline const QString menuItem = QStringLiteral("ARCHIV1");
    // The per-user customisation rows' form.
    static inline const QString formCustomisation = QStringLiteral("frmUdrzbyA");
    // The machine card's argument: the list's required condition is its base.
    static inline const QString machineCardCall = QStringLiteral("machines");

    TfrmUdrzbyA(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
    ~TfrmUdrzbyA() override;

    void opened(const core::ScreenCall &call) override;

    void showKind();
    void showMachineCard();
    // "Export": "Seznam" the columns the list shows, "Soubor" every field.
    void exportList(bool shownColumns);
    void setExportFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }
    void print(Print print);

    QMenu *printMenu() const { return m_printMenu; }
    QMenu *exportMenu() const { return m_exportMenu; }
    // The detail's tabs, built now when the detail has not shown yet.
    QTabWidget *detailTabs();
    ArchiveMainTab *mainTab() const { return m_mainTab; }
    ArchiveWorkTab *workTab() const { return m_workTab; }
    ui::forms::DatasetGrid *grid() const { return masterGrid(); }
    // The task's report from the machine's failure reports, saved at once.
    void pickTaskReport();
    // The invoice-number cell's "…": the invoice screen, its chosen invoice
    // taken by the current invoice line (left in edit).
    void pickInvoice();
    // The detail grids back on their first column (material: its second), so
    // no cell editor stays open over a record that moves or filters away.
    void resetDetailGrids();
    // "Editor formuláře" and the Insert key: the run-time designer.
    ui::forms::ScreenDesigner *designer() const { return m_designer; }

public Q_SLOTS:
    // Closing asks about a pending invoice line too (its rows exist only
    // with the detail).
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildList();
    void buildOutputs();
    void buildDetail();
    // The detail's pages beside the main and work tabs and the documents.
    void buildMaterialPage(core::modules::TDMarchiv &archive);
    // The invoice lines that name the archived record.
    void buildInvoicePage(core::data::TableDataset &record);
    QTabWidget *buildEwoPage(core::modules::TDMarchiv &archive);
    void buildTasksPage(core::modules::TDMarchiv &archive);
    // A detail grid of the columns its rows hold.
    ui::forms::DatasetGrid *detailGrid(core::data::Dataset &rows, const QString &name,
                                       std::span<const ui::kit::ListColumn> columns);
    void addDetailPage(QWidget *sheet, const QString &name, const QString &caption);
    void showDetailPage(const QString &name);
    // The datasets a detail page opens while it shows.
    std::vector<core::data::Dataset *> pageRows(const QString &name) const;
    void detailPageChanged(int index);
    // The material grid's "…": the catalogue for KodMat, the module tree
    // for KodModul.
    void pickMaterialField(const QString &field);
    bool costsHidden() const;
    // Each button under the widget resets the detail grids before it acts.
    void resetBefore(QWidget *buttons);
    void hideCosts();

    shell::Shell &m_shell;
    QPointer<QObject> m_shellAlive;
    // The machine card's machines, required under every filter.
    std::shared_ptr<const core::data::FilterExpression> m_base;
    QMenu *m_printMenu = nullptr;
    QMenu *m_exportMenu = nullptr;
    QTabWidget *m_detailTabs = nullptr;
    int m_shownPage = -1;
    ArchiveMainTab *m_mainTab = nullptr;
    ArchiveWorkTab *m_workTab = nullptr;
    core::data::TableDataset *m_invoices = nullptr;
    std::unique_ptr<archive::ArchiveInvoiceLines> m_invoiceLines;
    ui::forms::DatasetGrid *m_materialGrid = nullptr;
    ui::forms::DatasetGrid *m_taskGrid = nullptr;
    std::function<QString()> m_chooseFile;
    ui::forms::ScreenDesigner *m_designer = nullptr;
};

} // namespace maintenance
