#pragma once

#include "core/data/TableDataset.h"

namespace core::data {
class Field;
}

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// The rules of tool movements and their state codes: a state is one of six
// exact texts, and a movement's state code brings the code's state with it.
// A wrong value cancels the whole row, so no movement is stored half typed.
class ToolMovementRules
{
public:
    explicit ToolMovementRules(TDMdiag &dm);

    // The six states a tool can be in, compared exactly (case matters).
    static bool isState(const QString &state);

private:
    void stateChanged(data::Field &state);
    void stateCodeChanged(data::Field &code);

    TDMdiag &m_dm;
};

} // namespace core::modules::tdmdiag
