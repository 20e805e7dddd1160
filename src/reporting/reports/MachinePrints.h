#pragma once

#include <QCoreApplication>
#include <QString>

namespace reporting {

struct ReportCommandContext;

// "Tisky/grafy" > "Stroje": the machine register's machines as the register
// has them filtered (DM.fftStroje, the user's rights included): the machine
// card of each, the photo list, the tool list, the list by the risk of a
// failure, the labels
// and the electrical revision protocol. The
// register's order and current machine are as before afterwards.
class MachinePrints
{
    Q_DECLARE_TR_FUNCTIONS(reporting::MachinePrints)

public:
    // Parts: the machines with their spare parts count; PartsMissing: only
    // the machines without any (the choice is made again by every print).
    enum class Print {
        List,
        Cards,
        Tools,
        ByRisk,
        Parts,
        PartsMissing,
        Labels,
        Revision,
        Photos,
        SteppedLevels
    };

    explicit MachinePrints(ReportCommandContext &context);

    void print(Print print);
    static QString reportOf(Print print);

private:
    ReportCommandContext &m_context;
};

} // namespace reporting
