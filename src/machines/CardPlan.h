#pragma once

#include <QString>

namespace machines {

// What the machine card and its commands ask of the plan tab, which the
// maintenance area contributes to the card: the card names no plan widget.
class CardPlan
{
public:
    virtual ~CardPlan() = default;

    // The plan's current row written off, as a double click on it does;
    // personalRepair: as the toolbar's personal repair (the entry starts the
    // user's work, no refusal for his unfinished work).
    virtual void writeOffCurrent(bool personalRepair) = 0;
    // "<machine>\t<kind>\t<pc>": the plan row a job's work report or
    // operation was planned as, written off on the card's plan; true when
    // the maintenance entry ran.
    virtual bool writeOffJobRow(const QString &argument) = 0;
    // A row of the plan view (its write-off request as an argument) written
    // off through the plan's gate, the card's subtree view left first unless
    // it holds the machine; true when the maintenance entry ran.
    virtual bool writeOffPlanRow(const QString &argument) = 0;
    // The "…" of a plan field on the plan's current row.
    virtual void editField(const QString &field) = 0;

protected:
    CardPlan() = default;
    CardPlan(const CardPlan &) = default;
    CardPlan &operator=(const CardPlan &) = default;
};

} // namespace machines
