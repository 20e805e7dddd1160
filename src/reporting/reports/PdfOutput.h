#pragma once

#include "reporting/reports/ReportOutput.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}

namespace reporting {

struct PrintState;

// Prints straight to a PDF file, named by a callback (the report's key gives
// the default); the file's name is kept as the print file value.
class PdfOutput final : public ReportOutput
{
    Q_DECLARE_TR_FUNCTIONS(reporting::PdfOutput)

public:
    using FileNamer = std::function<QString(const Report &report)>;
    PdfOutput(PrintState &state, core::Prompt &prompt, FileNamer namer);
    void preview(const Report &report) override;

private:
    PrintState &m_state;
    core::Prompt &m_prompt;
    FileNamer m_namer;
};

} // namespace reporting
