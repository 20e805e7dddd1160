#pragma once

namespace core::modules::tdm {

// The maintenance register's downtime (MTBF) row, plugged into TDM by the
// register while it shows.
class MtbfRegister
{
public:
    virtual ~MtbfRegister() = default;
    // The register shows with its MTBF option on.
    virtual bool mtbfWanted() const = 0;
    // Writes the downtime row of the record TDM::fftUdrzbyAll stands on.
    virtual void NaplnMTBFClick() = 0;
};

} // namespace core::modules::tdm
