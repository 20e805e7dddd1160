/*
 * Marks a resolved report as taken over and carries its restart time Rozjezd into the analyses,
 * the maintenance records and, if the parameters ask for it, a start-up downtime. The calls go in
 * order: check() before anything is written, store() for the write, notify() once that succeeded.
 * store() leaves the report number and the downtime message in members, which notify() uses to
 * find the report again and tell the result. When store() fails, restore() puts the typed values
 * back.
 */
#include "failures/takeover/ReportTakeOver.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/upgrade/ParamRow.h"
#include "failures/entry/NewReportSave.h"
#include "failures/entry/ReportRequiredCheck.h"
#include "failures/entry/ReportTypeFlags.h"
#include "failures/entry/SavedReportChange.h"
#include "failures/notify/ReportNotifications.h"
#include "failures/takeover/StartUpDowntime.h"

using namespace Qt::StringLiterals;

namespace failures::takeover {

namespace {

const QString lineEnd = QStringLiteral("\r\n");

// 30 December 1899 is day zero of OLE and Delphi dates, so a moment on that day or before counts
// as not entered, like an invalid one; 31 December 1899 already passes.
bool stored(const QDateTime &moment)
{
    return moment.isValid() && moment.date() > QDate(1899, 12, 30);
}

} // namespace

ReportTakeOver::ReportTakeOver(core::AppContext &context)
    : m_context(context)
{
}

core::data::TableDataset &ReportTakeOver::report() const
{
    return m_context.modules->get<core::modules::TDMdiag>().fftHlaseniAll;
}

bool ReportTakeOver::mayStart(const core::data::TableDataset &report)
{
    return report[u"Vyrizeno"_s].asBool() && !report[u"Prevzato"_s].asBool();
}

bool ReportTakeOver::check(entry::ReportEntryMarks &marks)
{
    m_focus.clear();
    const core::data::TableDataset &r = report();
    entry::ReportRequiredCheck required(m_context.connection, m_context.prompt, marks);
    if (!required.check(r, false)) {
        m_focus = required.focusField();
        if (m_focus == u"RozbTyp2"_s)
            m_context.prompt.warning(tr("Není vyplněn Rozb.typ2!", "IDS_175"));
        return false;
    }
    const core::schema::ParamRow param(m_context.connection);
    // store() writes the start-up downtime under TypProstoj, so with JePrevzetiRozjezd on, an
    // empty type has to stop the take-over here. m_focus stays empty, as the gap is in the
    // parameters and not in the report.
    if (param.value(u"JePrevzetiRozjezd"_s).toBool()
        && param.value(u"TypProstoj"_s).toString().trimmed().isEmpty()) {
        m_context.prompt.warning(
            tr("Není vyplněn typ prostoje v globálních param (záložka Hlášení)!"));
        return false;
    }
    return true;
}

// Returns the whole new text of Popis and changes nothing itself; the stamp goes after the
// existing text. The bulk form leaves out the comment.
QString ReportTakeOver::journal(const QString &comment, bool bulk) const
{
    const QString line = entry::SavedReportChange::stamp(
        m_context, u"  ["_s + tr("Převzato") + u"] -------------------"_s);
    QString popis = report()[u"Popis"_s].asString();
    if (bulk)
        return popis + u"\n\r"_s + line + u"\n\r"_s;
    // A text that ends without a line feed gets a line end first, so that the stamp starts on a
    // line of its own.
    if (!popis.isEmpty() && !popis.endsWith(u'\n'))
        popis += lineEnd;
    popis += line + lineEnd;
    if (!comment.isEmpty()) {
        QString lines = comment;
        // Down to bare line feeds first: replacing them directly would turn an existing "\r\n"
        // into "\r\r\n".
        lines.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', lineEnd);
        popis += lines + lineEnd;
    }
    return popis + lineEnd;
}

void ReportTakeOver::store(const QString &comment, bool bulk)
{
    core::data::TableDataset &r = report();
    if (!r.isEditing())
        r.edit();
    core::db::Connection &db = m_context.connection;
    m_porHlas = r[u"PorHlas"_s].asInt();
    m_downtimeMessage.clear();
    // The values as typed, for restore(). Declared before scope, whose callback refers to it, so
    // it outlives the scope when an exception unwinds.
    QVariantMap chosen;
    for (int i = 0; i < r.fieldCount(); ++i) {
        const core::data::Field &field = r.fieldAt(i);
        if (!field.isCalculated())
            chosen.insert(field.name(), field.value());
    }
    const core::schema::ParamRow param(db);
    const bool withDowntime = param.value(u"JePrevzetiRozjezd"_s).toBool();
    core::db::SaveScope scope(db, [this, &chosen] { restore(chosen); });
    // Another workstation may have taken it over since the tab opened.
    if (db.scalar(u"SELECT Prevzato FROM Hlaseni WHERE PorHlas = ?"_s, {m_porHlas}).toBool())
        throw core::data::DatasetError(tr("Hlášení je již převzaté."));
    const QDateTime now = m_context.clock.now();
    r[u"Prevzato"_s].setValue(true);
    r[u"KdyPrevzal"_s].setValue(now);
    r[u"KdoPrevzal"_s].setValue(m_context.modules->get<core::modules::TDM>().loggedUserName());
    r[u"Popis"_s].setValue(journal(comment, bulk));
    r.post();
    const QDateTime rozjezd = r[u"Rozjezd"_s].asDateTime();
    if (stored(rozjezd)) {
        for (const QString &table : {u"EWO"_s, u"EWOhlas"_s})
            db.exec(u"UPDATE "_s + table + u" SET Rozjezd = ? WHERE PorHlas = ?"_s,
                    {rozjezd, m_porHlas});
        StartUpDowntime downtime(db);
        // With the downtime switched on, only the report's first maintenance record is closed and
        // the downtime written; otherwise each of its records is closed.
        if (withDowntime) {
            downtime.ZapisProstojeMTBF(m_porHlas, r[u"EvidCislo"_s].asString(), rozjezd,
                                       param.value(u"TypProstoj"_s).toString());
            // Kept for notify(), as the commit is still to come. The warning flag counts only
            // while the message is not empty.
            m_downtimeMessage = downtime.message();
            m_downtimeWarns = downtime.noRecord();
        } else {
            downtime.closeRecords(m_porHlas, rozjezd);
        }
    }
    scope.commit();
}

void ReportTakeOver::restore(const QVariantMap &chosen)
{
    core::data::TableDataset &r = report();
    try {
        if (r.isEditing())
            r.cancel();
        r.refresh();
        // If the report is gone or no longer open to take-over, for instance taken over elsewhere,
        // it is not put back into edit state and the typed values are dropped.
        if (!r.locate(u"PorHlas"_s, {m_porHlas}) || !mayStart(r))
            return;
        r.edit();
        for (auto it = chosen.begin(); it != chosen.end(); ++it)
            if (r[it.key()].value() != it.value())
                r[it.key()].setValue(it.value());
    } catch (const std::exception &) {
        // The failure that brought us here is the one to tell.
    }
}

bool ReportTakeOver::notify()
{
    if (!m_downtimeMessage.isEmpty()) {
        if (m_downtimeWarns)
            m_context.prompt.warning(m_downtimeMessage);
        else
            m_context.prompt.message(m_downtimeMessage, core::Prompt::Icon::Information);
    }
    core::data::TableDataset &r = report();
    // The report type and the mail below go by the current row, so the cursor must stand on the
    // report just stored.
    if (r.isEmpty() || r[u"PorHlas"_s].asInt() != m_porHlas)
        r.locate(u"PorHlas"_s, {m_porHlas});
    failures::notify::ReportNotifications *channels = failures::notify::notificationsOf(m_context);
    if (!channels
        || !entry::ReportTypeFlags::read(m_context.connection, r[u"TypHlas"_s].asString()).mail)
        return true;
    bool noFolder = false;
    entry::NewReportSave::reported(m_context, [&] {
        noFolder = channels->OdeslatMailHlaseni(u"PrevzetiHlas"_s, u" PŘEVZATO"_s)
            == failures::notify::ReportMail::Outcome::NoAttachFolder;
    });
    return !noFolder;
}

} // namespace failures::takeover
