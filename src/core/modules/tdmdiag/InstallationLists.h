#pragma once

#include <QDate>

namespace core::data {
class Dataset;
}

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// Two installations' own lists: the plan list of a location (planned kinds
// starting "0" that carry no failure report) and the machines whose Date01
// lies 30 days or more in the past while Bool01 is unset.
class InstallationLists
{
public:
    explicit InstallationLists(TDMdiag &dm);

    // Whether a machine belongs on the second list on day today.
    static bool isOnTaskList(const data::Dataset &machine, QDate today);

private:
    void setUpPlanList(TDMdiag &dm);
    void setUpTaskList(TDMdiag &dm);
};

} // namespace core::modules::tdmdiag
