#pragma once

#include <QCoreApplication>

namespace core {
struct AppContext;
}

namespace failures::aftersave {

// ZalozitHlaseniOsobniOpravy: a personal repair recorded without a failure
// report gets one after the save, of type "OSP" and postponed at once
// ("ZahPra"), with the record's remark as its text; the record then links it.
// The report and the link are one transaction.
class PersonalRepairReport
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    explicit PersonalRepairReport(core::AppContext &context);

    // The new report's number, or 0 (told why).
    int ZalozitHlaseniOsobniOpravy();

private:
    core::AppContext &m_context;
};

} // namespace failures::aftersave
