/*
 * Writes a resolution or postponement into the report and the tables that depend on it, then sends
 * the messages about it. store() handles the report under the cursor through the dataset:
 * writeOutcome() fills the fields, the post saves them, and writeRows() updates the related tables
 * in the same transaction. storeAtOnce() gives simple reports the same result by set statements,
 * so a change to one path has to be matched in the other. Both describe what happened in a Stored
 * record; store() keeps it in m_stored, which notify() and followUps() read, so these come after
 * it.
 */
#include "failures/resolve/ResolutionSave.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Field.h"
#include "core/data/RowLock.h"
#include "core/data/SqlRowBatch.h"
#include "core/data/SqlValue.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "core/modules/tdmdiag/MachineStopFlags.h"
#include "core/schema/SqlNames.h"
#include "core/schema/upgrade/ParamRow.h"
#include "failures/entry/NewReportSave.h"
#include "failures/entry/ReportMachineMarks.h"
#include "failures/entry/ReportToolMovement.h"
#include "failures/entry/ReportTypeFlags.h"
#include "failures/entry/ResolutionTypeRules.h"
#include "failures/entry/SavedReportChange.h"
#include "failures/notify/ReportNotifications.h"
#include "failures/resolve/HandheldPhotos.h"
#include "failures/resolve/OrderClosing.h"
#include "failures/resolve/TeamHours.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace failures::resolve {

namespace {

const QString lineEnd = QStringLiteral("\r\n");

// The report's fields a bulk resolution by storeAtOnce() writes.
const QString writtenAtOnce[] = {u"Dat1Reakce"_s, u"DobaStart"_s, u"Vyrizeno"_s, u"Odsunuto"_s,
                                 u"KdyVyr"_s,     u"ReDoba"_s,    u"KdoVyr"_s,   u"Popis"_s};

// Fractions are kept: 06:00 to 09:30 is 12,600,000 ms, which gives 3.5.
double hoursFrom(const QDateTime &from, const QDateTime &to)
{
    return from.msecsTo(to) / 3600000.0;
}

void reported(core::AppContext &context, const std::function<void()> &step)
{
    entry::NewReportSave::reported(context, step);
}

} // namespace

ResolutionSave::ResolutionSave(core::AppContext &context, ResolveInstallations installations)
    : m_context(context)
    , m_installations(std::move(installations))
{
}

core::data::TableDataset &ResolutionSave::report() const
{
    return m_context.modules->get<core::modules::TDMdiag>().fftHlaseniAll;
}

// Reads the parameter row on each call, for callers without a ResolutionSave; installation() does
// the same test on the settings kept by the object.
bool ResolutionSave::isInstallation(core::AppContext &context, const QStringList &codes)
{
    return core::modules::tdmdiag::DiagnosticsInstallations::names(
        codes, core::schema::ParamRow(context.connection).value(u"AdrKod"_s).toString());
}

const ResolutionSave::Settings &ResolutionSave::settings() const
{
    // Read once for the action: a resolution asks for the installation up to
    // eight times, and a bulk resolve as often for each of its reports.
    if (!m_settings) {
        // The values are taken by position, so the order of the names here has to match the order
        // of the Settings members below. A parameter changed later is not seen by this object.
        const QVariantList read = core::schema::ParamRow(m_context.connection)
                                      .values({u"AdrKod"_s, u"WendrikTeam"_s, u"Handova"_s});
        m_settings = Settings{read[0].toString(), read[1].toString(), read[2].toString()};
    }
    return *m_settings;
}

QString ResolutionSave::fullName() const
{
    if (!m_fullName)
        m_fullName = entry::SavedReportChange::fullName(m_context);
    return *m_fullName;
}

bool ResolutionSave::installation(const QStringList &codes) const
{
    return core::modules::tdmdiag::DiagnosticsInstallations::names(codes, settings().installation);
}

// Works on the report under the cursor and puts it in edit if it is not there yet. An exception
// from any step before the commit leaves through the save scope, and the machine lists are then
// not refreshed.
void ResolutionSave::store(Outcome outcome, const QString &note,
                           const entry::ResolveChanges &changes, bool bulk)
{
    core::data::TableDataset &r = report();
    if (!r.isEditing())
        r.edit();
    m_stored.outcome = outcome;
    m_stored.porHlas = r[u"PorHlas"_s].asInt();
    m_stored.typeChanged = changes.ZmenaTypHlas;
    // The other members are overwritten on each store, but the tool state is set only when a tool
    // is moved. Without this, a second report would be told the first one's movement.
    m_stored.toolState.clear();
    // What the panel chose, to offer again should the store fail.
    QVariantMap chosen;
    // Calculated fields are left out because restore() assigns these values back to the fields.
    for (int i = 0; i < r.fieldCount(); ++i) {
        const core::data::Field &field = r.fieldAt(i);
        if (!field.isCalculated())
            chosen.insert(field.name(), field.value());
    }
    {
        core::db::SaveScope scope(m_context.connection, [this, &chosen] { restore(chosen); });
        // The order matters: the outcome has to be in the fields before the post, and writeRows()
        // then takes the resolution time, type and tool state from the saved report. The commit
        // comes last, so the report and its related rows stand or fall together.
        writeOutcome(note, changes, bulk);
        r.post();
        writeRows(changes);
        scope.commit();
    }
    refreshMachines();
}

void ResolutionSave::refreshMachines()
{
    // A machine list that is closed or being edited is left as it is.
    for (core::data::TableDataset *machines :
         {&m_context.modules->get<core::modules::TDMrep>().fftStrojeAll,
          &m_context.modules->get<core::modules::TDM>().fftStroje})
        if (machines->isActive() && !machines->isEditing())
            machines->refresh();
}

// Each condition stands for work that the set statements leave out. A team needs its own hours, a
// stop or warning needs the machine's flags recalculated, the EWO installation may need a sheet,
// and a closing text has to go into the journal. Handlers on the dataset's edit and post would not
// run either. One true condition sends the report through store().
bool ResolutionSave::writesAtOnce(const ReportValues &values) const
{
    const core::data::TableDataset &r = report();
    // The data module's rule before a post refuses an empty machine number.
    if (values.vyrizeno || values.evidCislo.trimmed().isEmpty() || !m_closing.isEmpty()
        || !settings().team.isEmpty() || values.stop || values.warning
        || installation(m_installations.ewoSheet) || !r.events.beforeEdit.isEmpty()
        || !r.events.afterPost.isEmpty())
        return false;
    // Such a report also moves the tool into the state held in RozbTyp3, which writeRows() does
    // for a single report.
    if (installation(m_installations.toolShop) && values.typHlas == u"NASTROJ"_s
        && !values.rozbTyp3.isEmpty())
        return false;
    // A handler on a written field could refuse or change the value, and a direct update would go
    // past it.
    for (const QString &name : writtenAtOnce) {
        const core::data::Field &field = r.field(name);
        if (!field.onValidate.isEmpty() || !field.onChange.isEmpty())
            return false;
    }
    return true;
}

// Stores all the given reports or none. An empty optional means that nothing was written and the
// caller has to take them one by one; an exception leaves before the commit. The reports are
// expected to have passed writesAtOnce(), as that is not tested again here.
std::optional<QList<ResolutionSave::Stored>>
ResolutionSave::storeAtOnce(const QList<ReportValues> &reports)
{
    core::data::TableDataset &r = report();
    core::db::Connection &db = m_context.connection;
    QVariantList identities;
    QList<int> numbers;
    for (const ReportValues &values : reports) {
        identities << values.rowId;
        numbers << values.porHlas;
    }
    core::db::SaveScope scope(db);
    // Inside the transaction the answer stands until the commit; a report
    // edited meanwhile is stored, or refused, by store() as always.
    if (!core::data::RowLock::heldElsewhere(db, r.table().name, identities).isEmpty())
        return std::nullopt;
    // The rows are read again and compared with the values the decision was based on. One report
    // missing or changed is enough to give up the whole set, since its journal text would
    // otherwise be overwritten with an old copy.
    const std::optional<QHash<int, ReportValues>> stored = ReportValues::read(r, numbers);
    if (!stored || stored->size() != reports.size())
        return std::nullopt;
    for (const ReportValues &values : reports)
        if (stored->value(values.porHlas) != values)
            return std::nullopt;

    // One time serves the whole set, so the reports, their journal lines and their orders carry
    // the same moment.
    const QDateTime now = m_context.clock.now();
    const QString login = m_context.modules->get<core::modules::TDM>().loggedUserName();
    const QString line = entry::SavedReportChange::stamp(
        m_context, u"  ["_s + tr("Vyřízeno") + u"] -------------------"_s, fullName());
    const bool typeBlock = installation(m_installations.typeChangeAlways)
        || installation(m_installations.typeChangeOnResolve);
    // Values pass through the field's own conversion first, so that the statement writes what the
    // dataset's field would hold.
    const auto sql = [&r](const QString &name, const QVariant &value) {
        const core::data::Field &field = r.field(name);
        return core::data::toSqlValue(field, field.convert(value));
    };
    core::data::SqlRowBatch rows;
    QList<Stored> told;
    for (const ReportValues &values : reports) {
        core::data::SqlRow row(r.table().name);
        row.key(core::schema::sqlnames::rowId, values.rowId);
        const double hours = hoursFrom(values.kdy, now);
        // A postponed report already had its first reaction, so those two fields are kept. For one
        // reported at 06:00 and resolved directly at 09:30, both DobaStart and ReDoba become 3.5.
        if (!values.odsunuto)
            row.set(u"Dat1Reakce"_s, sql(u"Dat1Reakce"_s, now))
                .set(u"DobaStart"_s, sql(u"DobaStart"_s, hours));
        // The journal block of a bulk resolution: its line, nothing changed.
        row.set(u"Vyrizeno"_s, sql(u"Vyrizeno"_s, true))
            .set(u"Odsunuto"_s, sql(u"Odsunuto"_s, false))
            .set(u"KdyVyr"_s, sql(u"KdyVyr"_s, now))
            .set(u"ReDoba"_s, sql(u"ReDoba"_s, hours))
            .set(u"KdoVyr"_s, sql(u"KdoVyr"_s, login))
            .set(u"Popis"_s,
                 sql(u"Popis"_s, QString(values.popis + u"\n\r"_s + line + lineEnd + lineEnd)));
        rows.update(std::move(row));
        // Kept for each report because the messages are sent later, one by one, and a direct
        // resolution is treated differently from one that follows a postponement.
        Stored resolution;
        resolution.porHlas = values.porHlas;
        resolution.outcome = Outcome::Resolved;
        resolution.resolvedDirectly = !values.odsunuto;
        resolution.typeBlock = typeBlock;
        told << resolution;
    }
    rows.write(db);
    // The time goes through the KdyVyr field so that the orders get the value the reports got, as
    // in writeRows(), which reads it back from the field. The name is cut to 30 characters there
    // too.
    OrderClosing::closeOrdersOf(db, numbers, r.field(u"KdyVyr"_s).convert(now).toDateTime(),
                                fullName().left(30));
    if (installation(m_installations.maintenanceBound)) {
        constexpr qsizetype batch = 500;
        // Keeps the number of bound values limited: 1200 reports go as 500, 500 and 200, each with
        // two more values for the flag.
        for (qsizetype at = 0; at < numbers.size(); at += batch) {
            const QList<int> part = numbers.mid(at, batch);
            db.exec(u"UPDATE Udrzby SET JeNP = ? WHERE JeNP = ? AND PorHlas IN (%1)"_s.arg(
                        QStringList(part.size(), u"?"_s).join(u", "_s)),
                    QVariantList{false, true} + QVariantList(part.begin(), part.end()));
        }
    }
    scope.commit();
    // Comes after the commit, so a set that was rolled back announces nothing.
    core::data::TableWrites::of(db, r.table().name).announce(nullptr);
    refreshMachines();
    return told;
}

// Only fills the dataset's fields and leaves the post to store(). The machine statements it issues
// belong to the caller's transaction.
void ResolutionSave::writeOutcome(const QString &note, const entry::ResolveChanges &changes,
                                  bool bulk)
{
    core::data::TableDataset &r = report();
    core::db::Connection &db = m_context.connection;
    const QDateTime now = m_context.clock.now();
    const QDateTime kdy = r[u"Kdy"_s].asDateTime();
    const QString &team = settings().team;
    const bool resolved = m_stored.outcome == Outcome::Resolved;
    // Read now because Odsunuto is overwritten below, while the first reaction and the pager flags
    // depend on the state before this action.
    const bool wasPostponed = r[u"Odsunuto"_s].asBool();

    QString word = tr("Vyřízeno");
    if (!resolved)
        word = installation(m_installations.postponeAccepted)   ? u"Přijal"_s
            : installation(m_installations.postponeWithoutWord) ? QString()
                                                                : tr("Odsunuto");

    // The first reaction is recorded once: a report postponed on Monday and resolved on Wednesday
    // keeps Monday's time and hours.
    if (!r[u"Vyrizeno"_s].asBool() && !wasPostponed) {
        r[u"Dat1Reakce"_s].setValue(now);
        double start = hoursFrom(kdy, now);
        if (!team.isEmpty()) {
            // Team hours replace the plain ones only when positive. With 14 plain hours, 6 in the
            // team's time give 6, while 0 leaves 14.
            const double inTeam = TeamHours::HodinyVDobeTymu(db, team, kdy, now);
            if (inTeam > 0)
                start = inTeam;
        }
        r[u"DobaStart"_s].setValue(start);
    }
    if (resolved) {
        // Exactly one of these two can be true after a store, and neither is when a postponed
        // report is postponed again. notify() takes the pager writes from them.
        m_stored.resolvedDirectly = !wasPostponed;
        m_stored.newlyPostponed = false;
        r[u"Vyrizeno"_s].setValue(true);
        r[u"Odsunuto"_s].setValue(false);
        const bool stop = r[u"JeStop"_s].asBool();
        const bool warning = r[u"JeVystraha"_s].asBool();
        // The report still counts as stored unresolved: the machine keeps
        // only the flags another open report carries.
        if (stop || warning)
            core::modules::tdmdiag::MachineStopFlags(
                m_context.modules->get<core::modules::TDMdiag>())
                .RefreshStavuStroje(r[u"EvidCislo"_s].asString(), stop, warning, false, false);
    } else {
        m_stored.newlyPostponed = !wasPostponed;
        m_stored.resolvedDirectly = false;
        r[u"Odsunuto"_s].setValue(true);
    }
    // Written for a postponement too, so a later resolution replaces the time. ReDoba below is
    // filled for a resolution alone.
    r[u"KdyVyr"_s].setValue(now);
    if (resolved) {
        double hours = hoursFrom(kdy, now);
        if (!team.isEmpty()) {
            const double inTeam = TeamHours::HodinyVDobeTymu(db, team, kdy, now);
            if (inTeam > 0)
                hours = inTeam;
        }
        r[u"ReDoba"_s].setValue(hours);
    }
    const QString login = m_context.modules->get<core::modules::TDM>().loggedUserName();
    r[u"KdoVyr"_s].setValue(login);
    if (!note.isEmpty())
        r[u"PoznVyr"_s].setValue(note);

    // Has to be decided before journal() is called, which reads it to choose whether the change of
    // type is described. notify() uses it for the messages about the change.
    m_stored.typeBlock = changes.ZmenaTypHlas || changes.ZmenaTypRes
        || installation(m_installations.typeChangeAlways)
        || (resolved && installation(m_installations.typeChangeOnResolve));
    r[u"Popis"_s].setValue(journal(word, note, changes, bulk));
    // By now the type on the report is the new one, so the machine is marked with the flags the
    // report carries at this moment.
    if (m_stored.typeBlock && changes.ZmenaTypHlas
        && (r[u"JeVystraha"_s].asBool() || r[u"JeStop"_s].asBool())) {
        auto &diag = m_context.modules->get<core::modules::TDMdiag>();
        entry::ReportMachineMarks::ZapisStavuStroje(
            db, r[u"EvidCislo"_s].asString(), r[u"JeStop"_s].asBool(), r[u"JeVystraha"_s].asBool(),
            diag.isInstallation(diag.installations().machineRightWhenFlagsClear));
    }
}

// Returns the report's whole new text, old text included, and changes no field. The blocks follow
// a fixed order: heading, note and closing text, type changes, check date, analysis types, safety.
// The new values come from the dataset and the old ones from `changes`, so the panel's choices
// must already be in the fields.
QString ResolutionSave::journal(const QString &word, const QString &note,
                                const entry::ResolveChanges &changes, bool bulk) const
{
    core::data::TableDataset &r = report();
    core::db::Connection &db = m_context.connection;
    const bool resolved = m_stored.outcome == Outcome::Resolved;
    const QString rule = u" -------------------"_s;
    QString line =
        entry::SavedReportChange::stamp(m_context, u"  ["_s + word + u']' + rule, fullName());
    // The installation's own postponement headings replace the default line. A bulk run keeps the
    // default, and so does a postponement with date when no check date is set.
    if (!bulk && !resolved) {
        if (installation(m_installations.postponeAccepted))
            line = u"------------------- "_s + word + u": "_s + fullName() + u" ("_s
                + entry::SavedReportChange::dateTimeText(m_context.clock.now()) + u')' + rule;
        else if (installation(m_installations.postponeWithDate) && !r[u"KontrolaDne"_s].isNull())
            line = entry::SavedReportChange::stamp(
                m_context,
                u"  ["_s + word + u"] Do "_s + core::data::formatDate(r[u"KontrolaDne"_s].asDate())
                    + rule,
                fullName());
    }
    QString popis = r[u"Popis"_s].asString();
    // With no note, closing text or changes, this and the blank line added further down give the
    // same text as storeAtOnce() builds. Change both together.
    if (bulk) {
        popis += u"\n\r"_s + line + lineEnd;
    } else {
        if (!popis.isEmpty() && !popis.endsWith(u'\n'))
            popis += lineEnd;
        popis += line + lineEnd;
    }
    for (const QString &text : {note, m_closing})
        if (!text.isEmpty()) {
            // Going through a bare line feed first keeps existing pairs whole: "a\r\nb\nc" becomes
            // "a\r\nb\r\nc". Replacing at once would double the carriage return in the first pair.
            QString lines = text;
            lines.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', lineEnd);
            popis += lines + lineEnd;
        }
    const QString to = tr(" na : ", "IDS_16");
    if (changes.ZmenaTypRes) {
        const QString typRes = r[u"TypRes"_s].asString();
        const QString name =
            db.scalar(u"SELECT Nazev FROM CisTypRes WHERE Typ = ?"_s, {typRes}).toString();
        popis += tr("Změna Typu řešení z : ", "IDS_15") + changes.PuvTypRes + u'-'
            + changes.PuvNazevTypRes + to + typRes + u'-' + name + lineEnd;
    }
    popis += lineEnd;
    if (m_stored.typeBlock && changes.ZmenaTypHlas) {
        const QString type = r[u"TypHlas"_s].asString();
        popis += tr("Změna Typu hlášení z : ", "IDS_73") + changes.PuvTypHlas + u'-'
            + changes.PuvNazevTypHlas + to + type + u'-'
            + entry::ReportTypeFlags::read(db, type).name + lineEnd + lineEnd;
    }
    const QDateTime check = r[u"KontrolaDne"_s].asDateTime();
    // A date that was set, cleared or moved counts as a change; a missing one is printed as empty
    // text after "z" or "na".
    if (check != changes.PuvKontrolaDne)
        popis += tr("Změna Kontrolovat dne z : ", "IDS_17")
            + (changes.PuvKontrolaDne.isValid()
                   ? entry::SavedReportChange::dateTimeText(changes.PuvKontrolaDne)
                   : QString())
            + to + (check.isValid() ? entry::SavedReportChange::dateTimeText(check) : QString())
            + lineEnd;
    const char *analysis[] = {
        QT_TR_NOOP("Změna Rozb.typ1 z : "), QT_TR_NOOP("Změna Rozb.typ2 z : "),
        QT_TR_NOOP("Změna Rozb.typ3 z : "), QT_TR_NOOP("Změna Rozb.typ4 z : ")};
    // The flags count from 0 and the fields from 1, so index 2 describes RozbTyp3.
    for (int level = 0; level < 4; ++level)
        if (changes.ZmenaRozbTyp[level])
            popis += tr(analysis[level]) + changes.PuvRozbTyp[level] + to
                + r[u"RozbTyp%1"_s.arg(level + 1)].asString() + lineEnd;
    const bool safety = r[u"Safety"_s].asBool();
    if (safety != changes.PuvSafety)
        popis += tr("Změna Safety z : ", "IDS_264") + (changes.PuvSafety ? u"True"_s : u"False"_s)
            + to + (safety ? u"True"_s : u"False"_s) + lineEnd;
    return popis;
}

// Runs after the post and before the commit. An exception here takes the report's own change back
// with it.
void ResolutionSave::writeRows(const entry::ResolveChanges &changes)
{
    core::data::TableDataset &r = report();
    core::db::Connection &db = m_context.connection;
    const core::schema::ParamRow param(db);
    const bool resolved = m_stored.outcome == Outcome::Resolved;
    if (changes.ZmenaTypRes && param.value(u"Ludrow"_s).toBool()
        && entry::ResolutionTypeRules::copiesToLudrow(changes.PuvTypRes, r[u"TypRes"_s].asString()))
        entry::NewReportSave::KopieHlaseniLudrow(m_context);
    if (resolved)
        OrderClosing::UzavritObjednavkuHlaseni(db, m_stored.porHlas, r[u"KdyVyr"_s].asDateTime(),
                                               fullName().left(30));
    // The count keeps a second sheet from being added when a report is first postponed and later
    // resolved.
    if (installation(m_installations.ewoSheet)
        && db.scalar(u"SELECT COUNT(*) FROM EWOhlas WHERE PorHlas = ?"_s, {m_stored.porHlas})
                .toInt()
            == 0
        && entry::ReportTypeFlags::read(db, r[u"TypHlas"_s].asString()).ewo)
        entry::NewReportSave::insertEwoSheet(m_context, m_stored.porHlas, false);
    // Touches only maintenance records whose flag is still set, so a report without one changes
    // nothing.
    if (resolved && installation(m_installations.maintenanceBound))
        db.exec(u"UPDATE Udrzby SET JeNP = ? WHERE PorHlas = ? AND JeNP = ?"_s,
                {false, m_stored.porHlas, true});
    const QString state = r[u"RozbTyp3"_s].asString();
    if (resolved && installation(m_installations.toolShop)
        && r[u"TypHlas"_s].asString() == u"NASTROJ"_s && !state.isEmpty()) {
        const QDateTime kdyVyr = r[u"KdyVyr"_s].asDateTime();
        // What moveTo() answers is kept for followUps(), which tells the user about the movement
        // once the save is committed.
        m_stored.toolState = entry::ReportToolMovement::moveTo(
            db, r[u"EvidCislo"_s].asString(), state,
            u"Navozen vyřízením hlášení č."_s + QString::number(m_stored.porHlas), kdyVyr,
            m_context.clock.now(), m_context.modules->get<core::modules::TDM>().loggedUserName());
    }
}

// Brings back the edit the user had before the failed store. The dataset's own edit is dropped and
// the row read again, so the choices are laid over what the database now holds. If the report can
// no longer be found, the choices are lost and the dataset stays out of edit.
void ResolutionSave::restore(const QVariantMap &chosen)
{
    core::data::TableDataset &r = report();
    try {
        if (r.isEditing())
            r.cancel();
        r.refresh();
        if (!r.locate(u"PorHlas"_s, {m_stored.porHlas}))
            return;
        r.edit();
        // Just the values that differ from the fresh row are assigned.
        for (auto it = chosen.begin(); it != chosen.end(); ++it)
            if (r[it.key()].value() != it.value())
                r[it.key()].setValue(it.value());
    } catch (const std::exception &) {
        // The failure that brought us here is the one to tell.
    }
}

// Answers false only when a mail finds no attachment folder, and the remaining messages are then
// not sent. Without channels there is nothing to send and the answer is true. Uses m_stored, so it
// has to follow the store of the same report.
bool ResolutionSave::notify(bool bulk)
{
    failures::notify::ReportNotifications *channels = failures::notify::notificationsOf(m_context);
    if (!channels)
        return true;
    // The channels read the report the cursor stands on.
    core::data::TableDataset &r = report();
    // The refresh after a save may have left the cursor elsewhere, and the messages would then
    // describe another report.
    if (r.isEmpty() || r[u"PorHlas"_s].asInt() != m_stored.porHlas)
        r.locate(u"PorHlas"_s, {m_stored.porHlas});
    core::db::Connection &db = m_context.connection;
    const core::schema::ParamRow param(db);
    const entry::ReportTypeFlags type =
        entry::ReportTypeFlags::read(db, r[u"TypHlas"_s].asString());
    const bool resolved = m_stored.outcome == Outcome::Resolved;
    const auto mail = [&](const QString &event, const QString &suffix) {
        // Stays false for every outcome but NoAttachFolder, so another kind of mail failure does
        // not stop what follows.
        bool noFolder = false;
        reported(m_context, [&] {
            noFolder = channels->OdeslatMailHlaseni(event, suffix)
                == failures::notify::ReportMail::Outcome::NoAttachFolder;
        });
        return !noFolder;
    };

    if (m_stored.typeBlock) {
        if (type.sms && !installation(m_installations.typeChangeWithoutSms))
            reported(m_context, [&] {
                if (param.value(u"SMSgate"_s).toBool())
                    channels->ZaslatSMS(u"ZmenaTypResHlas"_s);
                else
                    channels->OdeslatSMTP();
            });
        if (type.mail && !mail(u"ZmenaTypResHlas"_s, {}))
            return false;
    }

    const bool pagers = param.value(u"JeHlasNaPager"_s).toBool();
    // The pager file is written once for each true condition. A store sets at most one of the
    // first two, so with the type marks there are at most two writes. A changed report type skips
    // them all.
    if (pagers && type.pager && !m_stored.typeChanged) {
        const QString popis = r[u"Popis"_s].asString();
        const QString typHlas = r[u"TypHlas"_s].asString();
        const bool typeMarks =
            popis.contains(tr("Změna na \"Nahlasena\" Typu hlášení ", "IDS_265") + typHlas)
            && !popis.contains(tr("Změna na \"Prevzata\" Typu hlášení ", "IDS_266") + typHlas);
        for (const bool write : {m_stored.newlyPostponed, m_stored.resolvedDirectly, typeMarks})
            if (write)
                reported(m_context, [&] { channels->ZapisPagerSoubor(); });
    }
    // A bulk run asks no questions, so this is left to single resolutions. It looks for the bare
    // words in the journal, without regard to the report type.
    if (pagers && !bulk) {
        const QString popis = r[u"Popis"_s].asString();
        if (popis.contains(u"Nahlasena"_s) && !popis.contains(u"Prevzata"_s)
            && m_context.prompt.ask(
                   tr("Pravděpodobně mělo dojít k odeslání zprávy na pagery,", "IDS_269")
                       + u"\n\r"_s
                       + tr("ale k odeslání nedošlo. Chcete se pokusit odeslat?", "IDS_270"),
                   core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question)
                == core::Prompt::Answer::Yes)
            reported(m_context, [&] { channels->ZapisPagerSoubor(); });
    }
    if (type.pager && installation(m_installations.beacon))
        reported(m_context, [&] { channels->switchBeaconOffUnlessOpen(); });

    // The mail about the outcome goes last, after the one about a changed type, so a missing
    // folder found here leaves the other messages sent.
    if (type.mail)
        return resolved ? mail(u"VyrizeniHlas"_s, u" VYŘÍZENO"_s)
                        : mail(u"OdsunutiHlas"_s, u" ODSUNUTO"_s);
    return true;
}

// Steps for after the commit: a failed print or photo does not undo the resolution. The print
// belongs to postponements, the tool message and the photos to resolutions.
void ResolutionSave::followUps(const Printer &printer)
{
    core::data::TableDataset &r = report();
    const core::schema::ParamRow param(m_context.connection);
    const bool resolved = m_stored.outcome == Outcome::Resolved;
    if (!resolved && installation(m_installations.postponedPrint)
        && r[u"TypRes"_s].asString().compare(u"cakáme ND"_s, Qt::CaseInsensitive) == 0
        && param.value(u"AutoTiskHlas"_s).toBool()) {
        const QString name = param.value(u"Printer"_s).toString();
        bool printed = false;
        // An empty printer function leaves the flag false, so the user gets the same warning as
        // after a failed print.
        reported(m_context, [&] { printed = printer && printer(name); });
        if (!printed)
            m_context.prompt.warning(
                tr("Odsunuté hlášení se nepodařilo vytisknout na určenou síťovou tiskárnu:")
                + u"\n\r"_s + name);
    }
    if (!m_stored.toolState.isEmpty())
        m_context.prompt.message(tr("Zapsán automatický pohyb nástroje do stavu ")
                                     + m_stored.toolState + u" !"_s,
                                 core::Prompt::Icon::Information);
    // Photos are there only where the handheld app sends them.
    if (resolved && !settings().handheld.isEmpty())
        reported(m_context, [&] {
            const int user = m_context.modules->get<core::modules::TDM>().loggedUserCode();
            // Called without a marker and with the default handling, so it takes all numbered
            // photos of the report and removes the saved ones from Pocketa.
            HandheldPhotos(m_context.connection, m_context.prompt).save(m_stored.porHlas, user);
        });
}

// Adds a note to the journal without changing the report's state. False means that the note was
// empty or the user declined, and the dataset is then untouched. An error from the post goes to
// the caller with the report still in hand, as no save scope restores it here.
bool ResolutionSave::storeNote(const QString &note)
{
    core::data::TableDataset &r = report();
    if (note.isEmpty()) {
        m_context.prompt.warning(tr("Doplňte poznámku!"));
        return false;
    }
    if (m_context.prompt.ask(tr("Chcete opravdu uložit?"), core::Prompt::Buttons::YesNo,
                             core::Prompt::Icon::Question)
        != core::Prompt::Answer::Yes)
        return false;
    if (!r.isEditing())
        r.edit();
    m_stored.porHlas = r[u"PorHlas"_s].asInt();
    QString popis = r[u"Popis"_s].asString();
    // Starts the block on a new line when the old text does not end with one; an empty journal
    // gets no leading blank line.
    if (!popis.isEmpty() && !popis.endsWith(u'\n'))
        popis += lineEnd;
    popis +=
        entry::SavedReportChange::stamp(m_context, u"  [doplnění poznámky] -------------------"_s)
        + lineEnd + note + lineEnd + lineEnd;
    r[u"Popis"_s].setValue(popis);
    r.post();
    return true;
}

} // namespace failures::resolve
