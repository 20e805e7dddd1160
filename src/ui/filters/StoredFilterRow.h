#pragma once

#include "core/data/FilterExpression.h"

#include <QString>

namespace core::data {
class Dataset;
}

namespace ui::filters {

// The values of one stored filter (a row of UISFiltr) the dialogs use.
struct StoredFilterRow
{
    int Cis = 0;
    int User = 0;
    QString File;
    QString Popis;
    QString Filter;
    QString Podminka;
    bool CaseInsensitive = true;
    bool NoPartialCompare = false;
    bool JePokroc = false;
    bool SqlWhere = false;
    bool JeCombi = false;
    bool JeCombiPlan = false;
    bool JeCombiStroje = false;
    bool JeCombiDrUdr = false;
    int CisPlan = 0;
    int CisStroje = 0;
    int CisDrUdr = 0;
    int CombiPodminka = 0;

    // The row the dataset stands on.
    static StoredFilterRow read(const core::data::Dataset &dataset);
    core::data::FilterOptions options() const { return {CaseInsensitive, NoPartialCompare}; }
};

} // namespace ui::filters
