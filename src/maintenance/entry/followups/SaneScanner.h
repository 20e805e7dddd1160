#pragma once

#include "maintenance/entry/followups/ScannerSource.h"

namespace maintenance::entry::followups {

// SANE's command-line scanner ("scanimage") where it is installed: the first
// device, an A4 page at the chosen resolution and colour mode. Without it the
// scan answers NotInstalled.
class SaneScanner final : public ScannerSource
{
public:
    Result scan(const Settings &settings, const QString &target) override;

    // The program, or empty when SANE is not installed.
    static QString program();
};

} // namespace maintenance::entry::followups
