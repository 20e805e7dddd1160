/*
 * Changes the type or the machine of the report that TDMdiag's shared dataset stands on, and
 * builds the stamp line for journal entries. A type change reads the old values, posts the report
 * with a journal block, updates the machine's marks, commits, and then turns to the pager files. A
 * machine change fills the report's fields and brings the matching EWOhlas rows into line. Both
 * work on the current row, so the caller must have the dataset on the right report.
 */
#include "failures/entry/SavedReportChange.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/MachineStopFlags.h"
#include "core/schema/upgrade/ParamRow.h"
#include "failures/entry/ReportMachineCopy.h"
#include "failures/entry/ReportMachineMarks.h"
#include "failures/entry/ReportTypeFlags.h"
#include "failures/notify/ReportNotifications.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::entry {

SavedReportChange::SavedReportChange(core::AppContext &context)
    : m_context(context)
{
}

// Gives the shared dataset itself, so edits made through it are seen wherever that dataset is
// used.
core::data::Dataset &SavedReportChange::report() const
{
    return m_context.modules->get<core::modules::TDMdiag>().fftHlaseniAll;
}

QString SavedReportChange::fullName(core::AppContext &context)
{
    const core::modules::TDM &dm = context.modules->get<core::modules::TDM>();
    return context.connection
        .scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
        .toString();
}

QString SavedReportChange::dateTimeText(const QDateTime &moment)
{
    return core::data::formatDateTime(moment);
}

QString SavedReportChange::stamp(core::AppContext &context, const QString &tail)
{
    return stamp(context, tail, fullName(context));
}

QString SavedReportChange::stamp(core::AppContext &context, const QString &tail,
                                 const QString &fullName)
{
    const core::modules::TDM &dm = context.modules->get<core::modules::TDM>();
    // An empty tail gets the closing dashes. A tail of the caller's own is joined straight after
    // the bracket, so it must bring its own leading space.
    return u"------------------- "_s + dateTimeText(context.clock.now()) + u", "_s
        + dm.loggedUserName() + u'(' + fullName + u')'
        + (tail.isEmpty() ? u" -------------------"_s : tail);
}

bool SavedReportChange::changeType(const core::data::Dataset &type)
{
    core::data::Dataset &r = report();
    const QString newCode = type[u"Typ"_s].asString();
    const QString oldCode = r[u"TypHlas"_s].asString();
    if (newCode == oldCode)
        return false;
    // The old values are taken before the first setValue, because the journal text, the machine
    // marks and the pager decision below compare them with the new type.
    const QString oldName = r[u"NazevTypHlasLookUp"_s].asString();
    const bool hadStop = r[u"JeStop"_s].asBool();
    const bool hadWarning = r[u"JeVystraha"_s].asBool();
    const bool resolved = r[u"Vyrizeno"_s].asBool();
    const QString pagerText = tr("Změna na \"Prevzata\" Typu hlášení ", "IDS_266") + oldCode;
    const bool oldOnPager = r[u"PagerLookUp"_s].asBool();
    const QString popisBefore = r[u"Popis"_s].asString();

    core::db::SaveScope scope(m_context.connection, core::data::rereadCursors({&r}));
    if (!r.isEditing())
        r.edit();
    r[u"TypHlas"_s].setValue(newCode);
    r[u"JeVystraha"_s].setValue(type[u"JeVystraha"_s].asBool());
    r[u"JeStop"_s].setValue(type[u"JeStop"_s].asBool());
    QString popis = r[u"Popis"_s].asString();
    // The block starts on a new line whether or not the text ended with one: "Leak" becomes
    // "Leak", a line holding one space, then the stamp. An empty description starts with the line
    // holding the space.
    if (!popis.isEmpty() && !popis.endsWith(u'\n'))
        popis += u"\r\n"_s;
    popis += u" \r\n"_s + stamp(m_context) + u"\r\n"_s + tr("Změna Typu hlášení z : ", "IDS_73")
        + oldCode + u'-' + oldName + tr(" na : ", "IDS_16") + newCode + u'-'
        + type[u"Nazev"_s].asString() + u"\r\n"_s;
    r[u"Popis"_s].setValue(popis);
    r.post();
    // A resolved report leaves the machine's marks alone.
    if (!resolved) {
        const bool stop = type[u"JeStop"_s].asBool();
        const bool warning = type[u"JeVystraha"_s].asBool();
        auto &diag = m_context.modules->get<core::modules::TDMdiag>();
        const QString machine = r[u"EvidCislo"_s].asString();
        ReportMachineMarks::ZapisStavuStroje(
            m_context.connection, machine, stop, warning,
            diag.isInstallation(diag.installations().machineRightWhenFlagsClear));
        // A mark counts as gone when the old state had it and the new type lacks it. From STOP
        // without warning to a type with neither, stopGone is true and warningGone false.
        const bool stopGone = hadStop && !stop;
        const bool warningGone = hadWarning && !warning;
        core::modules::tdmdiag::MachineStopFlags(diag).RefreshStavuStroje(
            machine, stopGone, warningGone, stopGone, warningGone);
    }
    scope.commit();

    // The pagers hear of the old type leaving and of the new one.
    const core::schema::ParamRow param(m_context.connection);
    failures::notify::ReportNotifications *channels = failures::notify::notificationsOf(m_context);
    // The change is committed by now, so the result is true even when no pager file is to be
    // written.
    if (!channels || !param.value(u"JeHlasNaPager"_s).toBool())
        return true;
    const bool postponed = r[u"Odsunuto"_s].asBool();
    // A resolved report sends nothing for the old type. A postponed one sends it unless the
    // description, as it was before this change, already holds the pager text for the old code.
    if (oldOnPager && !resolved && (!postponed || !popisBefore.contains(pagerText)))
        channels->ZapisPagerSouborZmena(u"Prevzata"_s, 1);
    // The new type's pager flag comes from TypHlas by its code, while the old one was read from
    // the report's look-up before the change.
    if (ReportTypeFlags::read(m_context.connection, newCode).pager)
        channels->ZapisPagerSouborZmena(u"Nahlasena"_s, 0);
    return true;
}

void SavedReportChange::changeMachine(const core::data::Dataset &machine, bool withJob)
{
    core::data::Dataset &r = report();
    // The copy runs first and fills the report's fields; there is no post here.
    ReportMachineCopy::copy(machine, r, ReportMachineCopy::Mode::Typed, withJob);
    const int porHlas = r[u"PorHlas"_s].asInt();
    // The report's EWO analysis follows, unless a maintenance sheet took it up.
    core::db::Connection &db = m_context.connection;
    // A single EWO row with this report number is enough to leave EWOhlas as it is.
    if (db.scalar(u"SELECT COUNT(*) FROM EWO WHERE PorHlas = ?"_s, {porHlas}).toInt() > 0)
        return;
    db.exec(u"UPDATE EWOhlas SET EvidCisloStroje = ?, NazevStroje = ? WHERE PorHlas = ?"_s,
            {machine[u"EvidCislo"_s].asString(), machine[u"Nazev"_s].asString(), porHlas});
}

} // namespace failures::entry
