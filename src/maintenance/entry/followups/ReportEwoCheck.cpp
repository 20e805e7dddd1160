/*
 * Decides whether a repair record may go on without a breakdown analysis, and creates a prefilled
 * one when it is due. run() checks the conditions, lets keptElsewhere() settle an analysis already
 * stored for the same report, and calls prefill(), which saves the new row and then tries to
 * attach a camera picture. After a prefill run() returns false so that the user can complete the
 * form; on the next call the analysis is no longer empty and only the final checks remain. The
 * work goes through the shared cursors fftUdrzbyAll and nxEWO, and m_showPage tells whether the
 * last run() prefilled an analysis.
 */
#include "maintenance/entry/followups/ReportEwoCheck.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "maintenance/entry/checks/EwoPhaseGuard.h"
#include "maintenance/entry/followups/EwoSketch.h"
#include "maintenance/entry/followups/ScannerSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::entry::followups {

namespace {

// True for a real date: null, invalid values and 30 December 1899, day zero of Delphi and OLE
// dates, all count as not filled in.
bool later(const QVariant &value)
{
    const QDateTime moment = value.toDateTime();
    return !value.isNull() && moment.isValid() && moment.date() > QDate(1899, 12, 30);
}

// Midnight counts as no time entered, so 00:00 never replaces a value taken from the report.
bool laterTime(const core::data::Field &time)
{
    return !time.isNull() && time.value().toTime().isValid() && time.value().toTime() > QTime(0, 0);
}

// The record keeps day and time in separate fields; this joins the day of one with the time of the
// other.
QDateTime momentOf(const core::data::Field &date, const core::data::Field &time)
{
    return QDateTime(date.asDateTime().date(), time.value().toTime());
}

// The sketch's scanner is not used by the camera's path.
struct NoScanner final : ScannerSource
{
    Result scan(const Settings &, const QString &) override { return {}; }
};

} // namespace

ReportEwoCheck::ReportEwoCheck(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

std::optional<int> ReportEwoCheck::minutesBetweenCalls(const QDateTime &previous,
                                                       const QDateTime &call)
{
    // Without a usable earlier call there is no interval, and the caller then leaves TBF unset.
    if (!previous.isValid() || !call.isValid() || previous.date() <= QDate(1899, 12, 30))
        return std::nullopt;
    // Rounded to the nearest minute: from 08:00:00 to 09:30:20 is 5,420,000 ms, or 90.33, which
    // gives 90. A call earlier than the previous one gives a negative number.
    return static_cast<int>(std::lround(previous.msecsTo(call) / 60000.0));
}

QString ReportEwoCheck::cameraFileOf(const QString &folder, int report)
{
    const QString number = QString::number(report);
    const QStringList files =
        QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &file : files)
        if (file.section(u'.', 0, 0) == number)
            return QDir(folder).filePath(file);
    return {};
}

bool ReportEwoCheck::run()
{
    // Reset on every run, because only prefill() raises it and an earlier result must not linger.
    m_showPage = false;
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    core::data::TableDataset &analysis = dm2.nxEWO;
    core::db::Connection &db = m_modules.context().connection;
    if (!analysis.isActive())
        analysis.open();
    const int report = record[u"PorHlas"_s].asInt();
    // A new analysis is considered only if the installation uses them, the record is marked for
    // one, none exists yet for it and it has a report number.
    const bool applies = db.scalar(u"SELECT EWO FROM Param"_s).toBool()
        && record[u"JeEWOLookUp"_s].asBool() && analysis.isEmpty() && report > 0;
    // When the user keeps the analysis stored under another record, none is demanded here and the
    // run continues with the final checks.
    if (applies && !keptElsewhere(report)) {
        const auto type =
            db.select(u"SELECT t.JeEWO FROM Hlaseni h JOIN TypHlas t ON t.Typ = h.TypHlas "
                      "WHERE h.PorHlas = ?"_s,
                      {report});
        if (type->next() && type->value(0).toBool()) {
            const auto part =
                db.select(u"SELECT EvidCisloStroje FROM EWOhlas WHERE PorHlas = ?"_s, {report});
            // The report's own form is the source for prefill(), so it must exist and belong to
            // the same machine before anything is created.
            if (!part->next()) {
                m_prompt.message(tr("Není vyplněn EWO formulář v hlášení!"));
                return false;
            }
            if (part->value(0).toString() != record[u"EvidCisloStroje"_s].asString()) {
                m_prompt.message(tr("Hlášení a EWO formulář jsou k jinému stroji!"));
                return false;
            }
            m_prompt.message(tr("Vyplňte prosím EWO formulář!"));
            prefill(report);
            return false;
        }
    }
    // Pending input is posted before the phase guard looks at the analysis, so it stays stored
    // even when the guard then refuses.
    if (analysis.isEditing())
        analysis.post();
    if (!analysis.isEmpty()
        && core::modules::tdm2::installationRule(dm, u"EntrySaveSolvaneInstallation"_s))
        return checks::EwoPhaseGuard(analysis, m_prompt, true)
            .leaving(checks::EwoPhaseGuard::firstPage)
            .allowed;
    return true;
}

// Returns true when the other analysis stays, whether by the user's choice, a lock or a missing
// right, and false when there is none or it has just been deleted. The caller may create a new
// analysis only on false.
bool ReportEwoCheck::keptElsewhere(int report)
{
    core::db::Connection &db = m_modules.context().connection;
    // The left join still returns the analysis when its maintenance record is gone; Zamek is then
    // null and reads as not locked.
    const auto other =
        db.select(u"SELECT e.EvidCisloStroje, e.DruhUdrzby, e.ProfPC, e.Datum, u.Zamek FROM EWO e "
                  "LEFT JOIN Udrzby u ON u.EvidCisloStroje = e.EvidCisloStroje "
                  "AND u.DruhUdrzby = e.DruhUdrzby AND u.ProfPC = e.ProfPC WHERE e.PorHlas = ?"_s,
                  {report});
    if (!other->next())
        return false;
    const QString machine = other->value(0).toString();
    const QString kind = other->value(1).toString();
    const QVariant series = other->value(2);
    const QString question = tr("Na toto hlášení č.") + QString::number(report)
        + tr(" je již vyplněn EWO formulář!") + u"\n\r"_s + tr("Evid.č. : ") + machine + u"\n\r"_s
        + tr("Druh údržby : ") + kind + u" ["_s + series.toString() + u"]"_s + u"\n\r"_s
        + tr("Datum : ") + core::data::formatDate(other->value(3).toDate()) + u"\n\r"_s
        + tr("Chcete tento EWO formulář vymazat a zadat nyní nový?");
    if (m_prompt.ask(question, core::Prompt::Buttons::YesNo, core::Prompt::Icon::Information)
            != core::Prompt::Answer::Yes
        || !m_prompt.confirm(tr("Opravdu odstranit?")))
        return true;
    // The other record's analysis goes only while that record is open to
    // changes and the user may edit analyses.
    auto &dm = m_modules.get<core::modules::TDM>();
    if (other->value(4).toBool()) {
        m_prompt.warning(tr("Věta je zamčená. Nelze provést!"));
        return true;
    }
    if (!core::login::RoleRights::load(db, dm.loggedUserRole()).right(u"EditEWO"_s)) {
        m_prompt.warning(tr("Nemáte právo EWO formulář vymazat!"));
        return true;
    }
    // The three values read above form the key, so just the analysis named in the question is
    // deleted.
    db.exec(u"DELETE FROM EWO WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s,
            {machine, kind, series});
    return false;
}

void ReportEwoCheck::prefill(int report)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    core::data::TableDataset &analysis = dm2.nxEWO;
    core::db::Connection &db = m_modules.context().connection;
    // The read-only state is changed while the dataset is closed, then it is reopened so that the
    // append below can work.
    if (analysis.isReadOnly()) {
        analysis.close();
        analysis.setReadOnly(false);
        analysis.open();
    }
    m_showPage = true;
    const bool extended =
        core::modules::tdm2::installationRule(dm, u"EntrySaveSolvaneInstallation"_s);

    // The module's previous call, before this analysis exists.
    QDateTime previousCall;
    // Read before the append, as the new row could otherwise be found as its own predecessor and
    // spoil the interval. The sorting puts the newest analysis of the module first.
    const auto previous = db.select(u"SELECT ZavolaniCas FROM EWO WHERE KodModul = ? "
                                    "ORDER BY Datum DESC, EvidCisloStroje DESC, PorHlas DESC"_s,
                                    {record[u"KodModul"_s].asString()});
    if (previous->next())
        previousCall = previous->value(0).toDateTime();

    const QStringList copied{u"PorHlas"_s,         u"Datum"_s,       u"BodOdstavky"_s,
                             u"EvidCisloStroje"_s, u"NazevStroje"_s, u"ZavolaniCas"_s,
                             u"PopisPoruchy"_s,    u"Operace"_s};
    // This list is both the column list of the query and the index for the lambda value(), so a
    // field looked up there must be listed here.
    const QStringList reportValues =
        copied + QStringList{u"Zacatek"_s, u"TypPoruchy"_s, u"Rozjezd"_s,   u"Ana1"_s,
                             u"Ana2"_s,    u"Ana3"_s,       u"Ana4"_s,      u"Ana5"_s,
                             u"Ana6"_s,    u"KodModul"_s,   u"NazevModul"_s};
    const auto part = db.select(
        u"SELECT "_s + reportValues.join(u", "_s) + u" FROM EWOhlas WHERE PorHlas = ?"_s, {report});
    // run() has already made sure that this row exists, so the result is not tested again.
    part->next();
    const auto value = [&](const QString &field) {
        return part->value(int(reportValues.indexOf(field)));
    };
    const auto linked = db.select(u"SELECT Kdy, KdyVyr FROM Hlaseni WHERE PorHlas = ?"_s, {report});
    const bool found = linked->next();

    // The new analysis and the updates of EWOhlas below are saved together or not at all.
    core::db::SaveScope scope(db, core::data::rereadCursors({&analysis}));
    analysis.append();
    analysis[u"EvidCisloStroje"_s] = record[u"EvidCisloStroje"_s].value();
    analysis[u"DruhUdrzby"_s] = record[u"DruhUdrzby"_s].value();
    analysis[u"ProfPC"_s] = record[u"ProfPC"_s].value();
    // Without the linked row in Hlaseni nothing is taken from the report's form; the fields after
    // this block are filled in either case.
    if (found) {
        for (const QString &field : copied)
            analysis[field] = value(field);
        if (later(value(u"Zacatek"_s)))
            analysis[u"Zacatek"_s] = value(u"Zacatek"_s);
        const QString type = value(u"TypPoruchy"_s).toString();
        // Under the extended rule a fault type outside the guard's list is left out, so the user
        // has to choose one.
        if (!extended || checks::EwoPhaseGuard::faultTypes().contains(type))
            analysis[u"TypPoruchy"_s] = type;
        if (later(value(u"Rozjezd"_s)))
            analysis[u"Rozjezd"_s] = value(u"Rozjezd"_s);
        // The record's own time outranks the one just copied from the report's form, and it is
        // written back there so that both forms agree. The start below works the same way.
        if (laterTime(record[u"KonecP"_s])) {
            const QDateTime restart = momentOf(record[u"DatKonecP"_s], record[u"KonecP"_s]);
            analysis[u"Rozjezd"_s] = restart;
            db.exec(u"UPDATE EWOhlas SET Rozjezd = ? WHERE PorHlas = ?"_s, {restart, report});
        }
        if (laterTime(record[u"ZacatekP"_s])) {
            const QDateTime start = momentOf(record[u"DatZacatekP"_s], record[u"ZacatekP"_s]);
            analysis[u"Zacatek"_s] = start;
            if (!extended)
                analysis[u"ProstojMin"_s] = record[u"ProstojMin"_s].value();
            db.exec(u"UPDATE EWOhlas SET Zacatek = ? WHERE PorHlas = ?"_s, {start, report});
        }
        for (int n = 1; n <= 6; ++n)
            analysis[u"Ana%1"_s.arg(n)] = value(u"Ana%1"_s.arg(n));
        // Code and name are taken from the same source, chosen by the record's code alone, so the
        // two cannot come from different modules.
        const bool ownModule = !record[u"KodModul"_s].asString().isEmpty();
        analysis[u"KodModul"_s] = ownModule ? record[u"KodModul"_s].value() : value(u"KodModul"_s);
        analysis[u"NazevModul"_s] =
            ownModule ? record[u"NazevModul"_s].value() : value(u"NazevModul"_s);
        analysis[u"ZacPoruchy"_s] = linked->value(0);
        // PrevPoruchy stays empty when the report has no such time, whereas ZacPoruchy is taken
        // over as it is.
        if (later(linked->value(1)))
            analysis[u"PrevPoruchy"_s] = linked->value(1);
    }
    analysis[u"ZodOsoba"_s] = dm.loggedUserCode();
    // The record's Zacatek becomes ZacZasahu here; the analysis' own Zacatek comes from the
    // report's form or from ZacatekP above.
    analysis[u"ZacZasahu"_s] = record[u"Zacatek"_s].value();
    analysis[u"DatKonec"_s] = record[u"DatKonec"_s].value();
    analysis[u"Konec"_s] = record[u"Konec"_s].value();
    analysis[u"BoolSAP"_s] = record[u"BoolSAP"_s].asBool();
    analysis[u"NaklStredisko"_s] = record[u"NaklStredisko"_s].value();
    // The note as plain text; the material as one line each.
    analysis[u"PopisZasahu"_s] = record[u"Poznamka"_s].asString();
    // The left join keeps material that is missing from MatCis, with a blank name and unit. A line
    // reads like "M10 - bolt (2 pcs)", with the number written in the user's locale.
    const auto material =
        db.select(u"SELECT m.KodMat, c.NazevMat, m.Mnozstvi, c.Jednotka FROM UdrzbyMat m "
                  "LEFT JOIN MatCis c ON c.KodMat = m.KodMat "
                  "WHERE m.IDstroje = ? AND m.IDprof = ? AND m.ProfPC = ? ORDER BY m.KodMat"_s,
                  {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                   record[u"ProfPC"_s].value()});
    QStringList parts;
    while (material->next())
        parts << material->value(0).toString() + u" - "_s + material->value(1).toString() + u" ("_s
                + QLocale().toString(material->value(2).toDouble()) + u' '
                + material->value(3).toString() + u')';
    if (!parts.isEmpty())
        analysis[u"NahrDily"_s] = parts.join(u"\r\n"_s);
    // Uses ZavolaniCas as copied above, so it has to follow the block that fills it; with no
    // copied call time TBF stays unset.
    if (const auto minutes =
            minutesBetweenCalls(previousCall, analysis[u"ZavolaniCas"_s].asDateTime()))
        analysis[u"TBF"_s] = *minutes;
    analysis.post();
    scope.commit();
    // Runs after the commit, so the analysis stays saved even when no picture can be attached.
    attachCameraSketch(report);
}

void ReportEwoCheck::attachCameraSketch(int report)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::db::Connection &db = m_modules.context().connection;
    const QString camera =
        db.scalar(u"SELECT WebcamPath FROM UisParam WHERE KodUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    // Declared before the sketch, which takes it by reference and must not outlive it.
    NoScanner none;
    EwoSketch sketch(m_modules, m_prompt, none);
    // Nothing is attached when a sketch exists already, the user has no camera folder set or the
    // report has no folder to receive the file.
    if (!sketch.shown().isEmpty() || camera.isEmpty() || sketch.folder().isEmpty())
        return;
    const QString file = cameraFileOf(camera, report);
    if (file.isEmpty())
        return;
    // The camera's picture keeps its name; one already in the report's
    // folder is never overwritten.
    if (!sketch.addNamed(file, tr("EWO náčrtek")))
        return;
    // The original leaves the camera folder only after addNamed() has succeeded, so a refused
    // picture is still there.
    QFile::remove(file);
    m_prompt.message(tr("Byl automaticky vložen náčrtek EWO listu."));
}

} // namespace maintenance::entry::followups
