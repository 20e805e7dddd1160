#pragma once

#include "core/services/forms/DesktopServicesOpener.h"
#include "costs/invoices/InvoiceData.h"
#include "ui/forms/RegisterWindow.h"

#include <functional>

class QAction;
class QLayout;
class QPushButton;
class QToolButton;

namespace core::modules {
class TDMdiag;
}
namespace shell {
class ProgressPanel;
}
namespace core::data {
class Dataset;
}
namespace ui::forms {
class DatasetGrid;
class DocumentsTab;
} // namespace ui::forms
namespace ui::widgets {
class RichTextField;
}

namespace costs {

class InvoiceScreenTools;

// "Faktury na externí náklady": the invoices of outside firms (DMdiag.nxFEXTNH)
// with their breakdown rows (nxFEXTNR) and documents, declared on the register
// piece and always shown modally. The breakdown, import and storno commands
// run the invoice operations on the current invoice and then read the lists
// again. Shown by a screen it is a picker: OK leaves the chosen invoice current.
class TfrmExtNakl : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    // The register's tabs by the names its declaration gives them.
    static inline const QString listTab = QStringLiteral("TabSheet1");
    static inline const QString documentsTab = QStringLiteral("TabSheet2");

    // progress: the main window's strip the imports show, none in a test.
    TfrmExtNakl(core::AppContext &context, core::ScreenRegistry &screens,
                shell::ProgressPanel *progress, QWidget *owner = nullptr);
    ~TfrmExtNakl() override;

    ui::forms::DatasetGrid *rowGrid() const { return m_rowGrid; }
    ui::widgets::RichTextField *invoiceText() const { return m_invoiceText; }
    ui::widgets::RichTextField *rowText() const { return m_rowText; }
    QAction *reformat() { return reformatAction(); }
    QPushButton *recalculationButton() const { return m_recalculate; }
    QToolButton *generateButton() const { return m_generate; }
    QPushButton *completeButton() const { return m_complete; }
    QPushButton *stornoButton() const { return m_storno; }
    QPushButton *importButton() const { return m_import; }
    QPushButton *exportButton() const { return m_export; }
    ui::forms::DocumentsTab *documents() const { return m_documents; }
    InvoiceScreenTools *tools() const { return m_tools; }

    // Stands on the invoice; stays put when the list does not hold it.
    void standOn(const QString &icf);

    void Generovatrozpis1Click();
    void Generovatrozpis2Click();
    void LMDButton4Click();
    void stornoClick();
    void importClick();
    void exportClick();
    void Importsroztovnmnastroje1Click();
    // "Kontrolní přepočet rozepsaných částek".
    void recalculationClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRows();
    void buildButtons();
    // The rich-text "Popis" of the dataset with its format tool bar.
    ui::widgets::RichTextField *describe(core::data::Dataset &dataset, QWidget *parent,
                                         QLayout &layout);
    void rowTextChanged();
    // "Přeformátování" of the invoice editor's menu.
    QAction *reformatAction();
    void reformatClick();
    QString currentIcf() const;
    // Runs a command on the stored current invoice, then reads the lists again.
    void onCurrentInvoice(const std::function<void(const QString &)> &command);
    // Reads the invoices and rows again and stands on the invoice.
    void reread(const QString &icf);
    QString pickKind();
    QString pickMachine();
    // Whether a key typed into the list's current cell is taken.
    bool typingAllowed();

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    shell::ProgressPanel *m_progress;
    core::modules::TDMdiag &m_diag;
    invoices::BreakdownUser m_user;
    core::services::DesktopServicesOpener m_opener;
    ui::forms::DatasetGrid *m_rowGrid = nullptr;
    ui::widgets::RichTextField *m_invoiceText = nullptr;
    ui::widgets::RichTextField *m_rowText = nullptr;
    QAction *m_reformat = nullptr;
    ui::forms::DocumentsTab *m_documents = nullptr;
    InvoiceScreenTools *m_tools = nullptr;
    QPushButton *m_recalculate = nullptr;
    QToolButton *m_generate = nullptr;
    QPushButton *m_complete = nullptr;
    QPushButton *m_storno = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_export = nullptr;
};

} // namespace costs
