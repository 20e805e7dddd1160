#pragma once

namespace core::modules::tdmdiag {

// The maintenance register's red marks on the PM card's missing answers; the
// register marks them only while it is the active form.
class MaintenanceRegisterMarks
{
public:
    virtual ~MaintenanceRegisterMarks() = default;
    virtual void markAnalysisAnswerMissing() = 0;
    virtual void markAnalysisEndDateMissing() = 0;
};

} // namespace core::modules::tdmdiag
