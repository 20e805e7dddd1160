#pragma once

#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class Field;
}

namespace maintenance::entry::checks {

// KontrolaDatumu: a record is saved, and work is derived from it, only once
// it has its start date. The message shows the start's caption as the form
// labels it, " = ", the date's text (empty for none) and " !!!".
bool KontrolaDatumu(const core::data::Field &start, core::Prompt &prompt, const QString &caption);

} // namespace maintenance::entry::checks
