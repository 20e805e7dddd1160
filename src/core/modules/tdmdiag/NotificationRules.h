#pragma once

#include "core/data/PostScope.h"
#include "core/modules/tdm/LookupSources.h"

#include <memory>
#include <vector>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// Notification rules and their recipients, positions and group members. The
// recipients carry only their rule's number, which notification rules and
// diagnostic-log rules share: numbers stay unique across both kinds, so a
// recipient always belongs to exactly one rule. A renumbered or switched rule
// and a changed position are stored together with the rows they move.
class NotificationRules
{
public:
    explicit NotificationRules(TDMdiag &dm);
    ~NotificationRules();

    // The next number free in both kinds of rules.
    int nextRuleNumber() const;

private:
    void setUpRules();
    void setUpRecipients();
    void setUpPositions();
    void checkRenumber(data::Field &number, const QVariant &value);
    void checkLogRuleNumber(data::Field &number, const QVariant &value);
    void storeRuleChanges(data::Dataset &rule);
    void storePositionChanges(data::Dataset &position);
    bool numberHeldBy(const QString &table, const QString &column, const QVariant &number) const;

    TDMdiag &m_dm;
    tdm::LookupSources m_sources;
    std::unique_ptr<data::TableDataset> m_recipients;
    std::unique_ptr<data::TableDataset> m_members;
    std::unique_ptr<data::PostScope> m_ruleWrite;
    std::unique_ptr<data::PostScope> m_positionWrite;
    // The rule numbers of the recipients switched by the last rule post.
    std::vector<int> m_switched;
};

} // namespace core::modules::tdmdiag
