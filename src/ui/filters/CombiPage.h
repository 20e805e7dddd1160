#pragma once

#include <QString>

namespace ui::filters {

// One part of the combined plan filter: ticked, the number of its stored
// filter (0: none chosen) and the text its memo shows.
struct CombiPart
{
    bool ticked = false;
    int cis = 0;
    QString memo;
};

// The state of the "COMBI" page of the plan's filter dialog.
struct CombiPage
{
    CombiPart plan;
    CombiPart machines;
    CombiPart kinds;
    bool planAdvanced = false; // "pokročilý": the plan part is an advanced filter
    bool useOr = false;        // the machine and kind parts are joined by OR

    bool anyTicked() const { return plan.ticked || machines.ticked || kinds.ticked; }
    // The red "AND" between the plan part and the others.
    bool showsAnd() const { return plan.ticked && (machines.ticked || kinds.ticked); }
};

} // namespace ui::filters
