#pragma once

#include <functional>

namespace core::data {
class Dataset;
}

namespace maintenance::kinds {

// "Naplnění zodpovědné profese": every kind with professions but none of
// them responsible gets its first profession ticked as the responsible one
// (the data rule writes the code into the kind). Kinds with a responsible
// profession and kinds without professions stay as they are. The kinds go
// back to the kind that was current.
class ResponsibleProfessions
{
public:
    // professions: the detail of kinds; progress gets the whole per cent done.
    ResponsibleProfessions(core::data::Dataset &kinds, core::data::Dataset &professions);

    void fill(const std::function<void(int percent)> &progress);

private:
    core::data::Dataset &m_kinds;
    core::data::Dataset &m_professions;
};

} // namespace maintenance::kinds
