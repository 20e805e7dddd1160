#pragma once

#include <QString>

namespace reporting {

// Readable texts of the user's current filter of four lists, written by the
// lists when the user filters and printed in the reports' "Filtr :" line, even
// after the list was closed. Empty while a list is unfiltered. The main
// window owns the one instance.
struct FilterCaptions
{
    QString AktFiltrPlan;
    QString AktFiltrStroje;
    QString AktFiltrUdrzby;
    QString AktFiltrMatCis;
};

} // namespace reporting
