#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace core::modules {
class TDM2;
}

namespace maintenance::repairtypes {

// The bulk creation of allowed combinations: every ticked level-1 code with
// every ticked level-2 code (and, for triples, every ticked level-3 code)
// that is not stored yet, appended to TypOpr1v2 (TypOpr1v2v3) in one save
// scope, so a failure appends nothing. The link dataset is closed afterwards,
// also after a failure.
class RepairTypeLinks
{
public:
    explicit RepairTypeLinks(core::modules::TDM2 &dm2);

    // ticked: the ticked codes of levels 1 and 2 (pairs) or 1 to 3 (triples).
    // Nothing happens unless every level has a ticked code. progress gets the
    // percentage of level-1 codes done. Answers the number of rows appended.
    int create(const std::vector<QStringList> &ticked,
               const std::function<void(int percent)> &progress = {});

private:
    core::modules::TDM2 &m_dm2;
};

} // namespace maintenance::repairtypes
