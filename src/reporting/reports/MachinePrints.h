#pragma once

#include "reporting/reports/MachineListLayouts.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace core::db {
class Connection;
}
namespace core::data {
class DataContext;
class Dataset;
} // namespace core::data

namespace reporting {

class DatasetReportData;
struct ReportCommandContext;

// What the machine card "rKartaS" prints beside the machine's own fields: its
// stepped levels with their kinds' professions and material, its partners,
// documents and extended data, read for one print and taken off the report
// when this goes.
class MachineCardSources
{
public:
    MachineCardSources(Report &card, const ReportData &machines, core::data::DataContext &data);
    ~MachineCardSources();
    MachineCardSources(const MachineCardSources &) = delete;
    MachineCardSources &operator=(const MachineCardSources &) = delete;

private:
    Report &m_card;
    std::optional<MachineLevels> m_levels;
    std::vector<std::unique_ptr<core::data::Dataset>> m_tables;
    std::vector<std::unique_ptr<DatasetReportData>> m_sources;
    std::vector<QString> m_names;
};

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
