#pragma once

#include "handheld/scanning/ScanLookup.h"
#include "handheld/scanning/ScanTarget.h"

#include <QCoreApplication>

namespace core {
class Prompt;
}

namespace handheld::scanning {

// The tool screen's fields a scan fills.
class ToolFields
{
public:
    virtual ~ToolFields() = default;
    virtual void setToolToConnect(const QString &evidCislo) = 0;
    // The machine and what it is connected to (empty clears the label).
    virtual void setMachineToConnect(const QString &evidCislo, const QString &pripojenK) = 0;
    virtual void clearConnectedTo() = 0;
    // The tool to disconnect and the machine it is attached to.
    virtual void setToolToDisconnect(const QString &evidCislo, const QString &pripojenK) = 0;
};

// "TabHarnikpripojit_1", "TabHarnikpripojit_2", "TabHarnikodpojit": the tool
// to connect and the machine it goes to, the tool to disconnect. The outside
// scanner program does not serve them.
class ToolScanTarget final : public ScanTarget
{
    Q_DECLARE_TR_FUNCTIONS(ToolScanTarget)

public:
    enum class Step { ToolToConnect, MachineToConnect, ToolToDisconnect };

    ToolScanTarget(Step step, ScanLookup &lookup, ToolFields &fields, core::Prompt &prompt);

    void receive(const QString &code, const QString &rest, Path path) override;
    bool acceptsZbar() const override { return false; }

private:
    Step m_step;
    ScanLookup &m_lookup;
    ToolFields &m_fields;
    core::Prompt &m_prompt;
};

} // namespace handheld::scanning
