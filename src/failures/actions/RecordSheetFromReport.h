#pragma once

#include <QCoreApplication>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace failures::actions {

// Where the installation says so, a maintenance record opened from its
// report gets a breakdown analysis sheet of its own (EWO) made from the
// report's analysis (EWOhlas), after a question, for a role with EditEWO.
// The record's end and downtime start go into the report's analysis too.
class RecordSheetFromReport
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    explicit RecordSheetFromReport(core::AppContext &context);

    // `record` stands on the maintenance record being opened. True when a
    // sheet was made; nothing is asked when the report has no analysis or
    // the record has its sheet.
    bool offer(const core::data::TableDataset &record);

private:
    core::AppContext &m_context;
};

} // namespace failures::actions
