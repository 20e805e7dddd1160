#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/tdm2/ChangeJournal.h"

namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules

namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

class MaterialCodeSource;

// The rules of the material catalogue (TDM2::fftMatCis): a code without outer
// blanks, the required code and name, groups with their automatic codes and
// counter, the defaults of a new material, the last receipt batch of a code
// created again, the guarded delete with its copy into MatCisDel, and the
// change journal.
class MaterialRules
{
public:
    MaterialRules(TDM2 &dm, tdm::LookupSources &lookUps);

    void setCodeSource(MaterialCodeSource *source) { m_codes = source; }

private:
    void newMaterial(data::Dataset &material);
    void codeChanged(data::Field &code);
    void groupChanged(data::Field &group);
    void beforePost(data::Dataset &material);
    void takeGroupNumber(data::Dataset &material, const QString &group);
    void restoreLastBatch(data::Dataset &material);
    void beforeDelete(data::Dataset &material);
    bool listUses(const data::Dataset &material);
    void deleteTogether(const data::Dataset &material);
    bool paramSet(const QString &name);
    bool czech() const;
    log::VypisLog &listing();

    TDM2 &m_dm;
    TDM &m_main;
    MaterialCodeSource *m_codes = nullptr;
    // The code the group's formula gave the material being inserted.
    QString m_generated;
    log::VypisLog m_ownListing;
    data::TableDataset m_groups;
    data::TableDataset m_userParams;
    data::TableDataset m_stock;
    data::TableDataset m_kindUses;
    data::TableDataset m_recordUses;
    data::TableDataset m_documentRows;
    data::TableDataset m_deleted;
    data::TableDataset m_materials;
    ChangeJournal m_journal;
    data::PostScope m_save;
};

} // namespace core::modules::tdm2
