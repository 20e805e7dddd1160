#pragma once

#include "handheld/scanning/ScanLookup.h"
#include "handheld/scanning/ScanTarget.h"

namespace core {
class Prompt;
}

namespace handheld::scanning {

// A screen's choice a scan selects: the new report's type, the stock-taking's
// location (of the store chosen on the screen), a repair's task.
class NamedChoice
{
public:
    virtual ~NamedChoice() = default;
    // The store whose locations are looked up.
    virtual QString store() const { return {}; }
    // A task is looked up in the screen's own list; false when it is not there.
    virtual bool chooseTask(const QString &) { return false; }
    virtual void choose(const ScanLookup::Named &) { }
    // A task that is not found hides the task's photo.
    virtual void taskNotFound() { }
};

// "TabNewHlas_2", "TabInventura_Umisteni", "TabOprava_Ukony".
class NamedScanTarget final : public ScanTarget
{
public:
    enum class Kind { ReportType, Location, Task };

    NamedScanTarget(Kind kind, ScanLookup &lookup, NamedChoice &choice, core::Prompt &prompt);

    void receive(const QString &code, const QString &rest, Path path) override;

private:
    Kind m_kind;
    ScanLookup &m_lookup;
    NamedChoice &m_choice;
    core::Prompt &m_prompt;
};

} // namespace handheld::scanning
