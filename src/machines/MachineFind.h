#pragma once

#include "ui/kit/RegisterFind.h"

namespace machines {

// "Najít" of the machine list: the text in the number, name, shutdown point
// or cost centre of a machine the list shows, in the order of machine numbers.
class MachineFind : public ui::kit::RegisterFind
{
public:
    MachineFind(core::data::Dataset &machines, const core::Clock &clock, core::Prompt &prompt);

    // The order it searches in and the fields it searches.
    static const QString key;
    static const QStringList searched;
};

} // namespace machines
