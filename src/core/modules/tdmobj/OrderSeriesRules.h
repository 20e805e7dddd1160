#pragma once

namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// Order series: only active ones are shown, a series goes together with its
// users and approval chain, and a user's or approver's valid flag follows its
// main flag.
class OrderSeriesRules
{
public:
    explicit OrderSeriesRules(TDMobj &dm);

private:
    void deleteSeries(const data::Dataset &series);
    static void validFollowsMain(data::Field &main);

    TDMobj &m_dm;
};

} // namespace core::modules::tdmobj
