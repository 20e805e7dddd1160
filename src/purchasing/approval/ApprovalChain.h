#pragma once

#include <QList>

namespace purchasing::approval {

// The approval rows of one order as the chain sees them, and the step the
// chain takes next. Only approvers in force count: a level whose approvers
// are all out of force is passed over, so an order never waits for nobody.
class ApprovalChain
{
public:
    struct Row
    {
        int user = 0;
        int level = 0;
        bool inForce = true;
        bool approved = false;
        bool active = false;
    };

    enum class Kind {
        Wait,     // an approver in force is deciding now
        Activate, // `level` decides next
        Complete, // every approver in force approved
    };
    struct Step
    {
        Kind kind = Kind::Wait;
        int level = 0;
        bool operator==(const Step &) const = default;
    };

    explicit ApprovalChain(QList<Row> rows);

    // What follows from the rows as they are: wait while an approver in force
    // decides, else the lowest level with an approver in force still to
    // decide, else complete.
    Step next() const;
    // Whether any approver is in force at all.
    bool hasApproverInForce() const;
    // The highest level with an approver in force; 0 when none.
    int highestLevelInForce() const;

private:
    QList<Row> m_rows;
};

} // namespace purchasing::approval
