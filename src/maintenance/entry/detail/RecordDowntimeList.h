#pragma once

#include "core/data/TableDataset.h"

#include <memory>

namespace core::data {
class DataModules;
}

namespace maintenance::entry {

// The machine's downtime rows of the record TDM::fftUdrzbyAll stands on, as
// the list of a record's downtimes edits them: a new row belongs to the
// record and takes its failure report, a row's length follows its times, and
// closing the list makes the record's downtime hours the rows' sum.
class RecordDowntimeList
{
public:
    // The record's rows, open; whoever shows them keeps the cursor.
    static std::unique_ptr<core::data::TableDataset> openRows(core::data::DataModules &modules);

    RecordDowntimeList(core::data::DataModules &modules, core::data::TableDataset &rows);

    // The hours of all rows (their lengths).
    double hours();
    // A pending edit posted; when the rows' hours differ from the record's
    // "Prostoj", the record takes them and is saved (an edit the record was
    // in continues). Answers whether the record changed.
    bool close();

private:
    core::data::DataModules &m_modules;
    core::data::TableDataset &m_rows;
};

} // namespace maintenance::entry
