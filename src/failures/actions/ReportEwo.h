#pragma once

#include <QCoreApplication>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace failures::actions {

// The breakdown analysis of the report DMdiag.fftHlaseniAll stands on: its
// one EWOhlas row (the register's tblEWOhlas), made from the report when the
// page "EWO" is first shown and the user wants it.
class ReportEwo
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    ReportEwo(core::AppContext &context, core::data::TableDataset &analysis);

    // InsertEWO: false when the report has none and the user did not want one.
    bool InsertEWO();
    // The analysis is edited until it is completed (DatumAna).
    bool editable() const;

private:
    core::AppContext &m_context;
    core::data::TableDataset &m_analysis;
};

} // namespace failures::actions
