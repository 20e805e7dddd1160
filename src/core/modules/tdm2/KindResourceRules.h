#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"

namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The resources of a maintenance kind: professions, their workers, material
// and tasks. Only users with the right to the kind change them; minutes give
// hours; the kind names at most one responsible worker and one responsible
// profession, moved together with the row's flag; a profession goes with its
// workers; material codes come from the catalogue, task formats from the five
// known ones.
class KindResourceRules
{
public:
    KindResourceRules(TDM2 &dm, tdm::LookupSources &lookUps);
    ~KindResourceRules();

    // The answer formats of a task.
    static bool knownFormat(const QString &format);

private:
    void setUpCursors(tdm::LookupSources &lookUps);
    void checkRight(const QVariant &kind) const;
    void moveWorkerFlag(data::Dataset &worker);
    void moveProfessionFlag(data::Dataset &profession);
    void deleteWorker(const data::Dataset &worker);
    void deleteProfession(const data::Dataset &profession);
    void materialChanged(data::Field &code);
    // Sets a column of the kind through the rules' own cursor.
    void setKindField(const QVariant &kind, const QString &field, const QVariant &value);
    QVariant kindField(const QVariant &kind, const QString &field);
    // Clears flag on the rows of rows in key's range that keep answers false.
    static void clearFlags(data::TableDataset &rows, const QVariantList &key, const QString &flag,
                           const std::function<bool(const data::Dataset &)> &keep);
    // The kind's cursor shows a name the rules wrote.
    void showStoredKind();

    TDM2 &m_dm;
    TDM &m_main;
    data::TableDataset m_kinds;
    data::TableDataset m_workers;
    data::TableDataset m_professions;
    data::PostScope m_workerSave;
    data::PostScope m_professionSave;
    bool m_kindWritten = false;
};

} // namespace core::modules::tdm2
