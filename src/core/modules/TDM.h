#pragma once

#include "core/data/DataModule.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/MaintenanceKindRights.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace core::db {
class Transaction;
}

namespace core::modules {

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

    data::TableDataset &nxFormEditor = table(u"nxFormEditor"_s, u"FormEditor"_s);
    data::TableDataset &nxFormEditorUpg = table(u"nxFormEditorUpg"_s, u"FormEditor"_s);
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
    data::TableDataset &fftMessage = table(u"fftMessage"_s, u"Message"_s);
    data::TableDataset &fftMsgTarget = table(u"fftMsgTarget"_s, u"MsgTarget"_s);
    data::TableDataset &nxLUDROWparam = table(u"nxLUDROWparam"_s, u"LUDROWparam"_s);
    data::TableDataset &tblFiltrPagerUpg = table(u"tblFiltrPagerUpg"_s, u"FiltrPager"_s);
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
    // The maintenance entry is open (read by the maintenance and machine date
    // rules).
    bool ZapisUdrzbyOtevren = false;

private:
    void setUpUsers();
    void setUpStoredFilters();
    void setUpTemplates();
    void setUpMail();
    // Takes the entry-filter mark from the other rows of the posted row's user
    // and list.
    void clearOtherEntryFilters(const data::Dataset &posted);

    // A private cursor for clearOtherEntryFilters, so no caller's position in
    // UISfiltrVstupni moves.
    std::unique_ptr<data::TableDataset> m_entryFilters;
    // Open from an entry filter's beforePost to its afterPost: the row and the
    // marks taken from the others are stored together or not at all.
    std::unique_ptr<db::Transaction> m_entryFilterWrite;
};

} // namespace core::modules
