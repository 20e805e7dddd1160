#pragma once

namespace core::data {
class Dataset;
}

namespace core::modules::plan {

// The calculated NewDg1-3 / ZbyvaDg1-3 of a machine cursor: every module's
// machine cursor declares and fills them the same way.
void addDiagnosticDueFields(data::Dataset &machines);
// Fills them on the current machine row; call from the cursor's onCalcFields.
void calcDiagnosticDue(data::Dataset &machine);

} // namespace core::modules::plan
