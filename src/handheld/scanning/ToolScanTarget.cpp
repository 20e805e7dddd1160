/*
 * Fills the tool screen's fields from a scanned code, one object for each step of connecting or
 * disconnecting. Tools and machines go through the same lookup, and the jeNastroj flag of the
 * record found tells them apart. The fields are set before any notice appears, so a record of the
 * wrong sort is reported but still entered.
 */
#include "handheld/scanning/ToolScanTarget.h"

#include "handheld/scanning/ScanMessages.h"

#include "core/app/Prompt.h"

using namespace Qt::StringLiterals;

namespace handheld::scanning {

ToolScanTarget::ToolScanTarget(Step step, ScanLookup &lookup, ToolFields &fields,
                               core::Prompt &prompt)
    : m_step(step)
    , m_lookup(lookup)
    , m_fields(fields)
    , m_prompt(prompt)
{
}

void ToolScanTarget::receive(const QString &code, const QString &, Path)
{
    const auto found = m_lookup.machine(code);
    if (!found) {
        // Only this step clears a label when nothing is found; the other two leave the fields as
        // they were.
        if (m_step == Step::MachineToConnect) {
            m_fields.clearConnectedTo();
            m_prompt.message(ScanMessages::machineNotFound(code));
        } else {
            m_prompt.message(ScanMessages::toolNotFound(code));
        }
        return;
    }
    if (m_step == Step::MachineToConnect) {
        m_fields.setMachineToConnect(found->evidCislo, found->pripojenK);
        if (found->jeNastroj)
            m_prompt.message(tr("Tento stroj je v QVX evidován jako nástroj"));
        return;
    }
    if (m_step == Step::ToolToDisconnect) {
        m_fields.setToolToDisconnect(found->evidCislo, found->pripojenK);
        if (!found->jeNastroj)
            m_prompt.message(tr("Tento nástroj není v QVX evidován jako nástroj"));
        return;
    }
    m_fields.setToolToConnect(found->evidCislo);
    // Both notices can follow each other, for a tool that is connected already and not recorded as
    // a tool.
    if (!found->pripojenK.isEmpty())
        m_prompt.message(tr("Tento nástroj je již připojen ke stroji") + u" \""_s + found->pripojenK
                         + u'"');
    if (!found->jeNastroj)
        m_prompt.message(tr("Tento nástroj není v QVX evidován jako nástroj"));
}

} // namespace handheld::scanning
