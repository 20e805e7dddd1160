#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMsklad;
}

namespace stock {

// "Rozpočítat" of a receipt: the head's customs and other costs shared over
// its lines in proportion to each line's purchase value (CenaNakup ×
// Prijem) against the copied invoice total OpisCenaF; each line's invoice
// price becomes its purchase price plus its shares per unit. The base is the
// invoice copy, so the shares add up to the costs only when the two agree.
class CostSplit
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmPrijemka)

public:
    CostSplit(core::modules::TDMsklad &stock, core::Prompt &prompt);

    // Nothing while the invoice copy is empty; refused with a message when
    // it is not above zero. True when the lines were split.
    bool run();

private:
    core::modules::TDMsklad &m_stock;
    core::Prompt &m_prompt;
};

} // namespace stock
