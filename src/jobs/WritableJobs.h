#pragma once

namespace core::modules {
class TDMzak;
}

namespace jobs {

// The jobs' headers and rows opened writable (reopened where they were
// read-only), for a job a command starts before the register shows it.
void makeJobsWritable(core::modules::TDMzak &dm);

} // namespace jobs
