#pragma once

#include <QString>

class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class FilterButtons;
class TSMDBGrid;
} // namespace ui::forms

namespace machines {

namespace history {
class ListCondition;
}

// The "Filtr" lamp and stored-filter button of a list of the card's history
// over its condition: a confirmed or stored filter replaces the user's
// condition (a shown subtree stays) and settles the list, a click on the lit
// lamp drops it. The condition outlives the buttons.
ui::forms::FilterButtons *conditionFilterButtons(core::AppContext &context, QWidget *owner,
                                                 const QString &lamp, const QString &stored,
                                                 core::data::TableDataset &list,
                                                 ui::forms::TSMDBGrid *grid,
                                                 history::ListCondition &condition);

} // namespace machines
