/*
 * Wires the partner cursors at construction: attach() gives each one creation stamps, a short name
 * and journal handlers, and the machine partners get their lookups. After that the code runs
 * through dataset events. A save passes beforePost, where the journal row is written within the
 * cursor's PostScope, then afterPost, which fills in the partner's number. A delete writes its
 * journal row and removes the partner in one transaction of its own. Whether the journal applies
 * is decided anew for each save and delete.
 */
#include "core/modules/tdm2/PartnerRules.h"

#include "core/data/AfterRollback.h"
#include "core/app/ShellValues.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm/LookupSources.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

constexpr int shortNameLength = 10;

} // namespace

// The handler added here holds the address of this object, so the object must not move: attach()
// keeps it behind a unique_ptr, and a growing m_journaled moves only the pointers.
PartnerRules::Journaled::Journaled(TDM &main, data::TableDataset &partners)
    : journal(main, u"JouPartneri"_s, u"Kod"_s)
{
    // Ahead of the commit of the save scope made next.
    partners.events.afterPost += [this](Dataset &partner) { journal.fillKey(partner); };
    save = std::make_unique<data::PostScope>(partners, main.context().connection);
}

PartnerRules::PartnerRules(TDM2 &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_deletes(dm.context().connection, dm.context().table(u"Partneri"_s), u"tblPartneriDel"_s)
{
    data::TableDataset &partners = dm.fftPartneri;
    partners.setIndexName(u"byNazev"_s);
    partners.setFilterText(u"JeNeaktivni=false"_s);
    partners.setFiltered(true);
    // The import finds inactive partners too.
    dm.fftPartneriImp.setIndexName(u"byNazev"_s);
    attach(partners);
    attach(dm.fftPartneriImp);

    dm.nxDokumentyPar.setIndexName(u"byKod"_s);
    dm.nxDokumentyPar.setMaster(&partners, u"Kod"_s);
    dm.nxCisPartSkupiny.setIndexName(u"bySkup"_s);
    // The delete handler searches by Kod and needs this index. The cursor is not passed to
    // attach(), so removing a row through it does not start that handler again.
    m_deletes.setIndexName(u"byKod"_s);
    setUpMachinePartners(lookUps);
}

PartnerRules::~PartnerRules() = default;

void PartnerRules::attach(data::TableDataset &partners)
{
    partners.setIdentificationFields(u"Kod;Nazev"_s);
    partners.events.onNewRecord += [this](Dataset &partner) {
        // One reading of the clock serves both dates, so they cannot fall on different days around
        // midnight. The invalid QTime() below makes DatumPoslHodn midnight of that day.
        const QDateTime now = m_dm.context().now();
        partner[u"KdoZalozil"_s] = m_main.loggedUserName();
        partner[u"DatumZalozeni"_s] = now;
        partner[u"DatumPoslHodn"_s] = QDateTime(now.date(), QTime());
    };
    partners[u"Nazev"_s].onChange += [](Field &name) {
        Dataset &partner = name.dataset();
        // Only an empty short name is filled, so a later renaming leaves it alone. The name
        // Autodoprava, 11 letters, gives Autodoprav.
        if (partner[u"Zkratka"_s].asString().isEmpty())
            partner[u"Zkratka"_s] = name.asString().left(shortNameLength);
    };

    // The journal rows go in the transaction of the change; a partner's
    // number, given by the store, reaches its insert row before the commit.
    Journaled &journaled = *m_journaled.emplace_back(std::make_unique<Journaled>(m_main, partners));
    partners.events.beforePost += [this, &journaled](Dataset &partner) {
        // Needed with the journal off too: afterPost calls fillKey() after every save, and a key
        // still pending from an earlier save must not receive this partner's number.
        journaled.journal.forgetPendingKey();
        if (journalOn(true))
            journaled.save->run([&] { journaled.journal.writeChange(partner); },
                                {&journaled.journal.cursor()});
    };
    partners.events.beforeDelete += [this, &journaled](Dataset &partner) {
        if (!journalOn(false))
            return;
        db::Connection &connection = m_dm.context().connection;
        db::SaveScope write(connection, data::releasedCursors({&journaled.journal.cursor()}));
        journaled.journal.writeDelete(partner);
        // The partner goes with its journal row; the cursor's own delete
        // then finds nothing left to remove.
        data::TableDataset &rows = m_deletes;
        // This separate cursor may hold an older picture of the table, so it is read again before
        // the search. A partner no longer found still gets its journal row.
        rows.isActive() ? rows.refresh() : rows.open();
        if (rows.findKey({partner[u"Kod"_s].value()}))
            rows.remove();
        write.commit();
    };
}

bool PartnerRules::journalOn(bool forChange)
{
    // A change is journaled only while the shell has JeOtevrenPartneri set, and without a shell
    // not at all; a delete skips this test.
    const ShellValues *shell = m_dm.context().shell;
    if (forChange && !(shell && shell->JeOtevrenPartneri))
        return false;
    data::TableDataset &param = m_main.fftParam;
    // Reading the row again lets a changed setting count from the next save or delete; an empty
    // table means no journal.
    param.isActive() ? param.refresh() : param.open();
    return !param.isEmpty() && param[u"JouPartneri"_s].asBool();
}

void PartnerRules::setUpMachinePartners(tdm::LookupSources &lookUps)
{
    data::TableDataset &machinePartners = m_dm.fftStrojePartneri;
    machinePartners.setIndexName(u"byDefault"_s);
    machinePartners.setMaster(&m_main.fftStroje, u"EvidCislo"_s);
    // The partner's address and contacts; empty for a deleted partner.
    for (const auto &[field, source] : {std::pair{u"NazevLookUp"_s, u"Nazev"_s},
                                        {u"UliceLookUp"_s, u"Ulice"_s},
                                        {u"MestoLookUp"_s, u"Mesto"_s},
                                        {u"PSCLookUp"_s, u"PSC"_s},
                                        {u"PoznLookUp"_s, u"Pozn"_s},
                                        {u"ZemeLookUp"_s, u"Zeme"_s},
                                        {u"KontOsobaCalc"_s, u"KontOsoba"_s},
                                        {u"MailCalc"_s, u"Mail"_s},
                                        {u"MobilCalc"_s, u"Mobil"_s},
                                        {u"TelCalc"_s, u"Tel"_s},
                                        {u"wwwCalc"_s, u"www"_s},
                                        {u"KodABRACalc"_s, u"KodABRA"_s}})
        lookUps.addLookup(machinePartners, field, u"Partneri"_s, u"byKod"_s, u"Kod"_s, source);
    machinePartners.setIdentificationFields(u"Kod;NazevLookUp"_s);
    machinePartners.events.onNewRecord += [this](Dataset &row) {
        // The callback is asked for each new row, so it may be set after construction; until then
        // the field is not filled here.
        if (m_subMachinesShown && m_subMachinesShown() && !m_main.fftStroje.isEmpty())
            row[u"EvidCisloStroje"_s] = m_main.fftStroje[u"EvidCislo"_s].value();
    };
    // After the standard handler's message, which names the row as edited.
    machinePartners.events.onPostError += [](Dataset &row, const db::DbError &) {
        row.cancel();
        return data::ErrorAction::Fail;
    };
}

} // namespace core::modules::tdm2
