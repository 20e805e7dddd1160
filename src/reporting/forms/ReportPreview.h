#pragma once

#include "reporting/reports/ReportOutput.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

namespace core {
class Prompt;
}

namespace reporting {

struct PrintState;

// The screen preview every print opens first (maximised): pages as they
// print, the printer dialog, and saving as a PDF file (the default file type),
// whose name a callback may choose; the saved file becomes the print file value.
class ReportPreview final : public ReportOutput
{
    Q_DECLARE_TR_FUNCTIONS(reporting::ReportPreview)

public:
    using FileNamer = std::function<QString(const Report &report)>;
    ReportPreview(PrintState &state, core::Prompt &prompt, QWidget *parent);

    // Replaces the file dialog, e.g. for a mail sender's fixed file.
    void setFileNamer(FileNamer namer) { m_namer = std::move(namer); }
    void preview(const Report &report) override;

private:
    QString askFileName(const Report &report) const;

    PrintState &m_state;
    core::Prompt &m_prompt;
    QWidget *m_parent;
    FileNamer m_namer;
};

} // namespace reporting
