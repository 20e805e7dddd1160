#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

// The rules of the maintenance kinds (TDM::fftStupneUdrzby): defaults of a new
// kind, the right and lock guards, the interval checks, kinds in use that may
// not be renamed, retyped or deleted, the frequency presets and the two
// diagnostic rates that follow each other.
class MaintenanceKindRules
{
public:
    explicit MaintenanceKindRules(TDM &dm);

private:
    void setUpFields();
    void onNewRecord(data::Dataset &kind);
    void beforeEdit(data::Dataset &kind);
    void beforePost(data::Dataset &kind);
    void beforeDelete(data::Dataset &kind);

    // The kind is named by a machine, a further series, a user's personal
    // repair code and the like.
    bool inUse(const QString &kind) const;
    // The logged user is an administrator or one of the kind's own.
    bool administers(const QString &kind) const;
    // The kind's name as stored (the edited row may have changed it).
    static QString storedName(const data::Dataset &kind);

    TDM &m_dm;
    // Set while one diagnostic rate writes the other.
    bool m_syncingRates = false;
    // The user asked to become an administrator of the kind being locked.
    bool m_addAdministrator = false;
    data::TableDataset m_locked;
    data::TableDataset m_administrators;
    data::PostScope m_save;
};

} // namespace core::modules::tdm
