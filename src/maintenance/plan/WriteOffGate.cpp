/*
 * Decides whether a planned maintenance row may be written off and, if so, opens the entry for it.
 * Control enters through run, which positions the shared fftStroje and fftPlanDetail tables, or
 * directly through SMDBGrid1DblClick for the rows already current; both end in gate, which goes
 * through the checks in a fixed order. The check methods answer true when the write-off must stop,
 * having told the user why. Midway the row's JeZapis is set and m_marked remembers it, so that a
 * later refusal can clear it again, while a passed gate leaves it to the entry.
 */
#include "maintenance/plan/WriteOffGate.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Field.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/RecordRemoval.h"
#include "core/modules/tdmzak/JobScreens.h"

#include <QLocale>
#include <QScopeGuard>
#include <QSettings>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace machines::plan {

QString WriteOffRequest::toArgument() const
{
    // personalRepair is not part of the argument, so a request that went through text and back has
    // it false. An empty bulkMarker still yields the closing tab, which keeps the part count at
    // four.
    return QStringList{machine, kind, QString::number(pc), bulkMarker}.join(u'\t');
}

std::optional<WriteOffRequest> WriteOffRequest::fromArgument(const QString &argument)
{
    // "M1\tK2\t3\t" splits into four parts, the last an empty marker, and is accepted; a tab
    // inside a code would give five and is refused. value(2) is empty for a short list, and the
    // size test comes before parts[0] and parts[1] are indexed.
    const QStringList parts = argument.split(u'\t');
    bool number = false;
    const int pc = parts.value(2).toInt(&number);
    if (parts.size() != 4 || !number || parts[0].isEmpty() || parts[1].isEmpty())
        return std::nullopt;
    return WriteOffRequest{parts[0], parts[1], pc, parts[3]};
}

namespace {

const QString lfcr = u"\n\r"_s; // "line feed and carriage return", in that order
const QString crlf = u"\r\n"_s;

// " A1, B2," gives "A1" and "B2". A missing key gives an empty list, which switches the check off.
// The codes are later compared case-sensitively with the trimmed AdrKod.
QStringList installations(const QSettings &registry, const QString &key)
{
    QStringList codes;
    for (const QString &code : registry.value(key).toString().split(u',', Qt::SkipEmptyParts))
        codes.append(code.trimmed());
    return codes;
}

bool sameText(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

WriteOffSettings WriteOffSettings::read(const QSettings &registry)
{
    return {installations(registry, u"WriteOffUnfinishedWorkInstallations"_s),
            installations(registry, u"WriteOffMasterOnlyInstallations"_s)};
}

// A copy of the plan row's values, so the checks do not depend on where the cursors stand. Steps
// that may move them locate the row again by machine, kind and pc from here.
struct WriteOffGate::Row
{
    QString machine;
    QString kind;
    int pc = 0;
    int level = 0;   // Stupen
    int series = 0;  // RadaStup
    QString control; // RidU
    QString type;    // TypUdr
    QDateTime planned;

    static Row of(const core::data::Dataset &plan)
    {
        Row r;
        r.machine = plan[u"EvidCisloStroje"_s].asString();
        r.kind = plan[u"DruhUdrzby"_s].asString();
        r.pc = plan[u"PC"_s].asInt();
        r.level = plan[u"Stupen"_s].asInt();
        r.series = plan[u"RadaStup"_s].asInt();
        r.control = plan[u"RidU"_s].asString().trimmed();
        r.type = plan[u"TypUdr"_s].asString().trimmed();
        r.planned = plan[u"DatumP"_s].asDateTime();
        return r;
    }
    // The first two look at RidU and the other two at TypUdr, so a row can be both calendar and a
    // repair; the order checks rely on telling these apart.
    bool calendar() const { return sameText(control, u"KAL"_s); }
    bool diagnostic() const { return sameText(control, u"DG"_s); }
    bool repair() const { return sameText(type, u"Oprava"_s); }
    bool stepped() const { return sameText(type, u"Stupnovita"_s); }
};

// modules and prompt are held by reference and readOnly by pointer, so they must outlive the gate.
// A hook may be left empty, as each is tested before its call; without openEntry a passed gate
// still answers Entered.
WriteOffGate::WriteOffGate(core::data::DataModules &modules, core::Prompt &prompt,
                           core::data::ReadOnlyMode *readOnly, WriteOffSettings settings,
                           Hooks hooks)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_readOnly(readOnly)
    , m_settings(std::move(settings))
    , m_hooks(std::move(hooks))
{
}

QString WriteOffGate::refusal(const QString &reason)
{
    return tr("Tuto  údržbu nelze zapsat!") + lfcr + reason;
}

void WriteOffGate::warn(const QString &text)
{
    m_prompt.message(text, core::Prompt::Icon::Warning);
}

// The refusal of the cycle checks, which run once the row may be marked. The checks before the
// marking step use warn alone, as there is no mark to take back yet.
void WriteOffGate::refuse(const QString &reason)
{
    warn(refusal(reason));
    takeBackMark();
}

// May be called twice for one refusal: refuse or olderThanLast calls it first, then the guard in
// gate. Clearing the flag before the write makes the second call do nothing, even if the plan's
// cursor has moved to another row by then.
void WriteOffGate::takeBackMark()
{
    if (!m_marked)
        return;
    m_marked = false;
    OdznacJeZapis();
}

QString WriteOffGate::dateText(const QDateTime &value) const
{
    return core::data::formatDateTime(value);
}

WriteOffGate::Outcome WriteOffGate::run(const WriteOffRequest &request)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    if (!dm.fftStroje.isActive())
        dm.fftStroje.open();
    // The locate is skipped when the machine is already current. A machine or plan row that is not
    // found ends the run without a message.
    if (dm.fftStroje[u"EvidCislo"_s].asString() != request.machine
        && !dm.fftStroje.locate(u"EvidCislo"_s, {request.machine}))
        return Outcome::Nothing;
    core::data::TableDataset &plan = dm.fftPlanDetail;
    if (!plan.isActive())
        plan.open();
    if (!plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s,
                     {request.machine, request.kind, request.pc}))
        return Outcome::Nothing;
    return SMDBGrid1DblClick(request.bulkMarker, request.personalRepair);
}

WriteOffGate::Outcome WriteOffGate::SMDBGrid1DblClick(const QString &bulkMarker,
                                                      bool personalRepair)
{
    // A passed gate leaves the flag set, as the entry takes over the mark. Without this reset, a
    // later run that sets no mark itself could clear one that is not its own.
    m_marked = false;
    // Covers every way out of gate, exceptions included, so no refusal has to switch the wait
    // cursor off itself.
    const auto cursor = qScopeGuard([this] {
        if (m_hooks.busy)
            m_hooks.busy(false);
    });
    return gate(bulkMarker, personalRepair);
}

// Works on whatever plan row is current and does not look at m_marked, so the cursor must still
// stand on the row whose mark is to go.
void WriteOffGate::OdznacJeZapis()
{
    core::data::TableDataset &plan = m_modules.get<core::modules::TDM>().fftPlanDetail;
    if (!plan.isActive() || plan.isEmpty() || !plan[u"JeZapis"_s].asBool())
        return;
    plan.edit();
    plan[u"JeZapis"_s].setValue(false);
    plan.post();
}

// True means stop. That includes a user with no worker number (null or 0), since open work cannot
// be looked up for him.
bool WriteOffGate::unfinishedWork()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const QVariant worker = dm.fftUISall[u"OsCis"_s].value();
    if (worker.isNull() || worker.toInt() == 0) {
        warn(tr("Nejste zadaný jako pracovník!"));
        return true;
    }
    // A started work row without an end.
    const auto rows = m_modules.context().connection.select(
        u"SELECT IDstroje, IDprof, ProfPC, Datum, CasOd FROM UdrzbyPrac"
        " WHERE OsobniCislo = ? AND CasOd IS NOT NULL AND CasDo IS NULL"_s,
        {worker});
    if (!rows->next())
        return false;
    m_prompt.message(tr("Máte započatou jinou nedokončenou práci. Nelze.\r\nStroj: ")
                         + rows->value(0).toString() + crlf + tr("Údržba:") + u' '
                         + rows->value(1).toString() + u'/' + rows->value(2).toString() + crlf
                         + tr("Začátek práce:") + u' '
                         + core::data::formatDate(rows->value(3).toDate()) + u' '
                         + QLocale().toString(rows->value(4).toTime(), u"HH:mm"_s),
                     core::Prompt::Icon::Information);
    return true;
}

// The order of the steps matters. Up to the marking nothing has to be undone on a plain return;
// from there on the unmark guard clears the mark on each early exit.
WriteOffGate::Outcome WriteOffGate::gate(const QString &bulkMarker, bool personalRepair)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &plan = dm.fftPlanDetail;
    core::data::TableDataset &machine = dm.fftStroje;
    // 1. Nothing to write off.
    if (!plan.isActive() || plan.isEmpty())
        return Outcome::Nothing;
    // An open Param is read again, because the installation code here and the planning time used
    // in readingAfterPlanning both come from it and should be current.
    if (!dm.fftParam.isActive())
        dm.fftParam.open();
    else
        dm.fftParam.refresh();
    const QString installation = dm.fftParam[u"AdrKod"_s].asString().trimmed();
    Row row = Row::of(plan);

    // 2.-3. The installations' own checks.
    if (!personalRepair && m_settings.unfinishedWorkInstallations.contains(installation)
        && unfinishedWork())
        return Outcome::Refused;
    if (m_settings.masterOnlyInstallations.contains(installation) && !row.repair()
        && dm.loggedUserRole() != 1) {
        warn(tr("Prevenci může odepsat jen uživatel typu MASTER!"));
        return Outcome::Refused;
    }

    // 4.
    if (m_hooks.busy)
        m_hooks.busy(true);
    // Pending edits of the machine row are posted first, as the steps below may locate another
    // machine or edit this row themselves.
    if (machine.isEditing())
        machine.post();

    // 5.-6. Rights.
    const core::login::RoleRights rights =
        core::login::RoleRights::load(m_modules.context().connection, dm.loggedUserRole());
    // Either of the two rights is enough; only a role with neither is refused.
    if (!rights.right(u"mniUdrzba"_s) && !rights.right(u"HlasZapOpr"_s)) {
        warn(tr("Nemáte přiděleno právo : Údržba") + lfcr
             + tr("Požádejte správce programu o přidělení práva."));
        return Outcome::Refused;
    }
    if (!dm.kindRights.KontrolaDrUdrRights(row.kind)) {
        warn(tr("Nemáte přiděleno právo na tento druh údržby!"));
        return Outcome::Refused;
    }

    // 7. A row of another machine of the subtree view.
    if (m_hooks.subtreeShown && m_hooks.subtreeShown()
        && machine[u"EvidCislo"_s].asString() != row.machine) {
        if (!machine.locate(u"EvidCislo"_s, {row.machine})) {
            m_prompt.message(tr("Nenalezeno!"), core::Prompt::Icon::Error);
            return Outcome::Refused;
        }
        // The plan is located again by its full key, so that the mark below lands on the row that
        // was checked and not on one the machine's move has left current.
        if (!plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, {row.machine, row.kind, row.pc}))
            return Outcome::Nothing;
    }

    // 8.-9.
    if (existingRecord(row) || readingAfterPlanning(row))
        return Outcome::Refused;

    // 10. The mark; a read-only user writes with the tables made writable.
    std::optional<core::data::ReadOnlyLift> access;
    if (!dm.loggedUserReadOnly() || machine.isReadOnly()) {
        if (dm.loggedUserReadOnly()) {
            const QVariantList key{row.machine, row.kind, row.pc};
            // After the lift both tables are located again by key, because the mark and the checks
            // that follow work on their current rows. The lift lasts until gate returns, so it
            // also covers the entry opened at the end.
            access.emplace(m_readOnly);
            if (!dm.fftStroje.locate(u"EvidCislo"_s, {row.machine})
                || !plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, key))
                return Outcome::Nothing;
        }
        if (plan[u"JeZapis"_s].asBool()
            && m_prompt.ask(tr("Údržba je již někým z plánu odepisována!") + lfcr
                                + tr("Přesto vstoupit?"),
                            core::Prompt::Buttons::YesNo, core::Prompt::Icon::Warning)
                != core::Prompt::Answer::Yes)
            return Outcome::Refused;
        if (!plan[u"JeZapis"_s].asBool()) {
            plan.edit();
            plan[u"JeZapis"_s].setValue(true);
            plan.post();
        }
        m_marked = true;
    }
    // Every later refusal takes the mark back.
    auto unmark = qScopeGuard([this] { takeBackMark(); });

    // 11. The new record must be visible in the performed maintenance list.
    if (!dm.fftUdrzbyAll.isActive())
        dm.fftUdrzbyAll.open();
    if (dm.fftUdrzbyAll.isFiltered()) {
        dm.fftUdrzbyAll.setFiltered(false);
        dm.fftUdrzbyAll.setFilterOptions({});
        // The register's lamp goes off with its filter.
        if (auto *view = m_modules.get<core::modules::TDMzak>().maintenanceFilter())
            view->clearMaintenanceFilter();
    }

    // 12.-13.
    if (dateOrder(row))
        return Outcome::Refused;
    // Only the calendar date counts: at 08:00 a row planned for 23:00 today raises no question,
    // one planned for 00:30 tomorrow does.
    if (bulkMarker.isEmpty() && row.planned.date() > m_modules.context().now().date()
        && m_prompt.ask(tr("Skutečně chcete zapsat údržbu, která teprve bude?"))
            != core::Prompt::Answer::Yes)
        return Outcome::Refused;

    // 14.-16.
    if (cycleOrder(row))
        return Outcome::Refused;

    // 17. The entry writes the record (and takes the mark back on cancel).
    unmark.dismiss();
    if (m_hooks.closeFailureReports)
        m_hooks.closeFailureReports();
    // Switched off before the entry opens, because the guard in SMDBGrid1DblClick would do it only
    // after the entry has been closed.
    if (m_hooks.busy)
        m_hooks.busy(false);
    if (m_hooks.openEntry)
        m_hooks.openEntry(bulkMarker, personalRepair);
    return Outcome::Entered;
}

// Answers false when no record holds this machine, kind and PC, or when a half-saved one has just
// been removed, and the gate goes on. In the other cases it answers true.
bool WriteOffGate::existingRecord(const Row &row)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::db::Connection &db = m_modules.context().connection;
    const QVariantList key{row.machine, row.kind, row.pc};
    const auto found = db.select(u"SELECT Datum, DatumZapisu, Zapsal, KdyEdit, KdoEdit FROM Udrzby"
                                 " WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s,
                                 key);
    if (!found->next())
        return false;
    const QString record = dateText(found->value(0).toDateTime()) + u" / "_s + row.machine
        + u" / "_s + row.kind + tr(" [PC ") + QString::number(row.pc) + u']';
    // Both signs are needed: no DatumZapisu and a blank Zapsal. A record with either of them
    // filled counts as complete and is never offered for removal.
    const bool halfSaved =
        found->value(1).isNull() && found->value(2).toString().trimmed().isEmpty();
    if (halfSaved) {
        const QString question = tr("Údržba s tímto PC již existuje v prov.údržbách!") + lfcr
            + record + lfcr
            + tr("Pravděpodobně se jedná o neočekávaný výpadek při předchozím zápisu údržby.")
            + lfcr + tr("Poslední editace: ") + dateText(found->value(3).toDateTime()) + u" ["_s
            + found->value(4).toString() + u']' + lfcr + tr("Chcete odstranit?");
        if (m_prompt.ask(question, core::Prompt::Buttons::YesNo, core::Prompt::Icon::Warning)
            != core::Prompt::Answer::Yes)
            return true;
        // The record goes with everything hanging on it, or not at all.
        core::db::SaveScope scope(db);
        core::modules::tdm2::removeMaintenanceRecord(db, key);
        scope.commit();
        if (dm.fftUdrzbyAll.isActive())
            dm.fftUdrzbyAll.refresh();
        return false;
    }

    warn(tr("Údržba s tímto PC již existuje v prov.údržbách. Nelze zapsat!") + lfcr + record + lfcr
         + tr("Přeplánujte stroj."));
    // The machine's counter follows the highest execution performed.
    int highest = 0;
    // Both tables count, and a table without such records gives null, which reads as 0. With 7 in
    // Udrzby and 9 in UdrzbyA the highest is 9, so a level 2 row whose PCUdrzba2 holds 8 gets it
    // raised to 9.
    for (const QString &table : {u"Udrzby"_s, u"UdrzbyA"_s})
        highest = std::max(highest,
                           db.scalar(u"SELECT MAX(ProfPC) FROM "_s + table
                                         + u" WHERE EvidCisloStroje = ? AND DruhUdrzby = ?"_s,
                                     {row.machine, row.kind})
                               .toInt());
    const bool slot = row.level >= 1 && row.level <= 5;
    const QString counterField = u"PCUdrzba"_s + QString::number(row.level);
    const int current = slot ? dm.fftStroje[counterField].asInt() : 0;
    if (current != highest) {
        m_prompt.message(row.kind + tr(" - změna PC z [") + QString::number(current) + tr("] na [")
                             + QString::number(highest) + u']' + lfcr
                             + tr("Přeplánujte stroj a údržbu zapište znovu."),
                         core::Prompt::Icon::Information);
        if (slot) {
            dm.fftStroje.edit();
            dm.fftStroje[counterField].setValue(highest);
            dm.fftStroje.post();
        }
    }
    // Refused even after the counter was corrected: the plan row still carries the old PC, and the
    // stop gives the user the chance to plan again first.
    return true;
}

// Applies to diagnostic rows only. Refuses when the machine's latest reading is at or after both
// planning times, the common one in Param and the machine's own, since the plan then does not
// reflect that reading.
bool WriteOffGate::readingAfterPlanning(const Row &row)
{
    if (!row.diagnostic())
        return false;
    auto &dm = m_modules.get<core::modules::TDM>();
    const auto last = m_modules.context().connection.select(
        u"SELECT DatOdectu, CasOdectu FROM DenikDg WHERE EvidCislo = ?"
        " ORDER BY DatOdectu DESC, CasOdectu DESC"_s,
        {row.machine});
    if (!last->next())
        return false;
    const QDateTime reading(last->value(0).toDate(),
                            last->value(1).isNull() ? QTime(0, 0) : last->value(1).toTime());
    const QDateTime allPlanned = dm.fftParam[u"DatumPlan"_s].asDateTime();
    const QDateTime machinePlanned = dm.fftStroje[u"DatumPlan"_s].asDateTime();
    // A planning time that is not set counts as passed by the reading. With a reading at 14:00,
    // common planning at 08:00 and the machine's at 15:00 the same day, the second test fails and
    // the row may go on.
    const auto notEarlier = [&reading](const QDateTime &planned) {
        return !planned.isValid() || reading >= planned;
    };
    if (!notEarlier(allPlanned) || !notEarlier(machinePlanned))
        return false;
    warn(tr("Datum a čas zápisu poslední diagnostiky je pozdější jak datum přeplánování!") + lfcr
         + tr("Nejprve spusťte plán."));
    return true;
}

bool WriteOffGate::dateOrder(const Row &row)
{
    if (!row.calendar() || !row.stepped())
        return false;
    auto &dm = m_modules.get<core::modules::TDM>();
    QDateTime last;
    // A row of a series has its last date in StrojeRadyStup, one without a series (0) in the
    // machine row. A series with no row there has nothing to compare with and passes.
    if (row.series != 0) {
        const auto series = m_modules.context().connection.select(
            u"SELECT DatumUdrzba1 FROM StrojeRadyStup WHERE EvidCislo = ? AND Rada = ?"_s,
            {row.machine, row.series});
        if (!series->next())
            return false;
        last = series->value(0).toDateTime();
    } else {
        last = dm.fftStroje[u"DatumUdrzba1"_s].asDateTime();
    }
    return olderThanLast(row, last);
}

bool WriteOffGate::olderThanLast(const Row &row, const QDateTime &last)
{
    // An equal time is refused too: with the last execution at 08:00, a row planned for 08:00 that
    // day stops and one for 08:01 passes. Without a last date there is no limit.
    if (!last.isValid() || row.planned > last)
        return false;
    warn(tr("Datum údržby je starší nebo stejné jak datum posl.zapsané údržby!") + crlf
         + dateText(row.planned) + u" <= "_s + dateText(last));
    // The mark goes before replanning, while the cursor still stands on the marked row; replanning
    // may change the rows of the plan.
    takeBackMark();
    if (m_hooks.replan)
        m_hooks.replan();
    return true;
}

// The last execution number of a level, from the same place as in dateOrder: the machine row for
// series 0, otherwise the series' own row. The level becomes part of a field name in the SQL text,
// so callers must keep it within 1 to 5.
int WriteOffGate::counter(const Row &row, int level)
{
    const QString field = u"PCUdrzba"_s + QString::number(level);
    if (row.series == 0)
        return m_modules.get<core::modules::TDM>().fftStroje[field].asInt();
    return m_modules.context()
        .connection
        .scalar(u"SELECT "_s + field + u" FROM StrojeRadyStup WHERE EvidCislo = ? AND Rada = ?"_s,
                {row.machine, row.series})
        .toInt();
}

bool WriteOffGate::cycleOrder(const Row &row)
{
    core::db::Connection &db = m_modules.context().connection;
    // values must begin with the machine and the JeVynech flag, followed by the values for the
    // placeholders of where in their order.
    const auto exists = [&db](const QString &where, const QVariantList &values) {
        return db.scalar(
                     u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ? AND JeVynech = ? AND "_s
                         + where,
                     values)
                   .toInt()
            > 0;
    };
    if (row.calendar()) {
        if (row.level >= 1 && row.level <= 5) {
            // With the counter at 4, PC 5 passes at once. PC 6 is refused only if an earlier row
            // of this kind, level and series is still in the plan without JeVynech; when PC 5
            // carries that flag, 6 may go ahead.
            if (counter(row, row.level) + 1 < row.pc
                && exists(u"Stupen = ? AND RadaStup = ? AND DruhUdrzby = ? AND PC < ?"_s,
                          {row.machine, false, row.level, row.series, row.kind, row.pc})) {
                refuse(tr("V plánu je dřívější dosud nezapsaná údržba!"));
                return true;
            }
            // A lower level blocks only with executions up to its next one, planned before this
            // row. With its counter at 3 the limit is PC < 5, so an open PC 4 dated earlier stops
            // the row, while PC 5 does not.
            for (int lower = 1; lower < row.level; ++lower) {
                const QString series = row.series == 0 ? u"RadaStup = 0"_s : u"RadaStup <> 0"_s;
                if (exists(u"Stupen = ? AND PC < ? AND DatumP < ? AND "_s + series,
                           {row.machine, false, lower, counter(row, lower) + 2, row.planned})) {
                    refuse(tr("V plánu je dřívější dosud nezapsaná údržba nižšího stupně!"));
                    return true;
                }
            }
            return false;
        }
        return assignedKindOrder(row, true);
    }
    if (row.diagnostic()) {
        if (row.level == 1) {
            const int last = m_modules.get<core::modules::TDM>().fftStroje[u"PoslPCdg1"_s].asInt();
            // Unlike the calendar levels, the plan is not searched for an open row: with PoslPCdg1
            // at 2, PC 3 passes and PC 4 is refused outright.
            if (last + 1 < row.pc) {
                refuse(tr("V plánu je dřívější dosud nezapsaná údržba!"));
                return true;
            }
            return false;
        }
        return assignedKindOrder(row, false);
    }
    return false;
}

// Order for kinds whose last execution is kept in StrojeProf, per machine and kind. A kind without
// a row there passes. An empty PoslPC reads as 0, so then PC 1 passes and PC 2 is refused.
bool WriteOffGate::assignedKindOrder(const Row &row, bool withDate)
{
    // Repairs have no order of executions.
    if (row.repair())
        return false;
    const auto kind = m_modules.context().connection.select(
        u"SELECT PoslPC, PoslUdrzba FROM StrojeProf WHERE EvidCislostroje = ? AND IDstupneU = ?"_s,
        {row.machine, row.kind});
    if (!kind->next())
        return false;
    if (kind->value(0).toInt() + 1 < row.pc) {
        refuse(tr("V plánu je dřívější dosud nezapsaná údržba!"));
        return true;
    }
    // The date is compared only for calendar rows, after the count has passed; a refusal by date
    // also has the machine planned again, which one by count does not.
    return withDate && olderThanLast(row, kind->value(1).toDateTime());
}

} // namespace machines::plan
