#pragma once

#include <QHash>

namespace core::data {
class Dataset;
}

namespace ui::grid {

// What the filter bar found on a list's dataset when it was first used there,
// shared by every grid of the program: the form's own filter then and whether
// filtering was on. Forgotten by NastavPromenne and the filter box's reset.
class FilterBarStates
{
public:
    struct Base
    {
        bool wasFiltered = false;
        bool textEmpty = true;
    };

    const Base *find(const core::data::Dataset &dataset) const;
    // Captures the dataset's state unless it is captured already.
    const Base &capture(const core::data::Dataset &dataset);
    void forget(const core::data::Dataset &dataset) { m_bases.remove(&dataset); }
    void forgetAll() { m_bases.clear(); }

private:
    QHash<const core::data::Dataset *, Base> m_bases;
};

} // namespace ui::grid
