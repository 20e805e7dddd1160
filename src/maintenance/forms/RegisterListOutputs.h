#pragma once

#include <QString>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance {

// The list outputs the register of performed maintenance shares with its
// archive, over the list's grid and dataset: the cost columns taken from the
// grid for a user whose costs are hidden (whatever a layout showed), and the
// export to a workbook, "Seznam" the grid's shown columns in their order,
// "Soubor" every field of the dataset, the costs left out when hidden.
class RegisterListOutputs
{
public:
    RegisterListOutputs(ui::forms::DatasetGrid &grid, core::data::TableDataset &list,
                        bool costsHidden);

    // Whether the logged user's role hides the costs (SkrytNaklady).
    static bool costsHiddenFor(core::AppContext &context);

    void hideCosts() const;
    // Throws when the file cannot be written.
    void exportTo(const QString &path, bool shownColumns) const;

private:
    ui::forms::DatasetGrid &m_grid;
    core::data::TableDataset &m_list;
    bool m_costsHidden;
};

} // namespace maintenance
