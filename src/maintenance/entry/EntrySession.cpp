/*
 * Holds two pieces of an entry's life: EntrySession marks the entry as open in TDM and TDMdiag for
 * as long as it exists, and NotPerformed::run empties the current record. The latter changes the
 * record and its child rows through separate cursors within one SaveScope, then refreshes the
 * shared child cursors and leaves the record in edit.
 */
#include "maintenance/entry/EntrySession.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "maintenance/entry/EntryRows.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

EntrySession::EntrySession(core::data::DataModules &modules)
    : m_modules(modules)
{
    modules.get<core::modules::TDM>().ZapisUdrzbyOtevren = true;
    // TDMdiag gets a plain pointer to this object, so the destructor has to take it back.
    modules.get<core::modules::TDMdiag>().setMaintenanceEntryForm(this);
}

EntrySession::~EntrySession()
{
    // Undone in the reverse order of the constructor, the pointer first, while the object still
    // exists.
    m_modules.get<core::modules::TDMdiag>().setMaintenanceEntryForm(nullptr);
    m_modules.get<core::modules::TDM>().ZapisUdrzbyOtevren = false;
}

void NotPerformed::run(core::data::DataModules &modules)
{
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    // Taken before any write; it picks the child rows by machine, kind and number.
    const QVariantList key{record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                           record[u"ProfPC"_s].value()};
    const bool deleteWorkers =
        core::modules::tdm2::installationRule(dm, u"EntryNotPerformedDeletesWorkersInstallation"_s);
    // Both ends of the range are the same key, so the cursor sees this record's rows and no
    // others.
    const auto rowsOf = [&](const QString &table) {
        auto rows = ownCursor(modules, table);
        rows->setRange(key, key);
        rows->first();
        return rows;
    };
    try {
        core::db::SaveScope scope(modules.context().connection);
        // An edit already under way is kept: what the user typed is posted together with the
        // clearing.
        if (!record.isEditing())
            record.edit();
        record[u"JeNeprov"_s] = true;
        // Cleared to null, not zero, so the record shows no value instead of a measured 0.
        for (const QString &name :
             {u"Zacatek"_s, u"Konec"_s, u"DatKonec"_s, u"Trvani"_s, u"TrvaniMin"_s,
              u"TypProstoje"_s, u"ZacatekP"_s, u"KonecP"_s, u"DatZacatekP"_s, u"DatKonecP"_s,
              u"Prostoj"_s, u"ProstojMin"_s, u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s,
              u"ProstojNaklady"_s})
            record[name].clear();
        record[u"JeNP"_s] = false;
        record.post();
        for (const QString &table : {u"UdrzbyPrac"_s, u"UdrzbyProfs"_s}) {
            auto rows = rowsOf(table);
            while (!rows->eof()) {
                if (deleteWorkers) {
                    // Removing brings the next row under the cursor, so next() is skipped here;
                    // calling it would leave out every second row.
                    rows->remove();
                    continue;
                }
                rows->edit();
                (*rows)[u"Hodiny"_s].clear();
                (*rows)[u"Minuty"_s].clear();
                rows->post();
                rows->next();
            }
        }
        // No next() here either: each removal shrinks the range until it is empty.
        for (auto rows = rowsOf(u"UdrzbyMat"_s); !rows->isEmpty();)
            rows->remove();
        scope.commit();
    } catch (...) {
        // The scope is already destroyed when the handler runs, so the reread meets the rows as
        // they were before.
        reread(record);
        throw;
    }
    // The child rows were changed through cursors of their own, which the shared ones do not
    // notice.
    for (core::data::TableDataset *rows :
         {&dm2.fftUdrzbyProfs, &dm2.fftUdrzbyPrac, &dm2.fftUdrzbyMat})
        if (rows->isActive())
            rows->refresh();
    // The caller gets the record back in edit, as an entry in progress.
    record.edit();
}

} // namespace maintenance::entry
