#pragma once

namespace core::data {
class Dataset;
}
namespace ui::forms {
class TSMDBGrid;
}

namespace purchasing {

// The approval decisions in their colours: a rejecting row black on red, an
// approving one black on lime green, the others in the grid's own.
void paintDecisions(ui::forms::TSMDBGrid &grid, const core::data::Dataset &decisions);

} // namespace purchasing
