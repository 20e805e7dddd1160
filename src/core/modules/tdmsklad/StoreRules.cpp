/*
 * Sets up the stores, their locations, user rights and material lists, and limits the store list
 * to what the current user may use. The filter on fftCisSklad calls mayUse for a store, which
 * picks the person whose rights count and looks them up through hasRight. Rights and locations are
 * linked to the current store, so what they show follows from the filtered list. A new default
 * location can take its group and store from the receipt being entered.
 */
#include "core/modules/tdmsklad/StoreRules.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm2/SettingsRows.h"

namespace core::modules::tdmsklad {

using namespace Qt::StringLiterals;

namespace {

// The installation (a workstation setting naming its code) whose work panels
// show only the stores of the worker identified there.
const QString panelWorkerStores = u"Stock/PanelWorkerStoresInstallation"_s;

} // namespace

StoreRules::StoreRules(TDMsklad &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
{
    for (data::TableDataset *stores : {&dm.fftCisSklad, &dm.tblCisSkladKontr})
        stores->setIndexName(u"byCislo"_s);
    dm.fftCisSklad.events.onFilterRecord += [this](const data::Dataset &store) {
        return mayUse(store[u"Cislo"_s].asString());
    };
    dm.fftCisSklad.setFiltered(true);

    // Two views of the rights: fftSkladRights follows the current store, while fftSkladRightsAll
    // has no master and can be searched for any store.
    dm.fftSkladRights.setIndexName(u"byDefault"_s);
    dm.fftSkladRights.setMaster(&dm.fftCisSklad, u"Cislo"_s);
    dm.fftSkladRightsAll.setIndexName(u"byDefault"_s);
    lookUps.addLookups(dm.fftSkladRights,
                       {{u"JmenoLookUp"_s, u"Uis"_s, u"FF$PRIMARY"_s, u"KodUIS"_s, u"JMENOUIS"_s},
                        {u"CeleJmenoLookUp"_s, u"Uis"_s, u"FF$PRIMARY"_s, u"KodUIS"_s,
                         u"CELEJMENO"_s}});

    for (data::TableDataset *locations : {&dm.fftCisSklUmist, &dm.fftStavSkladUmist,
                                          &dm.tblSklDokRUmist, &dm.fftCisSklUmistAll})
        locations->setIndexName(u"byDefault"_s);
    // The three location lists take their store from different masters: the store list, the
    // current stock level and the heading of the stock document.
    dm.fftCisSklUmist.setMaster(&dm.fftCisSklad, u"Cislo"_s);
    dm.fftStavSkladUmist.setMaster(&dm.fftSkladStav, u"CisSklad"_s);
    dm.tblSklDokRUmist.setMaster(&dm.fftSklDokH, u"Sklad"_s);

    data::TableDataset &defaults = dm.nxSkupUmist;
    defaults.setIndexName(u"byDefault"_s);
    // The location's name by store and code together: two stores may use one code.
    lookUps.addLookups(defaults,
                       {{u"NazevUmisteniLookUp"_s, u"CisSklUmist"_s, u"byDefault"_s,
                         u"Sklad;Umisteni"_s, u"Nazev"_s},
                        {u"NazevArtGrpLookUp"_s, u"CisSkupMat"_s, u"byDefault"_s, u"ArtGrp"_s,
                         u"Nazev"_s},
                        {u"VzorecLookUp"_s, u"CisSkupMat"_s, u"byDefault"_s, u"ArtGrp"_s,
                         u"Vzorec"_s}});
    defaults.events.onNewRecord += [this](data::Dataset &row) { newDefaultLocation(row); };

    for (data::TableDataset *list : {&dm.fftCisDruhyMat, &dm.fftCisSkupMat, &dm.nxKategorie1,
                                     &dm.nxKategorie2, &dm.nxKategorie3, &dm.nxCisMJ})
        list->setIndexName(u"byDefault"_s);
    dm.fftDokumentyMat.setIndexName(u"byKodMat"_s);
    // The documents follow the current material of the catalogue.
    dm.fftDokumentyMat.setMaster(&dm.modules().get<TDM2>().fftMatCis, u"KodMat"_s);
    for (data::TableDataset *material : {&dm.fftMatCisImp, &dm.fftMatCisKontr})
        material->setIndexName(u"byKodMat"_s);
}

bool StoreRules::mayUse(const QString &store)
{
    // A value below 1 means that no worker is identified at the panel, and the logged-in user
    // decides.
    const int worker = m_dm.shared().PanelKodUIS;
    // The panel worker comes before the administrator test: a panel running under an
    // administrator's login still shows just the worker's stores.
    if (worker >= 1 && tdm2::installationRule(m_main, panelWorkerStores))
        return hasRight(store, worker);
    // An administrator sees each store without a row in the rights.
    return m_main.loggedUserIsAdministrator() || hasRight(store, m_main.loggedUserCode());
}

bool StoreRules::hasRight(const QString &store, int user)
{
    // The search runs in the unlinked view. fftSkladRights hangs on the very list being filtered
    // and would hold the rights of its current store alone.
    data::TableDataset &rights = m_dm.fftSkladRightsAll;
    tdm2::ensureOpen(rights);
    // The right is the existence of a row for store and user; no field of it is read.
    return rights.findKey({store, user});
}

void StoreRules::newDefaultLocation(data::Dataset &row)
{
    const ShellValues &shell = m_dm.shared();
    // Both the shell's flag and the user's MonoPrijemka setting are needed; otherwise the new row
    // starts without these defaults.
    if (!shell.JePrijemkaSkupina
        || !tdm2::userSetting(m_dm.modules().get<TDM2>(), u"MonoPrijemka"_s).toBool())
        return;
    row[u"ArtGrp"_s] = shell.PrijemkaSkupina;
    const data::TableDataset &header = m_dm.fftSklDokH;
    // With no document open or present, the group is still filled in and the store is left to the
    // user.
    if (header.isActive() && !header.isEmpty())
        row[u"Sklad"_s] = header[u"Sklad"_s].value();
}

} // namespace core::modules::tdmsklad
