#pragma once

#include "maintenance/entry/save/EntrySteps.h"

#include <QCoreApplication>
#include <QString>

#include <array>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data

namespace maintenance::entry::followups {

// "VYTVOŘIT HLÁŠENÍ" of the countermeasures of a breakdown analysis: each
// countermeasure with a text, no report yet and a box the user left in,
// becomes a failure report of type "EWO" on the analysed machine, due by its
// deadline, written without the new report's checks and notifications. Its
// number goes beside the countermeasure, and the analysis keeps the lowest
// state of its reports as one letter, as the failure reports tell it (their
// step; without it the letter is left alone). A report and its number are one
// transaction.
class CountermeasureReports
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    // How a countermeasure's box is painted: white, lime (takes part) or
    // red with white text (left out).
    enum class Mark { White, Lime, Excluded };
    using Marks = std::array<Mark, 6>;

    // analysis: DM2.nxEWO on the record's sheet.
    CountermeasureReports(core::data::DataModules &modules, core::Prompt &prompt,
                          core::data::TableDataset &analysis, EntrySteps::ReportsLetter letter);

    // btnVytvorHlasClick; the marks are painted as the steps say.
    void btnVytvorHlasClick(Marks &marks);
    // The state letter from the linked reports; every box back to white.
    void refreshState(Marks &marks);

private:
    bool eligible(int n, Mark mark) const;
    int create(int n);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    core::data::TableDataset &m_analysis;
    EntrySteps::ReportsLetter m_letter;
};

} // namespace maintenance::entry::followups
