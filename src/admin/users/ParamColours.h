#pragma once

#include <QString>

#include <vector>

namespace admin::users {

// One colour of the settings row as the parameters screen edits it.
struct ParamColour
{
    QString field;
    int resetValue = 0;      // what the group's reset button writes
    bool postAtOnce = false; // an edit posts the row at once, else OK does
};

// The groups with a "Nastavit zpět defaultní barvy" button.
enum class ColourGroup { PlanList, StockList, OrderList, RequestList, FailureReportList };

// The colours of a group, in the order the screen shows them. Colours are
// platform values: red in the low byte, then green, then blue.
const std::vector<ParamColour> &colours(ColourGroup group);

} // namespace admin::users
