#pragma once

#include "costs/invoices/CsvInvoiceImport.h"

#include <QDialog>

class QPushButton;
class QToolButton;

namespace core {
struct AppContext;
}
namespace shell {
class ProgressPanel;
}

namespace costs {

// "Import Faktur na externí náklady": the CSV file of received invoices,
// imported plainly or tied to orders (three modes), by the user's
// UisParam.ImpFEFTNHobj. Closes itself after a finished run.
class TfrmImportFaktExt : public QDialog
{
    Q_OBJECT

public:
    // progress: the main window's strip, none in a test.
    TfrmImportFaktExt(core::AppContext &context, shell::ProgressPanel *progress,
                      QWidget *owner = nullptr);

    // The file the imports read ("FAKQVX.csv" in the working folder until
    // one is chosen).
    const QString &file() const { return m_file; }
    void setFile(const QString &path) { m_file = path; }

    QPushButton *importButton() const { return m_import; }
    QToolButton *orderImportButton() const { return m_importOrders; }

    void btnVyplnCSVClick();
    void btnImportClick();
    // vMenu 1 lists, 2 overwrites, 3 adds only new invoices.
    void ImportObj(int vMenu);

private:
    void runImport(invoices::CsvInvoiceImport::Mode mode);

    core::AppContext &m_context;
    shell::ProgressPanel *m_progress;
    invoices::BreakdownUser m_user;
    QString m_file;
    QPushButton *m_import = nullptr;
    QToolButton *m_importOrders = nullptr;
};

} // namespace costs
