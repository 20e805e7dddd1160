#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMzak;
}

namespace jobs {

// The norms screen's buttons on the norm fftTypyZak stands on, each in one
// transaction: "kopie aktuální normy" (under a code the user types, with its
// sub-assemblies, operations and material) and "Přepočet operací" (the
// sub-assemblies' planned hours from their operations, the norm's totals
// from them).
class NormTools
{
    Q_DECLARE_TR_FUNCTIONS(jobs::NormTools)

public:
    NormTools(core::modules::TDMzak &dm, core::Prompt &prompt);

    // The new norm's code, the list standing on it; empty when nothing was
    // copied (Cancel, a code too long or taken).
    QString copyCurrent();
    void recount();

private:
    core::modules::TDMzak &m_dm;
    core::Prompt &m_prompt;
};

} // namespace jobs
