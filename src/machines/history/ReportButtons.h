#pragma once

namespace machines::history {

// The workflow buttons of the machine card's failure reports by the machine
// and the selected report: a machine out of service or without recording
// offers no step and no repair; a resolved report may be taken over until it
// is, an unresolved one resolved.
struct ReportButtons
{
    bool stepsShown = true;    // "Nové", "Převzít", "Vyřídit"
    bool repairEnabled = true; // "Oprava"
    bool takeOverEnabled = false;
    bool resolveEnabled = false;
    bool resolveLime = false;

    static ReportButtons of(bool outOfService, bool withoutRecording, bool hasReport, bool resolved,
                            bool accepted);
    bool operator==(const ReportButtons &) const = default;
};

} // namespace machines::history
