#pragma once

namespace core::data {
class Dataset;
}

namespace failures::entry {

// Copies a machine's data (a row of Stroje) into the failure report being
// edited. A picked machine replaces what the report held (a value the machine
// lacks clears the report's, except the responsible person); a typed number
// copies only the values the machine has.
class ReportMachineCopy
{
public:
    enum class Mode {
        Picked,      // the machine picker
        OtherPicked, // the picker by the other number: the department stays
        Typed,       // a typed machine or other number, and a saved report's new machine
    };

    // withJob: the installation whose reports take the machine's Str03 as job.
    static void copy(const core::data::Dataset &machine, core::data::Dataset &report, Mode mode,
                     bool withJob);
};

} // namespace failures::entry
