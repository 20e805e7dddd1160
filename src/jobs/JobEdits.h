#pragma once

namespace core::modules {
class TDMzak;
}

namespace jobs {

// Posts whatever of the job is being edited, header first.
void postJobEdits(core::modules::TDMzak &dm);

} // namespace jobs
