/*
 * Sets up the shared datasets at construction: indexes, master links, calculated and lookup
 * fields, and event handlers that enforce rules when rows are edited, posted or deleted. Further
 * rules live in helper objects that receive this module and are kept for its lifetime. Login runs
 * through copyLoggedUser, which copies one user row into the in-memory fftUISall; the logged-user
 * getters, the filter lock and the template right all read that copy. Posting an entry filter runs
 * clearOtherEntryFilters within the same save, then refreshes the cursors that depend on it.
 */
#include "core/modules/TDM.h"
#include "core/modules/plan/PlanRowRules.h"
#include "core/modules/tdm/PlanItemFields.h"
#include "core/modules/tdm/PlanItemRules.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Guards.h"
#include "core/data/PostScope.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/tdm/CodeListRules.h"
#include "core/modules/tdm/CostSum.h"
#include "core/modules/tdm/MachineDetails.h"
#include "core/modules/tdm/MachineRules.h"
#include "core/modules/tdm/MaintenanceKindFields.h"
#include "core/modules/tdm/MaintenanceKindRules.h"
#include "core/modules/tdm/ModuleTreeRules.h"
#include "core/modules/tdm/PerformedMaintenanceRules.h"
#include "core/modules/tdm/ShiftCalendar.h"
#include "core/modules/tdm/WorkerRules.h"
#include "core/planitems/PlanningHorizon.h"

namespace core::modules {

using data::Dataset;
using data::FieldType;
using data::TableDataset;

namespace {

constexpr int administratorRole = 1;

} // namespace

// The datasets are initialised in the class, so they exist before this body runs. Each rules
// object gets *this during construction and can rely on them, but not on rules members assigned
// further down.
TDM::TDM(data::DataModules &modules)
    : DataModule(modules)
{
    setUpUsers();
    setUpStoredFilters();
    setUpTemplates();
    setUpMail();
    m_performedMaintenance = std::make_unique<tdm::PerformedMaintenanceRules>(*this);
    setUpMaintenanceExtras();
    setUpCodeLists();
    m_kinds = std::make_unique<tdm::MaintenanceKindRules>(*this);
    m_kindFields = std::make_unique<tdm::MaintenanceKindFields>(*this);
    m_machines = std::make_unique<tdm::MachineRules>(*this);
    m_machineDetails = std::make_unique<tdm::MachineDetails>(*this);
    m_workers = std::make_unique<tdm::WorkerRules>(*this);
    m_moduleTree = std::make_unique<tdm::ModuleTreeRules>(*this);
    m_shiftCalendar = std::make_unique<tdm::ShiftCalendar>(*this);
    fftParam[u"PlanovatDnu"_s].setValueRange(0, core::planitems::PlanningHorizon::maxDays);
    fftPlan.setIndexName(u"byDatum"_s);
    m_planRows = std::make_unique<plan::PlanRowRules>(
        fftPlan, modules, plan::PlanRowRules::Options{.machineByKey = true});
    m_planItems = std::make_unique<tdm::PlanItemRules>(*this);
    m_planItemFields = std::make_unique<tdm::PlanItemFields>(*this);
}

void TDM::setMachineNumberSource(tdm::MachineNumberSource *source)
{
    m_machines->setNumberSource(source);
}

bool TDM::machinesSetFreely(const QString &field)
{
    return m_machines->setFreely(field);
}

void TDM::setUpCodeLists()
{
    fftNaklStrediska.setIndexName(u"byNazev"_s);
    fftNaklStrediskaAll.setIndexName(u"byLevel&Kod"_s);
    fftBodyOdstavky.setIndexName(u"byNazev"_s);
    fftBodyOdstavkyAll.setIndexName(u"byLevel&Kod"_s);
    fftUmisteni.setIndexName(u"byKod"_s);
    // Each cursor is paired with the machine field that holds its codes. Cost centres and shutdown
    // points appear twice because the rules attach to a cursor, not to a table.
    const std::pair<TableDataset *, QString> lists[] = {
        {&fftNaklStrediska, u"NaklStredisko"_s}, {&fftNaklStrediskaAll, u"NaklStredisko"_s},
        {&fftBodyOdstavky, u"BodOdstavky"_s},    {&fftBodyOdstavkyAll, u"BodOdstavky"_s},
        {&fftUmisteni, u"Umisteni"_s},
    };
    // A cost centre's code is also held by records, stock rows, invoice rows
    // and order accounts.
    const std::vector<tdm::CodeListRules::Reference> centreReferences{
        {u"Udrzby"_s, u"NaklStredisko"_s},
        {u"SklDokR"_s, u"NaklStred"_s},
        {u"FEXTNR"_s, u"NaklStred"_s},
        {u"ObjUcty"_s, u"Stredisko"_s}};
    for (const auto &[codes, machineField] : lists)
        m_codeLists.push_back(std::make_unique<tdm::CodeListRules>(
            *codes, context(), machineField,
            machineField == u"NaklStredisko"_s ? centreReferences
                                               : std::vector<tdm::CodeListRules::Reference>{}));

    for (TableDataset *costs : {&fftNaklStrediska, &fftNaklStrediskaAll}) {
        costs->addCalculatedField(u"CelkemNakladyCalc"_s, FieldType::Currency);
        costs->events.onCalcFields += [](Dataset &centre) {
            static const QStringList sums{u"SumaIntNaklady"_s, u"SumaExtNaklady"_s,
                                          u"SumaMatNaklady"_s, u"SumaProstojNaklady"_s};
            centre[u"CelkemNakladyCalc"_s].setValue(tdm::costSum(centre, sums));
        };
    }
    // The pickers show a point or location as "code name" or "name code".
    for (TableDataset *points : {&fftBodyOdstavky, &fftBodyOdstavkyAll, &fftUmisteni}) {
        points->addCalculatedField(u"KodNazevCalc"_s, FieldType::String, 130);
        points->addCalculatedField(u"NazevKodCalc"_s, FieldType::String, 130);
        points->events.onCalcFields += [](Dataset &point) {
            // Code "A1" with name "Hall" gives "A1 Hall" and "Hall A1"; the blank is added even
            // when one part is empty.
            const QString code = point[u"Kod"_s].asString();
            const QString name = point[u"Nazev"_s].asString();
            point[u"KodNazevCalc"_s] = QString(code + u' ' + name);
            point[u"NazevKodCalc"_s] = QString(name + u' ' + code);
        };
    }
}

// Defined here, where the rules types are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete its object.
TDM::~TDM() = default;

void TDM::setUpMaintenanceExtras()
{
    Pocketa.setIndexName(u"byDefault"_s);
    nxPovUdaje.setIndexName(u"byTable"_s);
    for (const QString &question : {u"JeOdstrSouc"_s, u"JeDolozOdstr"_s, u"JeDolozNaradi"_s,
                                    u"JePracSSklem"_s, u"JeRozbSklo"_s, u"JePracUkl"_s})
        DotazBRCudr.declareField(question, FieldType::Boolean);
}

void TDM::setMtbfRegister(tdm::MtbfRegister *source)
{
    m_performedMaintenance->setMtbfRegister(source);
}

// ---- the logged user --------------------------------------------------------

void TDM::setUpUsers()
{
    // The in-memory copy takes its fields from the schema of Uis, so a column added there reaches
    // copyLoggedUser without a change here.
    for (const schema::FieldDef &f : context().table(u"Uis"_s).fields)
        fftUISall.declareField(f.name, f.type, f.size);
    fftUISall.setIndexFieldNames(u"KODUIS"_s);

    fftUISall2.setIndexName(u"FF$PRIMARY"_s);
    tblUISfind.setIndexName(u"FF$PRIMARY"_s);

    nxLogin.setIndexName(u"byDefault"_s);
    // nxLogin and nxPswUIS follow the in-memory row, so filling fftUISall in copyLoggedUser also
    // decides whose rows they show.
    nxLogin.setMaster(&fftUISall, u"KODUIS"_s);
    nxLogin.setIdentificationFields(u"UIS;Jmeno;Od"_s);
    nxPswUIS.setIndexName(u"byDefault"_s);
    nxPswUIS.setMaster(&fftUISall, u"KODUIS"_s);
}

// Replaces whatever fftUISall held, so at most one row remains. The search comes first; an error
// while reading Uis therefore leaves the previous user's row in place.
bool TDM::copyLoggedUser(int koduis)
{
    // A cursor of its own, so no screen's position in the user tables moves.
    TableDataset users(context().connection, context().table(u"Uis"_s), u"tblUISlogged"_s);
    users.setIndexName(u"FF$PRIMARY"_s);
    users.open();
    const bool found = users.findKey({koduis});
    // Set even when the user is not found, so no answer kept for the previous user survives.
    kindRights.setUser(koduis);

    if (!fftUISall.isActive())
        fftUISall.open();
    fftUISall.checkBrowseMode();
    fftUISall.emptyTable();
    if (found) {
        fftUISall.append();
        for (int i = 0; i < fftUISall.fieldCount(); ++i) {
            data::Field &target = fftUISall.fieldAt(i);
            target.setValue(users.field(target.name()).value());
        }
        fftUISall.post();
    }
    // Stands on the single row, or at the end when none was appended; the getters test eof for
    // that and then answer 0, false or an empty text.
    fftUISall.first();
    return found;
}

void TDM::refreshLoggedUser()
{
    // Code 0 means nobody is logged in, and then nothing is read. If the user's row has gone from
    // Uis, the copy ends empty.
    if (const int code = loggedUserCode())
        copyLoggedUser(code);
}

int TDM::loggedUserCode() const
{
    return fftUISall.isActive() && !fftUISall.eof() ? fftUISall[u"KODUIS"_s].asInt() : 0;
}

int TDM::loggedUserRole() const
{
    return fftUISall.isActive() && !fftUISall.eof() ? fftUISall[u"TypUIS"_s].asInt() : 0;
}

bool TDM::loggedUserIsAdministrator() const
{
    return loggedUserRole() == administratorRole;
}

QString TDM::loggedUserName() const
{
    return fftUISall.isActive() && !fftUISall.eof() ? fftUISall[u"JMENOUIS"_s].asString()
                                                    : QString();
}

bool TDM::loggedUserReadOnly() const
{
    return fftUISall.isActive() && !fftUISall.eof() && fftUISall[u"ReadOnly"_s].asBool();
}

// ---- stored filters -----------------------------------------------------------

void TDM::setUpStoredFilters()
{
    fftUISfiltr.setIndexName(u"byOsobniPor"_s);
    fftUISfiltr.setIdentificationFields(u"Cis;Popis"_s);
    UISfiltrVstupni.setIndexName(u"byFile"_s);
    tblUISfiltrLU.setIndexName(u"byCis"_s);
    tblUISFiltrCombi.setIndexName(u"byCis"_s);
    nxCombiStroje.setIndexName(u"byEvidCisloAsc"_s);
    nxCombiStroje.setFilterOptions({.caseInsensitive = true, .noPartialCompare = false});
    nxCombiDrUdr.setIndexName(u"byNazevAsc"_s);
    nxCombiDrUdr.setFilterOptions({.caseInsensitive = true, .noPartialCompare = false});

    // The texts of the filters a combined filter is made of.
    fftUISfiltr.addLookupField(u"CisPlanLookUp"_s, FieldType::String, 500, tblUISfiltrLU,
                               u"CisPlan"_s, u"Filter"_s);
    fftUISfiltr.addLookupField(u"CisStrojeLookUp"_s, FieldType::String, 500, tblUISfiltrLU,
                               u"CisStroje"_s, u"Filter"_s);
    fftUISfiltr.addLookupField(u"CisDrUdrLookUp"_s, FieldType::String, 500, tblUISfiltrLU,
                               u"CisDrUdr"_s, u"Filter"_s);

    // Abort is thrown after the message, which stops the edit or delete. With Zamek set, role 1
    // passes and role 2 is refused; with it clear, both pass.
    const auto refuseLocked = [this](Dataset &d) {
        if (d[u"Zamek"_s].asBool() && !loggedUserIsAdministrator()) {
            context().prompt.message(
                tr("Nelze změnit, tento filtr byl správcem uzamčen pro změny!"),
                Prompt::Icon::Information);
            throw data::Abort();
        }
    };
    fftUISfiltr.events.beforeEdit += refuseLocked;
    fftUISfiltr.events.beforeDelete += refuseLocked;
    // The mark moves in the transaction that stores the row, so a cancelled or
    // failed post leaves the other row marked and a failed move stores nothing.
    fftUISfiltr.events.beforePost += [this](Dataset &d) {
        // A text of blanks only counts as empty. This check comes first, so a refused row never
        // gets as far as moving marks.
        if (d[u"Filter"_s].asString().trimmed().isEmpty())
            data::refuse(context().prompt, tr("Empty Filter!"));
        // Storing a row without the mark touches no other row, so a user may have no entry filter
        // for a list.
        if (!d[u"JeVstupni"_s].asBool())
            return;
        try {
            // Rolled back before the cursor is released: PostgreSQL runs
            // nothing else in a failed transaction.
            m_entryFilterSave->run([&] { clearOtherEntryFilters(d); }, {m_entryFilters.get()});
        } catch (...) {
            // clearOtherEntryFilters closes the cursor only when it succeeds; after an error it
            // may still be open, ranged and in the middle of an edit.
            m_entryFilters->close();
            throw;
        }
    };
    m_entryFilterSave = std::make_unique<data::PostScope>(fftUISfiltr, context().connection);
    fftUISfiltr.events.afterPost += [this](Dataset &d) {
        // Another row may just have lost its mark through m_entryFilters, so UISfiltrVstupni reads
        // again. It is left alone during an edit to keep the unsaved input.
        if (d[u"JeVstupni"_s].asBool() && UISfiltrVstupni.isActive()
            && !UISfiltrVstupni.isEditing())
            UISfiltrVstupni.refresh();
        // The lookup fields of fftUISfiltr take their texts from this cursor, so it must read the
        // stored text again.
        if (tblUISfiltrLU.isActive())
            tblUISfiltrLU.refresh();
    };
    fftUISfiltr.events.afterDelete += [this](Dataset &) {
        if (tblUISfiltrLU.isActive())
            tblUISfiltrLU.refresh();
    };

    m_entryFilters = std::make_unique<TableDataset>(
        context().connection, context().table(u"UISFiltr"_s), u"tblUISfiltrVstupni"_s);
    m_entryFilters->setIndexName(u"byUser"_s);
}

// Called from the beforePost handler, inside the save's transaction, so an error here must reach
// the caller for the marks to be rolled back.
void TDM::clearOtherEntryFilters(const Dataset &posted)
{
    const QVariant user = posted[u"User"_s].value();
    if (user.isNull())
        return;
    const QString file = posted[u"File"_s].asString();
    const qint64 cis = posted[u"Cis"_s].asLargeInt();

    TableDataset &rows = *m_entryFilters;
    if (!rows.isActive())
        rows.open();
    rows.setRange({user}, {user});
    for (rows.first(); !rows.eof(); rows.next()) {
        // Skips the posted row itself, unmarked rows and other lists. Posting Cis 12 with File
        // "Plan" clears a marked row 7 of "PLAN", as case is ignored, but not a marked row 9 of
        // "Stroje".
        if (rows[u"Cis"_s].asLargeInt() == cis || !rows[u"JeVstupni"_s].asBool()
            || rows[u"File"_s].asString().compare(file, Qt::CaseInsensitive) != 0)
            continue;
        // refuseLocked is attached to fftUISfiltr, not to this cursor, so a locked row gives up
        // its mark as well.
        rows.edit();
        rows[u"JeVstupni"_s] = false;
        rows.post();
    }
    rows.close();
}

// ---- form overrides, report layouts, groups ----------------------------------

void TDM::setUpTemplates()
{
    nxFormEditor.setIndexName(u"byDefault"_s);
    nxFormEditorUpg.setIndexName(u"byDefault"_s);
    nxFormCaption.setIndexName(u"byDefault"_s);
    nxCisUisGroup.setIndexName(u"byDefault"_s);
    nxCisUisGroup.setIdentificationFields(u"Typ;Nazev"_s);

    Template.setIndexName(u"byReport"_s);
    Template.setIdentificationFields(u"Report;Name"_s);
    Template.events.beforeDelete += [this](Dataset &) {
        // Loaded at each deletion with the role of that moment, so a new login or a changed right
        // counts without setting anything up again.
        const auto rights = login::RoleRights::load(context().connection, loggedUserRole());
        if (!rights.right(u"EditTemplate"_s))
            data::refusePlain(context().prompt,
                              QCoreApplication::translate("TdtmLogin", "Nemáte právo!"));
    };
}

// ---- mail and messages ----------------------------------------------------------

void TDM::setUpMail()
{
    nxMail.setIndexName(u"byID"_s);
    nxMail.setIdentificationFields(u"ID;Subject"_s);
    nxMailisSend.setIndexName(u"byID"_s);
    // Only this cursor is narrowed to sent mails; nxMail on the same table gets no such filter
    // here.
    nxMailisSend.setFilterText(u"Send=true"_s);
    nxMailisSend.setFiltered(true);
    fftMessage.setIndexName(u"Primary"_s);
    fftMessage.setIdentificationFields(u"MsgID;MsgObject"_s);
    fftMsgTarget.setIndexName(u"ByMsgIDasc"_s);
    fftMsgTarget.setIdentificationFields(u"MsgID;MsgRcp"_s);
    tblSznPagerUpg.setIndexName(u"byPorFP"_s);
}

} // namespace core::modules
