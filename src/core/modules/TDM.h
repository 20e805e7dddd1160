#pragma once

#include "core/data/DataModule.h"
#include "core/data/MemDataset.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/MaintenanceKindRights.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QString>

#include <memory>
#include <vector>

namespace core::data {
class PostScope;
}

namespace core::modules {

namespace tdm {
class CodeListRules;
class MachineDetails;
class MachineRules;
class MaintenanceKindFields;
class MaintenanceKindRules;
class ModuleTreeRules;
class MtbfRegister;
class PlanItemFields;
class PlanItemRules;
class MachineNumberSource;
class PerformedMaintenanceRules;
class ShiftCalendar;
class WorkerRules;
} // namespace tdm

namespace plan {
class PlanRowRules;
}

using namespace Qt::StringLiterals;

// The main data module: the settings row, the logged user, stored filters,
// report layouts, form overrides, user groups, the mail queue and the
// internal messages, with the rules every screen relies on, and the values
// the plan and maintenance rules share.
//
// Created first of the data modules. Whoever needs a dataset opens it when
// it is closed and leaves it open.
class TDM : public data::DataModule
{
    Q_DECLARE_TR_FUNCTIONS(TDM)

public:
    explicit TDM(data::DataModules &modules);
    ~TDM() override;

    // ---- the logged user -------------------------------------------------

    // Fills fftUISall with the `Uis` row of the user (after every login and
    // re-login) and leaves it standing on that row. Answers false, leaving
    // fftUISall empty, when the user does not exist.
    bool copyLoggedUser(int koduis);
    // Reads the logged user's row again (after `Uis` was changed).
    void refreshLoggedUser();
    // The logged user's code, role (1 = administrator) and read-only flag;
    // 0, 0 and false while nobody is logged in.
    int loggedUserCode() const;
    int loggedUserRole() const;
    bool loggedUserReadOnly() const;
    bool loggedUserIsAdministrator() const;

    // ---- settings and users ----------------------------------------------

    // The one settings row. Refresh it before reading values other
    // workstations change.
    data::TableDataset &fftParam = table(u"fftParam"_s, u"Param"_s);
    // The logged user's row of `Uis` (all its fields), in memory.
    data::MemDataset &fftUISall = memory(u"fftUISall"_s);
    data::TableDataset &fftUISall2 = table(u"fftUISall2"_s, u"Uis"_s);
    data::TableDataset &tblUISfind = table(u"tblUISfind"_s, u"Uis"_s);
    // The logged user's logins (the last in key order is the current one) and
    // password history; details of fftUISall by KODUIS.
    data::TableDataset &nxLogin = table(u"nxLogin"_s, u"Login"_s);
    data::TableDataset &tblLogin = table(u"tblLogin"_s, u"Login"_s);
    data::TableDataset &nxPswUIS = table(u"nxPswUIS"_s, u"PswUis"_s);

    // ---- stored filters --------------------------------------------------

    // The stored filters of the filter dialogs. A locked row ("Zamek") can be
    // changed and deleted by an administrator only; an empty filter is not
    // stored; a row stored as entry filter ("JeVstupni") takes the mark from
    // the other rows of the same user and list.
    data::TableDataset &fftUISfiltr = table(u"fftUISfiltr"_s, u"UISFiltr"_s);
    // The filter to apply when a list opens, located by "User;File;JeVstupni",
    // "User;File;Cis" or "Cis".
    data::TableDataset &UISfiltrVstupni = table(u"UISfiltrVstupni"_s, u"UISFiltr"_s);
    data::TableDataset &tblUISfiltrLU = table(u"tblUISfiltrLU"_s, u"UISFiltr"_s);
    data::TableDataset &tblUISFiltrCombi = table(u"tblUISFiltrCombi"_s, u"UISFiltr"_s);
    // The machines and maintenance kinds chosen by the combined plan filter.
    data::TableDataset &nxCombiStroje = table(u"nxCombiStroje"_s, u"Stroje"_s);
    data::TableDataset &nxCombiDrUdr = table(u"nxCombiDrUdr"_s, u"StupneUdrzby"_s);

    // ---- form overrides, report layouts, groups ----------------------------

    // Per-form user overrides of control captions, positions, fonts, visibility.
    data::TableDataset &nxFormEditor = table(u"nxFormEditor"_s, u"FormEditor"_s);
    // Per-form user overrides of control captions, positions, written by the start-up conversions.
    data::TableDataset &nxFormEditorUpg = table(u"nxFormEditorUpg"_s, u"FormEditor"_s);
    // Per-language captions of form controls and their own replacements.
    data::TableDataset &nxFormCaption = table(u"nxFormCaption"_s, u"FormCaption"_s);
    // Stored report layouts, located by Name. Deleting one needs the role's
    // right EditTemplate.
    data::TableDataset &Template = table(u"Template"_s, u"Template"_s);
    data::TableDataset &nxCisUisGroup = table(u"nxCisUisGroup"_s, u"CisUisGroup"_s);

    // ---- mail and messages -----------------------------------------------

    // The mail queue; writers leave Send false.
    data::TableDataset &nxMail = table(u"nxMail"_s, u"Mail"_s);
    // The sent mails ("Send=true").
    data::TableDataset &nxMailisSend = table(u"nxMailisSend"_s, u"Mail"_s);
    // Internal message (text, author, recipient list, times, weights, 5 attachments).
    data::TableDataset &fftMessage = table(u"fftMessage"_s, u"Message"_s);
    // Delivery of a message to one recipient (read flag).
    data::TableDataset &fftMsgTarget = table(u"fftMsgTarget"_s, u"MsgTarget"_s);
    // Settings, one row, of the connection to one customer's shop-floor database and its queries.
    data::TableDataset &nxLUDROWparam = table(u"nxLUDROWparam"_s, u"LUDROWparam"_s);
    // Notification rules, written by the start-up conversions.
    data::TableDataset &tblFiltrPagerUpg = table(u"tblFiltrPagerUpg"_s, u"FiltrPager"_s);
    // Notification recipient, written by the start-up conversions.
    data::TableDataset &tblSznPagerUpg = table(u"tblSznPagerUpg"_s, u"SznPager"_s);

    // ---- maintenance-kind rights -------------------------------------------

    // Who may work with a maintenance kind (KontrolaDrUdrRights); its kept
    // answer is forgotten by copyLoggedUser, so every login starts empty.
    data::TableDataset &tblDrUdrRights = table(u"tblDrUdrRights"_s, u"DrUdrRights"_s);
    MaintenanceKindRights kindRights{tblDrUdrRights};

    // ---- values shared by the plan and maintenance rules --------------------

    // The combined plan filter: 0 none, 1 machines, 2 maintenance kinds,
    // 3 both (either one with CombiUseOr). Set by the combined plan filter and
    // the plan view, read by the plan's record filter.
    int CombiMode = 0;
    bool CombiUseOr = false;
    // The plan view edits dates (read by the plan's date rules).
    bool EditaceZmenDatumu = false;
    // Bulk marking runs: the plan's mark rule stands aside.
    bool HromadnyRZap = false;
    // A maintenance kind's interval or tolerance changed; cleared only by the
    // kinds register.
    bool JeZmenaIntervalu = false;
    // A worker's available time was inserted, edited or deleted on the workers
    // register; the shift calendar's worker view is built again when next
    // activated.
    bool JeZmenaDispCas = false;
    // The maintenance entry is open (read by the maintenance and machine date
    // rules).
    bool ZapisUdrzbyOtevren = false;
    // The plan screens treat the plan as read-only (one installation's
    // read-only users, set by the start-up); the datasets' Tag keeps only the
    // read-only mode's meaning.
    bool PlanReadOnlyForScreens = false;

    // ---- machines ------------------------------------------------------------

    // The current machine of the whole program. A machine needs a number and
    // a name; a new machine of an automatic numbering group gets its number
    // and raises the group's counter when stored; with Param.JouStroje every
    // change is journalled in its own transaction. NewDg1-3/ZbyvaDg1-3 are
    // calculated.
    data::TableDataset &fftStroje = table(u"fftStroje"_s, u"Stroje"_s);
    // Machines in shutdown-point order; summaries filter it by cost centre.
    data::TableDataset &fftStrojeBO = table(u"fftStrojeBO"_s, u"Stroje"_s);
    data::TableDataset &tblStrojeSchema = table(u"tblStrojeSchema"_s, u"Stroje"_s);
    // The cost totals of the current machine's maintenance records (SUM of
    // IntNaklady, ExtNaklady, MatNaklady, ProstojNaklady, Prostoj, Trvani,
    // Pocet, calculated CelkemNaklady). A caller replacing the statement
    // passes every value as a parameter.
    data::QueryDataset &ffqNaklady = query(u"ffqNaklady"_s);
    // The numbering groups of machines.
    data::TableDataset &nxCisSkupStroj = table(u"nxCisSkupStroj"_s, u"CisSkupStroj"_s);
    // The machine register grid's cursor (the start-up gives it fftStroje's filter).
    data::TableDataset &fftStrojeGrid = table(u"fftStrojeGrid"_s, u"Stroje"_s);
    // Details of fftStroje: active spare parts with their material's data,
    // documents, safety sheets with the sheet's name, group and text, assigned
    // repair kinds with the kind's short text and last date, further stepped
    // series.
    data::TableDataset &fftSoucasti = table(u"fftSoucasti"_s, u"Soucasti"_s);
    data::TableDataset &fftDokumenty = table(u"fftDokumenty"_s, u"Dokumenty"_s);
    data::TableDataset &nxBOZP = table(u"nxBOZP"_s, u"BOZP"_s);
    data::TableDataset &nxStrojeOpr = table(u"nxStrojeOpr"_s, u"StrojeOpr"_s);
    data::TableDataset &tblStrojeRadyStupFind =
        table(u"tblStrojeRadyStupFind"_s, u"StrojeRadyStup"_s);
    // The further series of the plan module's machine (linked by that module),
    // with the kinds' NapocHod1-5LookUp.
    data::TableDataset &nxStrojeRadyStup = table(u"nxStrojeRadyStup"_s, u"StrojeRadyStup"_s);
    // Consistency checks: all machines, the whole plan by date, and the
    // current machine's plan without skipped rows.
    data::TableDataset &tblStrojeKontr = table(u"tblStrojeKontr"_s, u"Stroje"_s);
    data::TableDataset &nxPlanKontr = table(u"nxPlanKontr"_s, u"Plan"_s);
    data::TableDataset &tblPlanKontr = table(u"tblPlanKontr"_s, u"Plan"_s);

    // ---- maintenance kinds ---------------------------------------------------

    // Maintenance kinds and levels.
    data::TableDataset &fftStupneUdrzby = table(u"fftStupneUdrzby"_s, u"StupneUdrzby"_s);
    // Maintenance kinds and levels (StupneUdrzby): every row, without master link or filter.
    data::TableDataset &nxStupneUdrzbyAll = table(u"nxStupneUdrzbyAll"_s, u"StupneUdrzby"_s);
    // Code list of tasks.
    data::TableDataset &nxCisUkony = table(u"nxCisUkony"_s, u"CisUkony"_s);
    // The documents of the current kind, and all of them.
    data::TableDataset &nxDokumentyUdr = table(u"nxDokumentyUdr"_s, u"DokumentyUdr"_s);
    data::TableDataset &nxDokumentyUdrAll = table(u"nxDokumentyUdrAll"_s, u"DokumentyUdr"_s);
    // Users' parameters, searched for a kind used as personal repair code.
    data::TableDataset &tblUISparamOsOpr = table(u"tblUISparamOsOpr"_s, u"UisParam"_s);
    // The type a new kind starts with (set around the show by the kind
    // register and the kind picker); empty: "Stupnovita".
    QString NovyTypUdr;

    // ---- performed maintenance -------------------------------------------------

    // The maintenance record being entered and the register's list.
    data::TableDataset &fftUdrzbyAll = table(u"fftUdrzbyAll"_s, u"Udrzby"_s);
    // Working times of one worker row (Datum, CasOd, CasDo, calculated Hodiny).
    data::MemDataset &rxUdrzbyPrac = memory(u"rxUdrzbyPrac"_s);
    // The current machine's records (the machine card's list).
    data::TableDataset &fftUdrzby = table(u"fftUdrzby"_s, u"Udrzby"_s);
    // Documents of the record in fftUdrzbyAll; not changed while it is locked.
    data::TableDataset &nxDokProvUdr = table(u"nxDokProvUdr"_s, u"DokProvUdr"_s);
    data::TableDataset &nxDokProvUdrAll = table(u"nxDokProvUdrAll"_s, u"DokProvUdr"_s);
    // Photos of records and failure reports sent from the handheld.
    data::TableDataset &Pocketa = table(u"Pocketa"_s, u"Pocketa"_s);
    // Required fields per table (the saves filter it by table).
    data::TableDataset &nxPovUdaje = table(u"nxPovUdaje"_s, u"PovUdaje"_s);
    // The answers of the hygiene questions of a breakdown record.
    data::MemDataset &DotazBRCudr = memory(u"DotazBRCudr"_s);

    // Maintenance records' Zamek and UISzamek may be written only while held.
    [[nodiscard]] QScopedValueRollback<bool> permitLockWrite()
    {
        return QScopedValueRollback<bool>(m_lockWrite, true);
    }
    bool lockWritePermitted() const { return m_lockWrite; }
    // An export runs: the records' kind description is computed only then.
    [[nodiscard]] QScopedValueRollback<bool> exportRunning()
    {
        return QScopedValueRollback<bool>(m_exportRunning, true);
    }
    bool isExportRunning() const { return m_exportRunning; }

    // The maintenance register plugs in its downtime (MTBF) row; unplugged, no
    // row is written. nullptr unplugs.
    void setMtbfRegister(tdm::MtbfRegister *source);
    // The machine register plugs in the numbers of automatic numbering
    // groups; unplugged, no number is proposed.
    void setMachineNumberSource(tdm::MachineNumberSource *source);
    // Whether one field of many machines may be set by one statement, no
    // machine rule having to see each machine (tdm::MachineRules::setFreely).
    bool machinesSetFreely(const QString &field);

    // ---- workers, cost centres, shutdown points, locations ----------------------

    // Cost centres, shutdown points and locations: a new row gets "New " +
    // (rows + 1); renaming a code moves every machine with it and deleting
    // one clears it on every machine, in the row's own transaction.
    // Workers: a cost centre must be in the code list; a non-administrator
    // entering a worker gets the right to him (PracRights) with the worker.
    data::TableDataset &fftPracovnici = table(u"fftPracovnici"_s, u"Pracovnici"_s);
    data::TableDataset &fftNaklStrediska = table(u"fftNaklStrediska"_s, u"NaklStrediska"_s);
    data::TableDataset &fftNaklStrediskaAll = table(u"fftNaklStrediskaAll"_s, u"NaklStrediska"_s);
    data::TableDataset &fftBodyOdstavky = table(u"fftBodyOdstavky"_s, u"BodyOdstavky"_s);
    data::TableDataset &fftBodyOdstavkyAll = table(u"fftBodyOdstavkyAll"_s, u"BodyOdstavky"_s);
    data::TableDataset &fftUmisteni = table(u"fftUmisteni"_s, u"Umisteni"_s);

    // ---- module tree and shifts ----------------------------------------------

    // The module tree; a stored module group (nxSkMod) gets its node under
    // the root, the root is created on an empty tree.
    data::TableDataset &nxModuly = table(u"nxModuly"_s, u"Moduly"_s);
    data::TableDataset &nxSkMod = table(u"nxSkMod"_s, u"SkMod"_s);
    // The module register copies a subtree into a group: while the guard
    // lives, every module stored through nxModuly takes that group (an empty
    // group changes nothing).
    [[nodiscard]] QScopedValueRollback<QString> copyModulesInto(const QString &group)
    {
        return QScopedValueRollback<QString>(m_moduleCopyGroup, group);
    }
    const QString &moduleCopyGroup() const { return m_moduleCopyGroup; }
    // The shift calendar with the calculated DenCalc, TydenCalc (ISO week)
    // and Color1-4/Color1F-4F of the shift definitions.
    data::TableDataset &nxKalendarSmen = table(u"nxKalendarSmen"_s, u"KalendarSmen"_s);
    data::TableDataset &nxDefiniceSmen = table(u"nxDefiniceSmen"_s, u"DefiniceSmen"_s);

    // ---- plan ----------------------------------------------------------------

    // The plan in date order; filled by the plan-row rules like the plan
    // module's cursors (plan::PlanRowRules).
    data::TableDataset &fftPlan = table(u"fftPlan"_s, u"Plan"_s);
    // Its resources: professions and material by EvidCisloStroje;DruhUdrzby;PC,
    // the workers of the current profession row.
    data::TableDataset &fftPlanProfs = table(u"fftPlanProfs"_s, u"PlanProfs"_s);
    data::TableDataset &fftPlanPrac = table(u"fftPlanPrac"_s, u"PlanPrac"_s);
    data::TableDataset &fftPlanMat = table(u"fftPlanMat"_s, u"PlanMat"_s);
    // The plan of the current machine (fftStroje) without skipped rows; a
    // changed date (DatumZmena) moves the row, a deleted row takes its
    // resources with it (tdm::PlanItemRules).
    data::TableDataset &fftPlanDetail = table(u"fftPlanDetail"_s, u"Plan"_s);
    // The resources of fftPlanDetail's row as the plan item form edits them:
    // storing or deleting a worker rolls its hours up into the item.
    data::TableDataset &fftPlanProfsForm = table(u"fftPlanProfsForm"_s, u"PlanProfs"_s);
    data::TableDataset &fftPlanPracForm = table(u"fftPlanPracForm"_s, u"PlanPrac"_s);
    data::TableDataset &fftPlanMatForm = table(u"fftPlanMatForm"_s, u"PlanMat"_s);
    data::TableDataset &fftPlanProfsAll = table(u"fftPlanProfsAll"_s, u"PlanProfs"_s);
    data::TableDataset &fftPlanPracAll = table(u"fftPlanPracAll"_s, u"PlanPrac"_s);
    data::TableDataset &fftPlanMatAll = table(u"fftPlanMatAll"_s, u"PlanMat"_s);

    // The logged user's login name ("" while nobody is logged in).
    QString loggedUserName() const;

private:
    void setUpUsers();
    void setUpStoredFilters();
    void setUpTemplates();
    void setUpMail();
    void setUpCodeLists();
    void setUpMaintenanceExtras();
    // Takes the entry-filter mark from the other rows of the posted row's user
    // and list.
    void clearOtherEntryFilters(const data::Dataset &posted);

    // A private cursor for clearOtherEntryFilters, so no caller's position in
    // UISfiltrVstupni moves.
    std::unique_ptr<data::TableDataset> m_entryFilters;
    // An entry filter's row and the marks taken from the others are stored
    // together or not at all.
    std::unique_ptr<data::PostScope> m_entryFilterSave;

    bool m_lockWrite = false;
    bool m_exportRunning = false;
    QString m_moduleCopyGroup;

    // The rules of each group, attached to the datasets above.
    std::unique_ptr<tdm::PerformedMaintenanceRules> m_performedMaintenance;
    // One per code-list cursor, so a rename moves the machines whichever
    // cursor writes it.
    std::vector<std::unique_ptr<tdm::CodeListRules>> m_codeLists;
    std::unique_ptr<tdm::MaintenanceKindRules> m_kinds;
    std::unique_ptr<tdm::MaintenanceKindFields> m_kindFields;
    std::unique_ptr<tdm::MachineRules> m_machines;
    std::unique_ptr<tdm::MachineDetails> m_machineDetails;
    std::unique_ptr<tdm::WorkerRules> m_workers;
    std::unique_ptr<tdm::ModuleTreeRules> m_moduleTree;
    std::unique_ptr<tdm::ShiftCalendar> m_shiftCalendar;
    std::unique_ptr<plan::PlanRowRules> m_planRows;
    std::unique_ptr<tdm::PlanItemRules> m_planItems;
    std::unique_ptr<tdm::PlanItemFields> m_planItemFields;
};

} // namespace core::modules
