#pragma once

#include <QtGlobal>

namespace core::data {
class Dataset;
}

namespace maintenance::repairtypes {

// The edits the repair-type list makes on a level's current row or rows,
// each written at once.
class RepairTypeEdits
{
public:
    // The colour "Naplnit barvy" gives the k-th row (k from 0): 1,400,000 +
    // 500,000 × k, wrapped past 0xFFFFFF so that every reader can draw it.
    static qint32 fillColour(int k);
    // Gives every row the list shows, in its order, its fill colour; each
    // row is posted. Answers the number of rows written.
    static int fillColours(core::data::Dataset &level);
    // Clears the current row's colour and posts it (also a row without one).
    static void clearColour(core::data::Dataset &level);
    // Level 1 takes the downtime type's code and its failure flag, posted.
    static void takeDowntimeType(core::data::Dataset &level1, const core::data::Dataset &downtime);
};

} // namespace maintenance::repairtypes
