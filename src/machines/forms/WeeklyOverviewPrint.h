#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
class AppContext;
}
namespace core::data {
class Dataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

namespace mtbf {
struct OverviewTables;
} // namespace mtbf

// "Týdenní přehled" of the machine list: the last five weeks' MTBF, MTTR,
// failure time and plan fulfilment of the current machine, of every machine
// of the list (Escape stops the walk and prints nothing) or of a line made of
// the machines ticked in the list, printed as "rHarnikprehled" with a table
// per week. The failures are recomputed silently week after week.
class WeeklyOverviewPrint
{
    Q_DECLARE_TR_FUNCTIONS(machines::WeeklyOverviewPrint)

public:
    WeeklyOverviewPrint(core::AppContext &context, shell::Shell &shell,
                        ui::forms::DatasetGrid &list);

    void aktulnstroj1Click();
    void vechnystroje1Click();
    void vbrstrojpro1pehledl1Click();

private:
    // Walks the machines with the progress panel; false when Escape stopped it.
    bool collect(mtbf::OverviewTables &tables, const QStringList &numbers, const QStringList &names,
                 bool withProgress);
    void print(const mtbf::OverviewTables &tables, const QString &line);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    ui::forms::DatasetGrid &m_list;
};

} // namespace machines
