#pragma once

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDMsklad;
}

namespace core::modules::tdmsklad {

// Movement kinds: a sign other than "P", "V" or "M" cancels the change, and
// the kinds of stock-taking shortages and surpluses are neither edited nor
// deleted.
class MovementKindRules
{
public:
    explicit MovementKindRules(TDMsklad &dm);

private:
    void signChanged(data::Dataset &kind);
    void checkNotStockTaking(const data::Dataset &kind);

    TDMsklad &m_dm;
};

} // namespace core::modules::tdmsklad
