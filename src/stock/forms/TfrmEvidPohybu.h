#pragma once

#include "stock/registers/DocumentCorrections.h"
#include "stock/registers/DocumentRegisterOpening.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "ui/forms/RegisterWindow.h"

#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QMenu;

namespace core::data {
class PostScope;
class TableDataset;
} // namespace core::data
namespace core::modules {
class TDMsklad;
}
namespace ui::forms {
class DocumentsTab;
class FilterButtons;
} // namespace ui::forms
namespace shell {
class Shell;
}

namespace stock {

// "Evidence skladových dokladů": the fixed documents' heads over the shared
// DMsklad.fftSklDokH with the current head's rows below, shown modally. The
// opening names the heads (a condition kept apart from the user's filter,
// which only narrows it), the caption and the mode; the price and period
// modes work on a row cursor of the form's own (tblSklDokR).
class TfrmEvidPohybu : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    // The register's tabs by the names its declaration gives them.
    static inline const QString listPage = QStringLiteral("TabSheet1");
    static inline const QString documentsPage = QStringLiteral("TabSheet2");

    TfrmEvidPohybu(core::AppContext &context, shell::Shell &shell,
                   registers::DocumentRegisterOpening opening, QWidget *owner = nullptr);
    ~TfrmEvidPohybu() override;

    core::data::TableDataset &heads() const { return m_heads; }
    core::data::TableDataset &rows() const { return m_rows; }
    // The price and period modes' own rows; null in the others.
    core::data::TableDataset *priceRows() const { return m_priceRows.get(); }
    ui::forms::DatasetGrid *rowGrid() const { return m_rowGrid; }
    ui::forms::DatasetGrid *priceGrid() const { return m_priceGrid; }
    QMenu *periodMenu() const { return m_periodMenu; }
    ui::forms::DocumentsTab *documentsTab() const { return m_documents; }
    // "Filtr" and the stored filters of the rows below the heads.
    ui::forms::FilterButtons *rowFilter() const { return m_rowFilter; }

    // Stands on the head of that number (a jump onto a document); on the
    // last head when none has it.
    void standOn(const QString &number);

    // The period menu's items: the current head into the period.
    void movePeriod(const QString &period);
    // "Vše (Uco dle DatumPoh)": every listed head by its movement date.
    void moveAllByMovementDate();
    // "Naplnit do cen CenaPlan z MatCis": the current document, or every
    // listed one.
    void fillPlannedPrices(bool allListed);
    // "Údržby": the maintenance record of the document.
    void openRecord();
    // "Číselník mat.": the material card on the row's material.
    void openMaterial();
    // The partner column's button: the head's partner from the partners
    // register (and the rows' in the price and period modes).
    void choosePartner();
    // The print button: the current document titled by its kind.
    void printDocument();
    // "Seznam": the listed heads.
    void printList();
    // "Etikety": the current document's labels.
    void printLabels();
    // "Export Barcode1.dbf": the current document's rows, or every listed
    // document's.
    void exportLabelData(bool allListed);
    // Where the label data file goes when the user has no print-to-file
    // folder; empty gives up.
    void setFolderChooser(std::function<QString()> choose) { m_chooseFolder = std::move(choose); }

protected:
    void done(int result) override;

private:
    void buildRows();
    void buildPriceRows();
    void buildPeriodMenu();
    void buildPrintButtons(QBoxLayout &buttons, QWidget *parent);
    registers::Changer changer() const;
    registers::DocumentKey currentDocument() const;
    QList<registers::DocumentKey> listedDocuments();
    void reread();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    core::modules::TDMsklad &m_stock;
    registers::DocumentRegisterOpening m_opening;
    core::data::TableDataset &m_heads;
    core::data::TableDataset &m_rows;
    std::unique_ptr<core::data::TableDataset> m_priceRows;
    std::unique_ptr<core::data::PostScope> m_rowPost;
    registers::DocumentCorrections m_corrections;
    ui::forms::DatasetGrid *m_rowGrid = nullptr;
    ui::forms::DatasetGrid *m_priceGrid = nullptr;
    QMenu *m_periodMenu = nullptr;
    core::services::DesktopServicesOpener m_opener;
    ui::forms::DocumentsTab *m_documents = nullptr;
    ui::forms::FilterButtons *m_rowFilter = nullptr;
    std::function<QString()> m_chooseFolder;
};

} // namespace stock
