/*
 * Writes a report to the file named by the callback and records the name in the print state once
 * the write succeeded.
 */
#include "reporting/reports/PdfOutput.h"

#include "core/app/Prompt.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintState.h"

namespace reporting {

PdfOutput::PdfOutput(PrintState &state, core::Prompt &prompt, FileNamer namer)
    : m_state(state)
    , m_prompt(prompt)
    , m_namer(std::move(namer))
{
}

void PdfOutput::preview(const Report &report)
{
    // An empty name ends the print without a message.
    const QString file = m_namer(report);
    if (file.isEmpty())
        return;
    QString error;
    if (!report.writePdf(file, &error)) {
        m_prompt.error(tr("Soubor %1 nelze zapsat: %2").arg(file, error));
        return;
    }
    // Reached only after a successful write, so a failure leaves the previous file name in place.
    m_state.printFile = file;
}

} // namespace reporting
