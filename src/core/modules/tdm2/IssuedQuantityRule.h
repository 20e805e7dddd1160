#pragma once

#include "core/modules/tdm2/IssueReduction.h"

namespace core::data {
class Field;
}
namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules

namespace core::modules::tdm2 {

class AutomaticIssue;

// A changed quantity of a material row: a first quantity typed in the
// maintenance register issues the record's material at once (Param.AutoVydej)
// in one transaction; an issued quantity can only be lowered, and the issue
// document, catalogue and stock follow; a requisitioned row keeps its quantity.
class IssuedQuantityRule
{
public:
    IssuedQuantityRule(TDM2 &dm, AutomaticIssue &issue);

private:
    void quantityChanged(data::Field &quantity);
    void issueAtOnce(data::Dataset &row);
    void markIssued(data::Dataset &row, double oldQuantity);

    TDM2 &m_dm;
    TDM &m_main;
    AutomaticIssue &m_issue;
    IssueReduction m_reduction;
    // Set around the rule's own issue: the next quantity change is its own.
    bool VlastniZmenaMnozstvi = false;
};

} // namespace core::modules::tdm2
