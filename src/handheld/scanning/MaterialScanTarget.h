#pragma once

#include "handheld/scanning/ScanLookup.h"
#include "handheld/scanning/ScanTarget.h"

namespace core {
class Prompt;
}

namespace handheld::scanning {

// A screen that takes a scanned material: the material list moves to it, a
// repair, a stock document or a stock-taking counts one piece of it.
class MaterialEntry
{
public:
    virtual ~MaterialEntry() = default;
    virtual void enterMaterial(const ScanLookup::Material &material) = 0;
};

// "TabMaterial", "TabOprava_Mat", and the counting targets "TabSklDok",
// "TabInventura_Mat", which keep the target for the next piece.
class MaterialScanTarget final : public ScanTarget
{
public:
    enum class Mode { Once, Counting };

    MaterialScanTarget(ScanLookup &lookup, MaterialEntry &entry, core::Prompt &prompt,
                       Mode mode = Mode::Once);

    void receive(const QString &code, const QString &rest, Path path) override;
    bool continuous() const override { return m_mode == Mode::Counting; }

private:
    ScanLookup &m_lookup;
    MaterialEntry &m_entry;
    core::Prompt &m_prompt;
    Mode m_mode;
};

} // namespace handheld::scanning
