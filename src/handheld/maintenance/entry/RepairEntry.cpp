/*
 * Holds the state of one maintenance entry and fills it from a machine, a plan row, an open
 * multi-day record or a report. loggedIn() comes first, then prepare() for the lists that the
 * later methods search. Methods that change the course of the entry return a Next, which tells the
 * caller what to show; a choice made there comes back through chooseKind(), pickPlan() or
 * continueMultiDay(). The steps share m_state, and many clear part of it before filling it, so
 * their order matters.
 */
#include "handheld/maintenance/entry/RepairEntry.h"

#include "handheld/maintenance/entry/EntryTexts.h"
#include "handheld/maintenance/entry/EntryTimes.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/shell/RepairScreenLists.h"
#include "handheld/stock/StockRules.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

QJsonObject one(const QString &name, const QString &value)
{
    return {{name, value}};
}

} // namespace

RepairEntry::RepairEntry(remote::RemoteDatabase &database, core::Prompt &prompt,
                         const core::Clock &clock)
    : m_database(database)
    , m_prompt(prompt)
    , m_clock(clock)
{
}

// Emptying the lists is what makes the next prepare() read them again for this user, because it
// skips lists that are already filled.
void RepairEntry::loggedIn(const shell::HandheldUser &user, bool reportTypes)
{
    // Another user's lists and entry are not his.
    m_user = user;
    // Tells whether the second repair type is taken from the report; setReport() and
    // takeReportType() depend on it.
    m_reportTypes = reportTypes;
    m_workers = {};
    m_repairTypes = {};
    m_downtimeOfType.clear();
    m_downtimeTypes.clear();
    m_state = {};
    // Comes after the reset of m_state, which would otherwise wipe it.
    m_state.implOsOpr = user.uisParam(u"ImplOsOpr"_s).toString();
    m_description.clear();
    m_documents = {};
    m_defaultTime.clear();
}

// Call it before setReport(), which reads these flags: with multiDay false the report is simply to
// be resolved and no message appears.
void RepairEntry::startNewDays()
{
    // cbVicedenni unchecked and enabled, cbVicedenniKonec hidden.
    m_state.multiDay = false;
    m_state.multiDayContinuation = false;
    m_state.multiDayEnd = false;
}

void RepairEntry::clearDowntime()
{
    m_state.prostojOd = {};
    m_state.prostojCasOd = {};
    m_state.prostojDo = {};
    m_state.prostojCasDo = {};
}

// Runs on each opening. Lists already read are kept until the next login, while a list that came
// back empty is asked for again. A running entry with a machine keeps its times.
void RepairEntry::prepare()
{
    if (m_state.evidCislo.isEmpty()) {
        m_state.odDate = {};
        m_state.odTime = {};
        m_state.doDate = {};
        m_state.doTime = {};
        clearDowntime();
        m_state.signaturePoints = 0;
    }
    for (int level = 1; level <= 6; ++level) {
        // Levels count from 1 and the array from 0: level 1 is m_repairTypes[0].
        QStringList &items = m_repairTypes[level - 1];
        if (!items.isEmpty())
            continue;
        const remote::RemoteRows rows = m_database.query(u"tblTypOpr%1"_s.arg(level));
        for (int i = 0; i < rows.count(); ++i) {
            const QString code = rows.value(i, u"Typ%1"_s.arg(level)).toString();
            items << u'[' + code + u"] "_s + rows.value(i, u"Nazev"_s).toString();
            // Only level 1 carries a downtime type; chooseRepairType1() looks it up by the code.
            if (level == 1)
                m_downtimeOfType.insert(code, rows.value(i, u"TypProstoje"_s).toString());
        }
    }
    if (!m_workers.filled() && m_user) {
        // The numbers of the rights are collected as text because fill() compares them with the
        // worker's number as text.
        const remote::RemoteRows rights = m_database.query(u"tblPracRights"_s);
        QSet<QString> numbers;
        for (int i = 0; i < rights.count(); ++i)
            numbers.insert(rights.value(i, u"OsobniCislo"_s).toString());
        m_workers.fill(m_database.query(u"tblPracovnici"_s), numbers, *m_user);
        // Without his own worker he could not save: the user is told what
        // to set on the desktop, once per login.
        if (m_workers.own().isEmpty()) {
            const QString why = EntryWorkers::whyOwnMissing(
                m_user->osCis > 0 ? m_database.query(u"tblPracovnikUzivatele"_s)
                                  : remote::RemoteRows(),
                m_user->osCis);
            if (!why.isEmpty())
                m_prompt.message(why, core::Prompt::Icon::Warning);
        }
    }
    // Worker 1 is his own on every opening.
    chooseWorker(0, m_workers.own());
    // Read once per login, unless the result was empty.
    if (m_downtimeTypes.isEmpty())
        m_downtimeTypes = shell::RepairScreenLists::downtimeTypes(m_database);
}

void RepairEntry::chooseWorker(int index, const QString &item)
{
    // An empty item clears the place. The index counts from 0, so worker 1 is index 0, and it is
    // not checked against the size.
    m_state.workers[index] = item.isEmpty() ? EntryWorker{} : m_workers.choose(item);
}

// Besides recording the type, it proposes the downtime type tied to it when the user's parameter
// OdstavenOdzHlas is on. If nothing matches, the downtime type stays as it was.
void RepairEntry::chooseRepairType1(const QString &item)
{
    m_state.repairTypes[0] = item;
    if (item.isEmpty() || !m_user || !m_user->param(u"OdstavenOdzHlas"_s).toBool())
        return;
    const QString type = m_downtimeOfType.value(stock::codeInBrackets(item));
    if (type.isEmpty())
        return;
    for (const QString &downtime : std::as_const(m_downtimeTypes)) {
        // The brackets make the whole code match: "1" finds "[1]" but not "[12]".
        if (downtime.contains(u'[' + type + u']')) {
            m_state.typProstoje = downtime;
            return;
        }
    }
}

// Starts the entry afresh for a machine: downtime, multi-day flags, report and end are cleared,
// and the start becomes the present minute. With planShown it stops there and leaves mode and
// tasks alone.
RepairEntry::Next RepairEntry::setMachine(const QString &evidCislo, const QString &nazev,
                                          bool planShown)
{
    m_state.evidCislo = evidCislo;
    m_state.nazev = nazev;
    clearDowntime();
    startNewDays();
    // Follows startNewDays(), so dropping the report announces nothing.
    setReport({});
    m_state.kdyHlas = {};
    m_state.doDate = {};
    m_state.doTime = {};
    if (evidCislo.isEmpty()) {
        m_state.odDate = {};
        m_state.odTime = {};
        return Next::Entry;
    }
    // Read once, so that date and time belong to the same moment even around midnight.
    const QDateTime now = m_clock.now();
    m_state.odDate = now.date();
    m_state.odTime = QTime(now.time().hour(), now.time().minute());
    if (planShown)
        return Next::Entry;
    // An open multi-day maintenance of the machine is continued rather than
    // begun again.
    const remote::RemoteRows open =
        m_database.query(u"tblVicedenniStroje"_s, one(u"EvidCislo"_s, evidCislo));
    // If the plan lists cannot be opened, the entry goes on as an ordinary repair.
    if (!open.isEmpty() && m_user) {
        m_planLists = shell::MachinePlan(m_database, m_prompt).open(evidCislo, *m_user);
        if (m_planLists) {
            m_planLists->page = shell::MachinePlan::Page::MultiDay;
            m_prompt.message(EntryTexts::text(EntryTexts::RozepsanaVicedenni));
            return Next::MultiDay;
        }
    }
    return repairMode();
}

// Switches to a repair and settles its kind by the number of kinds assigned to the machine: two or
// more go to the list, a single one is offered in a question, and none or a refusal gives the
// user's own kind from implOsOpr.
RepairEntry::Next RepairEntry::repairMode(bool planShown)
{
    m_state.mode = EntryState::Mode::Repair;
    m_state.planDruhUdrzby.clear();
    m_defaultTime.clear();
    m_description.clear();
    m_documents = {};
    if (planShown)
        return Next::Entry;
    startNewDays();
    m_state.planPC = 0;
    m_state.tasks.clear();
    m_kinds = m_state.evidCislo.isEmpty()
        ? remote::RemoteRows()
        : m_database.query(u"tblStrojeOpr"_s, one(u"EvidCislo"_s, m_state.evidCislo));
    // m_kinds stays filled for the list; the choice then comes back through chooseKind().
    if (m_kinds.count() >= 2)
        return Next::KindList;
    if (m_kinds.count() == 1) {
        const QString kind = m_kinds.value(0, u"IDstupneU"_s).toString();
        const QString question = EntryTexts::text(EntryTexts::PrirazenaOprava) + u' ' + kind + u'\n'
            + EntryTexts::text(EntryTexts::ZapsatTutoOpravu) + u'\n'
            + EntryTexts::text(EntryTexts::PokudNe);
        if (m_prompt.confirm(question)) {
            chooseKind(kind);
            return Next::Entry;
        }
    }
    // His own kind: its tasks, without description or documents.
    m_state.druhOpravy.clear();
    loadTasks(m_state.implOsOpr);
    return Next::Entry;
}

void RepairEntry::chooseKind(const QString &kind)
{
    // The kind is recorded here, while loadKind() only reads what belongs to it.
    m_state.druhOpravy = kind;
    loadKind(kind, true);
}

void RepairEntry::loadKind(const QString &kind, bool withDescription)
{
    // Cleared first, so that the text and documents of the previous kind do not stay beside the
    // new one.
    m_description.clear();
    m_documents = {};
    if (withDescription && !kind.isEmpty()) {
        const remote::RemoteRows row =
            m_database.query(u"tblStupneUdrzby"_s, one(u"DrOpr"_s, kind));
        m_description = row.value(0, u"Popis"_s).toString();
        m_documents = m_database.query(u"tblDokumentyUdr"_s, one(u"DruhUdrzby"_s, kind));
    }
    loadTasks(kind);
}

void RepairEntry::loadTasks(const QString &kind)
{
    // With an empty kind the list simply stays empty and nothing is queried.
    m_state.tasks.clear();
    if (!kind.isEmpty())
        m_state.tasks =
            EntryTasks::fromTemplates(m_database.query(u"tblUkonyDrUdr"_s, one(u"IDprof"_s, kind)));
}

// Opens the machine's plan for picking. An empty plan is announced and, like a plan that could not
// be opened, ends in repairMode(), which sets the mode back to Repair.
RepairEntry::Next RepairEntry::preventionMode()
{
    m_state.mode = EntryState::Mode::Prevention;
    // Without a machine or user only the mode changes; resetRepair() can take it back while planPC
    // is 0.
    if (m_state.evidCislo.isEmpty() || !m_user)
        return Next::Entry;
    startNewDays();
    m_state.planDruhUdrzby.clear();
    m_state.planPC = 0;
    m_description.clear();
    m_documents = {};
    m_planLists = shell::MachinePlan(m_database, m_prompt).open(m_state.evidCislo, *m_user);
    if (m_planLists && m_planLists->plan.isEmpty()) {
        m_prompt.message(EntryTexts::text(EntryTexts::ZadneNaplanovane));
        m_planLists.reset();
    }
    if (!m_planLists)
        return repairMode();
    m_planLists->page = shell::MachinePlan::Page::Plan;
    return Next::PlanPick;
}

// Decides whether the user may write this plan row, and names the reason for a refusal except when
// nobody is logged in. The two rights held in memory come first, so a user without them costs no
// query. pickPlan() does not repeat these checks.
bool RepairEntry::mayWrite(const PlanRow &row)
{
    if (!m_user)
        return false;
    if (!m_user->rights.mniPlanovani) {
        m_prompt.message(EntryTexts::text(EntryTexts::NematePravoPlanovani));
        return false;
    }
    if (!m_user->rights.mniUdrzba) {
        m_prompt.message(EntryTexts::text(EntryTexts::NematePravoUdrzba));
        return false;
    }
    // KontrolaDrUdrRights: a kind with listed users is theirs only.
    const remote::RemoteRows users =
        m_database.query(u"tblDrUdrRights"_s, one(u"IDprof"_s, row.druhUdrzby));
    // Listed 0 leaves the kind open to all; Listed 3 with Mine 0 refuses, and Listed 3 with Mine 1
    // allows.
    const bool allowed =
        users.value(0, u"Listed"_s).toInt() == 0 || users.value(0, u"Mine"_s).toInt() > 0;
    if (!allowed)
        m_prompt.message(EntryTexts::text(EntryTexts::NematePravoDruh));
    return allowed;
}

// Turns a plan row into the entry: kind, number, description, documents, times, report and tasks.
void RepairEntry::pickPlan(const PlanRow &row)
{
    startNewDays();
    m_state.mode = EntryState::Mode::Prevention;
    m_state.planDruhUdrzby = row.druhUdrzby;
    m_state.planPC = row.pc;
    m_description = row.popis;
    m_documents = m_database.query(u"tblDokumentyUdr"_s, one(u"DruhUdrzby"_s, row.druhUdrzby));
    m_state.doDate = {};
    m_state.doTime = {};
    bool dnes = false;
    if (m_user && m_user->param(u"AktDatPrevence"_s).toBool())
        dnes = m_prompt.confirm(EntryTexts::text(EntryTexts::AktualniDatum));
    // Must be set before NastavCasyDleDruhu, which computes the end from this date.
    m_state.odDate = dnes ? m_clock.today() : row.datumP;
    m_defaultTime.clear();
    const remote::RemoteRows kind =
        m_database.query(u"tblStupneUdrzby"_s, one(u"DrOpr"_s, row.druhUdrzby));
    // Without a row for the kind no times are proposed, and the start time stays as it was.
    if (!kind.isEmpty()) {
        const EntryTimes::Kind times{kind.value(0, u"StartTime"_s).toTime(),
                                     kind.value(0, u"TrvaniMin"_s).toInt()};
        m_defaultTime =
            EntryTimes::NastavCasyDleDruhu(m_state, times, {row.datumP, row.datumStart}, dnes);
    }
    // Both an empty number and "0" mean that the row has no report; the entry's report is then
    // left untouched.
    if (!row.porHlas.isEmpty() && row.porHlas != u"0")
        setReport(row.porHlas);
    loadTasks(row.druhUdrzby);
    // Dropped last, because row may refer to an element of these lists.
    m_planLists.reset();
}

void RepairEntry::continueMultiDay(const MultiDayRecord &record)
{
    // The three flags are set before setReport() below, which reads them.
    m_state.multiDay = true;
    m_state.multiDayContinuation = true;
    m_state.multiDayEnd = true;
    m_state.planPC = record.profPC;
    // Anything other than the exact word "Oprava" counts as prevention. A prevention shows the
    // note of the record, a repair the description of its kind.
    if (record.typUdr != u"Oprava") {
        m_state.mode = EntryState::Mode::Prevention;
        m_state.planDruhUdrzby = record.druhUdrzby;
        m_state.druhOpravy.clear();
        m_description = record.poznamka;
    } else {
        m_state.mode = EntryState::Mode::Repair;
        m_state.druhOpravy = record.druhUdrzby;
        m_state.planDruhUdrzby.clear();
        const remote::RemoteRows kind =
            m_database.query(u"tblStupneUdrzby"_s, one(u"DrOpr"_s, record.druhUdrzby));
        m_description = kind.isEmpty() ? QString() : kind.value(0, u"Popis"_s).toString();
    }
    m_documents = m_database.query(u"tblDokumentyUdr"_s, one(u"DruhUdrzby"_s, record.druhUdrzby));
    if (!record.porHlas.isEmpty() && record.porHlas != u"0")
        setReport(record.porHlas);
    // Puts the stored codes back as list items, so prepare() must have read the lists. Code "3" is
    // looked for as "[3]", which does not hit "[13]"; an empty or unknown code leaves its place
    // unchanged.
    for (size_t i = 0; i < record.typOpr.size(); ++i) {
        const QString mark = u'[' + record.typOpr[i] + u']';
        for (const QString &item : m_repairTypes[i]) {
            if (!record.typOpr[i].isEmpty() && item.contains(mark)) {
                m_state.repairTypes[i] = item;
                break;
            }
        }
    }
    // The tasks come from this very record, found by machine, kind and number, not from the
    // templates of the kind.
    m_state.tasks =
        EntryTasks::fromTemplates(m_database.query(u"tblVicedenniUkony"_s,
                                                   {{u"EvidCislo"_s, m_state.evidCislo},
                                                    {u"DruhUdrzby"_s, record.druhUdrzby},
                                                    {u"ProfPC"_s, record.profPC}}));
}

// Judges the user passed in, not m_user. fillFromReport() does not check this right itself, so ask
// here before it.
bool RepairEntry::mayResolve(const shell::HandheldUser &user, core::Prompt &prompt)
{
    if (!user.rights.hlasZapOpr) {
        prompt.message(EntryTexts::text(EntryTexts::NematePravoOpravaZHlaseni));
        return false;
    }
    return true;
}

RepairEntry::Next RepairEntry::fillFromReport(const Report &report)
{
    // Has to come first, since setMachine() clears the report, its time and the downtime that are
    // filled in below.
    const Next next = setMachine(report.evidCislo, report.nazev, false);
    setReport(report.porHlas);
    m_state.kdyHlas = report.kdy;
    takeReportType(report.typHlas);
    if (m_user && m_user->param(u"OdstavenOdzHlas"_s).toBool() && report.prostojOd.isValid()) {
        m_state.prostojOd = report.prostojOd.date();
        m_state.prostojCasOd =
            QTime(report.prostojOd.time().hour(), report.prostojOd.time().minute());
    }
    // The machine may still need a kind chosen or a multi-day record continued, so its answer is
    // passed on.
    return next;
}

void RepairEntry::setReport(const QString &porHlas)
{
    m_state.porHlas = porHlas;
    // With report types on, the second repair type belongs to the report and goes away with it.
    if (porHlas.isEmpty() && m_reportTypes)
        m_state.repairTypes[1].clear();
    using Action = EntryState::ReportAction;
    Action action = Action::Resolve;
    if (!porHlas.isEmpty() && m_state.multiDay)
        action = m_state.multiDayContinuation && !m_state.multiDayEnd ? Action::Resolve
                                                                      : Action::Postpone;
    // A multi-day entry tells what its save will do to the report.
    if (!porHlas.isEmpty() && m_state.multiDay && action != m_state.reportAction)
        m_prompt.message(EntryTexts::text(EntryTexts::HlaseniBude) + u'"'
                         + EntryTexts::text(action == Action::Postpone ? EntryTexts::Odsunuto
                                                                       : EntryTexts::Vyrizeno)
                         + u'"');
    // Stored after the comparison above, so the message appears only when the action changes.
    m_state.reportAction = action;
}

void RepairEntry::takeReportType(const QString &typHlas)
{
    // A report without a type names no repair type.
    if (!m_reportTypes || typHlas.trimmed().isEmpty())
        return;
    // The item holds the bare code without a name. contains() compares whole items, so the same
    // type is added only once. prepare() skips a list that has items, so it must have read level 2
    // before this adds one.
    const QString item = u'[' + typHlas + u']';
    if (!m_repairTypes[1].contains(item))
        m_repairTypes[1].append(item);
    m_state.repairTypes[1] = item;
}

// Empties the entry but keeps implOsOpr, which is otherwise read only at login. The mode is noted
// before the reset, because a prevention has to end in repairMode(), which with no machine loads
// just the tasks of the user's own kind.
void RepairEntry::clear()
{
    const bool prevention = m_state.mode == EntryState::Mode::Prevention;
    const QString implOsOpr = m_state.implOsOpr;
    m_state = {};
    m_state.implOsOpr = implOsOpr;
    m_description.clear();
    m_documents = {};
    m_defaultTime.clear();
    m_timer = {};
    if (prevention)
        repairMode();
}

void RepairEntry::resetRepair()
{
    // planPC 0 in prevention means that no plan row was taken, so the entry returns to repair; a
    // picked plan stays.
    if (m_state.mode == EntryState::Mode::Prevention && m_state.planPC == 0)
        repairMode();
}

QString RepairEntry::caption() const
{
    return EntryTexts::text(m_state.mode == EntryState::Mode::Prevention ? EntryTexts::Prevence
                                                                         : EntryTexts::Oprava);
}

// For kind M1 the label is "[M1]", and "[M1/42]" when record 42 is being continued. It is empty in
// prevention or without a kind.
QString RepairEntry::kindLabel() const
{
    if (m_state.mode != EntryState::Mode::Repair)
        return {};
    const QString kind = m_state.kind();
    if (kind.isEmpty())
        return {};
    // A continued record names its number too.
    if (m_state.multiDayContinuation)
        return u'[' + kind + u'/' + QString::number(m_state.planPC) + u']';
    return u'[' + kind + u']';
}

// Plan row 17 of kind P3 gives "[P3/17]"; until a row is picked the label is empty.
QString RepairEntry::preventionLabel() const
{
    if (m_state.mode != EntryState::Mode::Prevention || m_state.planDruhUdrzby.isEmpty())
        return {};
    return u'[' + m_state.planDruhUdrzby + u'/' + QString::number(m_state.planPC) + u']';
}

} // namespace handheld::maintenance
