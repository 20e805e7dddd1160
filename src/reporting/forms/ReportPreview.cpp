/*
 * Shows a report in Qt's preview dialog, from where it can be printed or saved as a PDF. The
 * dialog has the report draw its pages through print(), and the added toolbar action hands the
 * same report to PdfOutput with askFileName() for the name.
 */
#include "reporting/forms/ReportPreview.h"

#include "reporting/engine/Report.h"
#include "reporting/reports/PdfOutput.h"
#include "reporting/reports/PrintState.h"
#include "ui/kit/DocumentsFolder.h"

#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace reporting {

ReportPreview::ReportPreview(PrintState &state, core::Prompt &prompt, QWidget *parent)
    : m_state(state)
    , m_prompt(prompt)
    , m_parent(parent)
{
}

QString ReportPreview::askFileName(const Report &report) const
{
    // A set namer replaces the file dialog entirely. A cancelled dialog returns an empty name.
    if (m_namer)
        return m_namer(report);
    return QFileDialog::getSaveFileName(
        m_parent, tr("Uložit do souboru"),
        ui::kit::documentsPath(report.key() + QStringLiteral(".pdf")), tr("Dokument PDF (*.pdf)"));
}

void ReportPreview::preview(const Report &report)
{
    // Declared before the dialog, which keeps a pointer to it and so must be destroyed first.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(report.layout().caption);
    QPrintPreviewDialog dialog(&printer, m_parent);
    dialog.setWindowTitle(report.layout().caption);
    // Runs again at each repaint, for instance after a change of orientation. Capturing the report
    // by reference holds because exec() blocks until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report](QPrinter *target) { report.print(*target); });
    // The toolbar is looked up among the dialog's children; without one the preview opens without
    // the PDF action.
    if (auto *toolbar = dialog.findChild<QToolBar *>()) {
        QAction *save = toolbar->addAction(tr("Uložit do PDF"));
        save->setObjectName(QStringLiteral("actSavePdf"));
        QObject::connect(save, &QAction::triggered, &dialog, [this, &report] {
            PdfOutput(m_state, m_prompt, [this](const Report &r) {
                return askFileName(r);
            }).preview(report);
        });
    }
    dialog.setWindowState(Qt::WindowMaximized);
    // The whole page in the window is too small to read: start at its width.
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>())
        view->fitToWidth();
    dialog.exec();
}

} // namespace reporting
