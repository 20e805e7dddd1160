#pragma once

#include "stock/registers/MovementSummary.h"
#include "ui/forms/RegisterWindow.h"

#include <functional>
#include <memory>

class QAction;
class QLabel;

namespace core::data {
class FilterExpression;
class TableDataset;
} // namespace core::data
namespace shell {
class Shell;
}

namespace stock {

// "Evidence pohybu skladových položek": every stock document row
// (DMsklad.fftSklDokRAll), shown modally; opened for a machine its rows
// only, the user's filter narrowing that. Rows are corrected only through
// pickers.
class TfrmEvidPolozek : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    // The register's one tab by the name its declaration gives it.
    static inline const QString listTab = QStringLiteral("TabSheet1");

    // machine: the machine's number whose rows are listed; empty for all.
    TfrmEvidPolozek(core::AppContext &context, shell::Shell &shell, const QString &machine,
                    QWidget *owner = nullptr);

    core::data::TableDataset &movements() const { return m_rows; }
    // Opened for a machine: stands on the rows of that issue document (else
    // on the last row) and shows the heading above the list.
    void showMachine(const QString &document, const QString &heading);
    QLabel *heading() const { return m_heading; }

    // "export": the export wizard over the listed rows and the grid's columns.
    void exportRows();
    // "Třídit": the list in the order of that index, on the same row.
    void sortBy(const QString &index);
    // "Navigace do FIFO výdejových řádků (SklDokrPP)": the closing files on
    // the FIFO issue lines of the row's document.
    void openFifoLines();
    // "Export Tamrel": the listed rows into the file the chooser names.
    void exportJournal();
    void setExportFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }
    // "Navigace": the material card, the document, the maintenance record.
    // "Položky": the listed rows.
    void printRows();
    // "Položky sum" and the accounting summaries: the listed rows within the
    // period the print dialog asks for; the list is unfiltered afterwards.
    void printSummary(registers::MovementSummary::Kind kind);
    void openMaterial();
    void openDocument();
    void openRecord();
    // "SPUSTIT pro zaškrtnuté": the ticked back-fills over the listed rows.
    void runBackfill();
    QAction *costCentreItem() const { return m_costCentre; }
    QAction *costCentreByMachineItem() const { return m_costCentreByMachine; }
    QAction *stockAccountItem() const { return m_stockAccount; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    static constexpr int totalsLimit = 1000;
    // Opened for a machine: the footer's sum of SumaCenaMJ under 1,000 rows.
    void showMachineTotals();
    // The list's rows as a condition: its filter text, its filter bar and the
    // opener's machine; none when unfiltered.
    std::shared_ptr<const core::data::FilterExpression> listedRows() const;
    // The same as the reports' "Filtr :" line prints it; empty when unfiltered.
    QString listedCaption() const;

    core::AppContext &m_context;
    shell::Shell &m_shell;
    core::data::TableDataset &m_rows;
    const QString m_machineFilter;
    QLabel *m_heading = nullptr; // LMDDockLabel2
    std::function<QString()> m_chooseFile;
    QAction *m_costCentre = nullptr;
    QAction *m_costCentreByMachine = nullptr;
    QAction *m_stockAccount = nullptr;
};

} // namespace stock
