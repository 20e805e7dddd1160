#pragma once

#include "handheld/maintenance/entry/EntryState.h"

namespace handheld::maintenance {

// NastavCasyDleDruhu: the start and end of a prevention proposed from its
// kind (usual start time, standard duration) and the plan item's planned start.
class EntryTimes
{
public:
    struct Kind
    {
        QTime startTime; // invalid when the kind has none
        int trvaniMin = 0;
    };
    struct PlanItem
    {
        QDate datumP;
        QDateTime datumStart;
    };

    // dnes: the start date was just set to today. Returns the text of the
    // standard-duration label, empty when the kind has no duration.
    static QString NastavCasyDleDruhu(EntryState &entry, const Kind &kind, const PlanItem &item,
                                      bool dnes);
};

} // namespace handheld::maintenance
