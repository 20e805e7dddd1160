#pragma once

#include "handheld/shell/DirectionalFind.h"

#include <optional>

namespace handheld::maintenance {

class MachineList;

// The machine list's finds: while typing, by the start of the registration
// number; from the search button, the text anywhere in the six text columns.
class MachineFind
{
public:
    // The first row whose registration number begins with the text, in any case.
    static std::optional<int> incremental(const MachineList &list, const QString &text);
    static shell::DirectionalFind::Result directional(const MachineList &list, const QString &text,
                                                      shell::DirectionalFind::Direction direction);
};

} // namespace handheld::maintenance
