#pragma once

namespace core::modules {
class TDM2;
}

namespace core::modules::tdm2 {

// The rules every partner screen meets: who and when created a partner, and
// the short name taken from the name when the partner has none.
class PartnerRules
{
public:
    explicit PartnerRules(TDM2 &dm);
};

} // namespace core::modules::tdm2
