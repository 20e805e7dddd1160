#pragma once

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDM;
class TDMsklad;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdmsklad {

// Stock-taking: a count splits into shortage or surplus with their values,
// a changed row is stamped with who and when (not while a stock form writes
// in bulk), and the differences against the accounting closing are shown.
class StockTakingRules
{
public:
    StockTakingRules(TDMsklad &dm, tdm::LookupSources &lookUps);

private:
    void addFields(tdm::LookupSources &lookUps);
    void countEntered(data::Dataset &row);
    void stamp(data::Dataset &row);

    TDMsklad &m_dm;
    TDM &m_main;
};

} // namespace core::modules::tdmsklad
