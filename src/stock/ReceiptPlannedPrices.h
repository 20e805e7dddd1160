#pragma once

namespace core::data {
class Dataset;
}

namespace stock {

// "Naplnit do cen CenaPlan z MatCis" of an unfixed receipt: every line whose
// material has a planned price above zero other than the line's FakCena
// takes that price (each line posted, so the line rules follow it).
class ReceiptPlannedPrices
{
public:
    explicit ReceiptPlannedPrices(core::data::Dataset &lines);

    // The lines changed; the cursor stays on the line it stood on.
    int fill();

private:
    core::data::Dataset &m_lines;
};

} // namespace stock
